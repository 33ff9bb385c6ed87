/*
 * Checks how a line is priced, first through the rate functions with tables of cases and then
 * through the entry window with a set clock. The functions choose a rate from the patient's class
 * and the switches, and a mark-up from a code. The window tests show the two combined in a line's
 * price, amount and stat mark. The clock and the site's name are set before the window opens,
 * because the stat tick is checked on the window as it comes up.
 */
#include "AssessmentWindow.h"
#include "assessment/AssessmentRates.h"

#include <QElapsedTimer>
#include <QTest>

namespace assessment {
namespace {

using namespace test;

// RateA to RateI are 10 to 90, the intensive-care rate 99.
hospital::OtherRevenueRecord Service()
{
    // The ten rates all differ, so a price in the cases below tells which rate was taken: 60 can
    // only be RateF and 99 only the intensive-care rate.
    return {.ResultCode = "1", .OtherRevenue = "X", .Rates = {10, 20, 30, 40, 50, 60, 70, 80, 90}, .ICURate = 99};
}

TEST(AssessmentRates, OtherRevenueReadsLikeTheCashiersTables)
{
    // The three patients carry a room class as well as a flag, so the cases show which of the two
    // decides.
    const PatientClass outPatient{.IsOutPatient = true, .RoomClass = "A"};
    const PatientClass emergency{.IsOutPatient = true, .IsEmergency = true, .RoomClass = "A"};
    const PatientClass intensive{.IsIntensiveCare = true, .RoomClass = "E"};
    const auto inRoom = [](const char* roomClass) { return PatientClass{.RoomClass = roomClass}; };
    const PricingSwitches socialized{.IsSocialized = true};
    const PricingSwitches plain{};
    const PricingSwitches rateG{.IsRateG = true};

    // With IsSocialized the flags win over the room class: an emergency takes RateI, 90, and
    // intensive care 99 in place of class E's 50. Without it, an emergency takes RateG, 70, and
    // intensive care is priced by its room class, 50. Classes G and J share RateF when socialized,
    // a class without a rate gives 0, and IsRateG turns class B's 20 into 70.
    const struct
    {
        PatientClass Patient;
        PricingSwitches Switches;
        double Price;
    } cases[] = {
        {emergency, socialized, 90},   {outPatient, socialized, 10},  {intensive, socialized, 99},
        {inRoom("B"), socialized, 20}, {inRoom("J"), socialized, 60}, {inRoom("G"), socialized, 60},
        {inRoom("H"), socialized, 0},  {inRoom(""), socialized, 0},   {emergency, plain, 70},
        {inRoom("E"), plain, 50},      {inRoom("F"), plain, 60},      {inRoom("G"), plain, 0},
        {intensive, plain, 50},        {inRoom("B"), rateG, 70},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(OtherRevenuePrice(Service(), row.Patient, row.Switches), row.Price)
            << row.Patient.RoomClass.toStdString() << " socialized " << row.Switches.IsSocialized;
    }
    EXPECT_EQ(ExamPrice({.RateA = 350, .RateG = 300}, false), 350);
    EXPECT_EQ(ExamPrice({.RateA = 350, .RateG = 300}, true), 300);
}

TEST(AssessmentRates, StatTakesTheFirstRateOnHolidaysAndWeekendEvenings)
{
    // Four different percentages make clear which setting a code picks. X, 2 and 3 have one of
    // their own and mark up the line's price, while 1 and 4 to 7 share the highest and mark up the
    // first rate.
    const StatRates rates{
        .HemoStatRate = 10, .MaxMarkupRate = 50, .StatAndWeekendRate = 20, .StatAndAfterFivePmRate = 30};
    const struct
    {
        char Code;
        double Percent;
        bool UsesFirstRate;
    } cases[] = {{'X', 10, false}, {'2', 30, false}, {'3', 20, false}, {'1', 50, true},
                 {'4', 50, true},  {'5', 50, true},  {'6', 50, true},  {'7', 50, true}};
    for (const auto& row : cases) {
        const StatMarkup markup = StatMarkupOf(QLatin1Char(row.Code), rates);
        EXPECT_EQ(markup.Percent, row.Percent) << row.Code;
        EXPECT_EQ(markup.UsesFirstRate, row.UsesFirstRate) << row.Code;
    }
}

TEST(AssessmentRates, AFixedHolidayOfAnyYearAndTheSitesWeekendAreStatDays)
{
    // The years lie far from the days tested, so a match has to come from month and day alone: 25
    // December 1999 makes 25 December 2025 a stat day, but not the day before it.
    const std::vector<QDate> holidays{QDate(1999, 12, 25), QDate(2001, 6, 12)};
    const QDate friday(2025, 3, 14), saturday(2025, 3, 15), sunday(2025, 3, 16), christmas(2025, 12, 25);
    // The weekend depends on the site: BVM has both days, JVB just Sunday and TQW just Saturday. A
    // holiday counts even where the weekday does not, as Christmas 2025, a Thursday, does for TQW.
    const struct
    {
        QDate Day;
        const char* Site;
        bool IsStat;
    } cases[] = {{friday, "BVM", false},   {saturday, "BVM", true},  {sunday, "BVM", true},
                 {saturday, "JVB", false}, {sunday, "JVB", true},    {saturday, "TQW", true},
                 {sunday, "TQW", false},   {christmas, "TQW", true}, {QDate(2025, 12, 24), "BVM", false}};
    for (const auto& row : cases)
        EXPECT_EQ(IsStatDay(row.Day, holidays, row.Site), row.IsStat) << row.Site << row.Day.toString().toStdString();
}

using SpecialRates = AssessmentWindow;

// A CHAR column of the server gives the visit number padded with blanks: it is still a visit, priced by the emergency
// room's rate (RateI) rather than by a room class.
TEST_F(SpecialRates, AVisitNumberPaddedWithBlanksIsPricedAsAVisit)
{
    // Both spellings have to give 187.50. A comparison that minded the blanks would price the
    // second one by room class and fail there.
    for (const char* idNum : {"307B", "307B   "}) {
        Driver& window = OpenWithDoctor(
            {.HospNum = "100010", .IdNum = idNum, .Name = "QUIAMBAO, LORNA DIAZ", .Type = core::PatientType::Out});
        window.Type("ks\n202\n");
        EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|187.50|1||") << '"' << idNum << '"';
    }
}

TEST_F(SpecialRates, AFixedHolidayTicksStatAndMarksUpFromTheFirstRate)
{
    Db().SetClock({QDate(2025, 12, 25), QTime(10, 0)}); // a Thursday
    Driver& window = OpenWithDoctor();
    EXPECT_TRUE(window.IsChecked("chkStat"));
    // The day sets the tick while the box itself stays hidden, so the cashier sees its effect in
    // the lines' Y and not in the box.
    EXPECT_FALSE(window.IsVisible("chkStat"));
    // The holiday surcharge of 30% comes first, then the stat mark-up of 50% on the first rate, 150.
    window.Type("ks\n202\n2\n");
    // The price cell shows 150 x 1.30 = 195.00, but the amount starts from the first rate: 150 x
    // 1.50 x 2 = 450.00. The stat mark is Y without being typed.
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|195.00|2|450.00|Y");
    // An exam without a first rate is marked up from its own price.
    window.Type("\nhs\n701\n\n");
    // With no first rate to start from, the amount is 520 x 1.50 = 780.00. The first Enter typed
    // above takes the stat mark of the line before.
    EXPECT_EQ(Line(1), "HS|701|ECG, 12 LEADS|520.00|1|780.00|Y");
    // A professional fee never is.
    window.Type("\nmd\n102\n500\n\n");
    EXPECT_EQ(Line(2), "MD|102|(PF) DR. CASTAÑEDA, BEATRIZ|500.00|1|500.00|");
    // 450 + 780 + 500 = 1730, with the professional fee unchanged and its stat mark blank.
    EXPECT_EQ(window.Text("txtGross"), "1730.00");
}

TEST_F(SpecialRates, WithoutStatOnlyTheLinesMarkedYAreMarkedUp)
{
    Db().SetClock({QDate(2025, 3, 14), QTime(18, 0)}); // a Friday evening: after five
    Driver& window = OpenWithDoctor();
    EXPECT_FALSE(window.IsChecked("chkStat"));
    // The y typed after the first quantity marks that line alone; the second line keeps the N it
    // is offered.
    window.Type("ks\n202\n2\ny\nks\n201\n1\n\n");
    // Looked up after five, each price carries the after-five surcharge of 20%.
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|180.00|2|396.00|Y");
    // The first line is 150 x 1.20 = 180, twice that is 360, and the 10% mark-up makes 396. The
    // second is 300 x 1.20 = 360 without a mark-up, and together they give 756.
    EXPECT_EQ(Line(1), "KS|201|CATHETER DRESSING|360.00|1|360.00|N");
    EXPECT_EQ(window.Text("txtGross"), "756.00");
}

TEST_F(SpecialRates, TheWeekendTicksStatOnBothDaysUnlessTheSiteSaysOne)
{
    // The window is opened anew for each day, after the clock has been set, so the tick of one day
    // cannot pass for that of the other.
    for (const QDate& day : {QDate(2025, 3, 15), QDate(2025, 3, 16)}) {
        Db().SetClock({day, QTime(9, 0)});
        EXPECT_TRUE(Open().IsChecked("chkStat")) << day.toString().toStdString();
    }
}

TEST_F(SpecialRates, OneSiteHasOnlyItsSaturdayForAWeekend)
{
    // The site is known by its client name in the database. The same two dates as in the test
    // above now differ: Sunday the 16th is plain and Saturday the 15th is stat.
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'TQW'");
    Db().SetClock({QDate(2025, 3, 16), QTime(9, 0)});
    EXPECT_FALSE(Open().IsChecked("chkStat"));
    Db().SetClock({QDate(2025, 3, 15), QTime(9, 0)});
    EXPECT_TRUE(Open().IsChecked("chkStat"));
}

TEST_F(SpecialRates, TheBannerTypesWhatRatesAreInForce)
{
    Db().SetClock({QDate(2025, 3, 15), QTime(7, 0)}); // a Saturday morning, in the weekend hours
    Driver& window = OpenWithDoctor();
    // Each text stands for a tick of a tenth of a second, and the whole text comes back every three seconds.
    QStringList shown;
    QElapsedTimer waited;
    waited.start();
    // Reading every 20 ms is well within a tick of 100 ms, so few steps are missed. The limit of
    // ten seconds leaves room for three rounds of the banner and keeps a banner that never fills
    // from hanging the test.
    while (!shown.contains("Weekend Rate is activated.") && waited.elapsed() < 10000) {
        QTest::qWait(20);
        // A text is noted when it differs from the last one noted. On an empty list value(-1)
        // gives an empty string, so a label that is still blank is not counted as a step.
        if (const QString text = window.Text("lblMessageRates"); shown.value(shown.size() - 1) != text) {
            shown << text;
            if (text.endsWith('.'))
                window.Screenshot("-banner");
        }
    }
    // More than three different steps show that the text grows and does not appear at once. That
    // each is the beginning of the full sentence shows that it grows from the left.
    EXPECT_GT(shown.size(), 3);
    for (const QString& text : shown)
        EXPECT_TRUE(QString("Weekend Rate is activated.").startsWith(text)) << text.toStdString();
    EXPECT_TRUE(shown.contains("Weekend Rate is activated."));
}

} // namespace
} // namespace assessment
