/*
 * Checks the helpers for numbers, dates and text, mostly by tables that pair an input with its
 * expected result. The readers come in a lenient and a strict kind, and the writers are held to
 * fixed results for halves, signs, blanks and nulls. The cases lean to the edges, where a standard
 * conversion would give something else.
 */
#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "support/Printers.h"

namespace base {
namespace {

TEST(Numbers, LeadingNumberStopsAtTheFirstStrangeCharacter)
{
    // Blanks are skipped even between digits, so " 1 2 mg" reads as 12. A comma ends the number,
    // so "1,500" is 1, and so does a second point.
    const std::pair<const char*, double> cases[] = {{"", 0},      {"abc", 0},   {" 1 2 mg", 12},   {"1/2", 1},
                                                    {"1,500", 1}, {".50", 0.5}, {"-3.25x", -3.25}, {"1.2.3", 1.2}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingNumber(text), number) << text;
}

TEST(Numbers, PlainNumberTakesNothingElse)
{
    EXPECT_EQ(PlainNumber(" -1.5 "), -1.5);
    EXPECT_EQ(PlainNumber("3."), 3);
    // No value comes back for these, as opposed to 0. The forms 1e3 and inf are refused although
    // common number parsers take them.
    for (const char* text : {"", ".", "1/2", "1.2.3", "1e3", "12B", "inf"})
        EXPECT_FALSE(PlainNumber(text)) << text;
}

TEST(Numbers, PicturesRoundHalvesAwayFromZero)
{
    // 2.675 and 1.005 are stored slightly below the half, so rounding the binary value would give
    // 2.67 and 1.00. A value that rounds to zero loses its minus sign: -0.001 becomes 0.00.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "####.00", ".00"},     {0.5, "####.00", ".50"},  {12345.678, "####.00", "12345.68"},
        {0, "0.00", "0.00"},       {2.675, "0.00", "2.68"},  {1.005, "0.00", "1.01"},
        {-2.675, "0.00", "-2.68"}, {-0.001, "0.00", "0.00"}, {-1234567.5, "#,##0.00", "-1,234,567.50"},
        {7, "00", "07"},           {1.5, "0.##", "1.5"}};
    for (const auto& [value, picture, text] : cases)
        EXPECT_EQ(FormatNumber(value, picture), text);
    // Fifteen significant digits are written and trailing zeros dropped, which hides the binary
    // remainder of 0.1 + 0.2.
    EXPECT_EQ(NumberText(100.0 / 3), "33.3333333333333");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(2500000), "2500000");
    // Exactly halfway at the sixteenth digit: the fifteenth goes away from zero, whatever the sign.
    EXPECT_EQ(NumberText(1.000030517578125), "1.00003051757813");
    EXPECT_EQ(NumberText(-1.000030517578125), "-1.00003051757813");
}

TEST(Dates, AreReadAndWrittenMonthFirstInAnyLocale)
{
    // German dates are written with the day first and with points, so any use of the default
    // locale would show. The default is shared by the whole process and is therefore set back at
    // the end.
    QLocale::setDefault(QLocale::German);
    const std::pair<const char*, const char*> cases[] = {{"05/09/2023 02:05:09 PM", "05/09/2023 02:05:09 PM"},
                                                         {"5/9/2023 12:00 am", "05/09/2023 12:00:00 AM"},
                                                         {"2023/05/09", "05/09/2023 12:00:00 AM"},
                                                         {"2023-05-09 12:30:00.250", "05/09/2023 12:30:00 PM"},
                                                         {"02/30/2023", ""},
                                                         {"13/01/2023", ""},
                                                         {"05/09/19  ", ""},
                                                         {"05/09/2023 25:00", ""},
                                                         {EmptyDateMask, ""}};
    // A text that cannot be read gives no value, then an invalid QDateTime, and that is written as
    // an empty string.
    for (const auto& [text, written] : cases)
        EXPECT_EQ(FormatDateTime(ParseDateTime(text).value_or(QDateTime())), written) << text;
    QLocale::setDefault(QLocale::c());
}

TEST(Dates, RangeAgeAndSearchDate)
{
    // The arguments are the entry, the earliest and the latest date. An empty mask or string sets
    // no limit, and the latest day itself is still allowed whatever its time.
    EXPECT_TRUE(IsValidDateEntry("03/12/2025", EmptyDateMask, "03/12/2025 08:00:00 AM"));
    EXPECT_FALSE(IsValidDateEntry("03/13/2025", "", "03/12/2025"));
    EXPECT_FALSE(IsValidDateEntry("03/11/2025", "03/12/2025", ""));
    EXPECT_FALSE(IsValidDateEntry("03/  /2025", "", ""));

    // The year counts from the birthday itself: 40 on 12 March, 39 the day before.
    EXPECT_EQ(ComputeAge("03/12/1985", QDate(2025, 3, 12)), 40);
    EXPECT_EQ(ComputeAge("03/12/1985", QDate(2025, 3, 11)), 39);
    EXPECT_EQ(ComputeAge(EmptyDateMask, QDate(2025, 3, 11)), 0);

    // Parts are trimmed and padded to two digits. The text ends before the first part that is
    // missing or out of range, so month 13 drops the valid day as well.
    EXPECT_EQ(BuildDateString(" 1960", "5", "3"), "1960.05.03");
    EXPECT_EQ(BuildDateString("1960", "12", ""), "1960.12");
    EXPECT_EQ(BuildDateString("1960", "13", "3"), "1960");
}

TEST(Text, CasePaddingAndNulls)
{
    EXPECT_EQ(ProperCase("ABC DEF, GHI-JKL"), "Abc Def, Ghi-Jkl");
    // The first letter of the text stays as typed. Capitals are kept at the start of a word and
    // the rest is lowered.
    EXPECT_EQ(ProperCase("aBC"), "abc");
    // The leading blank is removed before padding to six. A text that is too long comes back
    // whole, its leading blank included, and is not cut.
    EXPECT_EQ(PadRight(" abc", 6), "abc   ");
    EXPECT_EQ(PadRight(" abcdefg", 6), " abcdefg");
    EXPECT_EQ(NullToSpace({}), " ");
    EXPECT_EQ(NullToSpace(5.0), "5");
}

} // namespace
} // namespace base
