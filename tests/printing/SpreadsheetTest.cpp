/*
 * Exports reports as workbooks, reads them back and compares types, values, formats, merges and
 * widths with what the report shows. The fixture's tests go through Export, one with a real
 * template filled from the test database and one with markup made by hand. The last test calls
 * Workbook directly with sheets of its own, to reach sizes that would be slow to lay out as a
 * report.
 */
#include "base/Numbers.h"
#include "printing/Output.h"
#include "printing/Workbook.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"
#include "support/Workbooks.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace printing {
namespace {

using testing::ElementsAre;

// The cells of a row as "type value format", bold ones marked.
QStringList Described(const std::vector<test::ReadCell>& row)
{
    QStringList cells;
    for (const test::ReadCell& cell : row)
        cells << QString("%1 %2 %3%4")
                     .arg(cell.Type,
                          cell.Type == "number" ? base::NumberText(cell.Value.toDouble()) : cell.Value.toString(),
                          cell.Format, cell.IsBold ? " bold" : "");
    return cells;
}

// Gives a reference into the sheet, which must outlive it, or to a shared empty row if nothing
// matches, so a missing row shows up as a failed comparison. The first match wins.
const std::vector<test::ReadCell>& RowBeginningWith(const test::ReadSheet& sheet, const QString& first)
{
    static const std::vector<test::ReadCell> none;
    const auto found = std::ranges::find_if(
        sheet.Rows, [&](const auto& row) { return !row.empty() && row.front().Value.toString() == first; });
    return found == sheet.Rows.end() ? none : *found;
}

class SpreadsheetTest : public testing::Test
{
protected:
    std::vector<test::ReadSheet> Exported(const Report& report)
    {
        Export(report, FileFormat::Spreadsheet, m_folder.filePath("export.xls"));
        return test::ReadWorkbook(m_folder.filePath("export.xls"));
    }

    test::TestDatabase m_db;
    QTemporaryDir m_folder;
};

TEST_F(SpreadsheetTest, StockReportComesBackWithItsValuesTypesAndFormats)
{
    // The first item has neither generic name nor unit, the second looks like a formula, and the
    // third has accents and a generic name. Codes with leading zeros must stay text.
    const std::tuple<QString, QString, QVariant, QVariant, int, double> items[] = {
        {"00450", R"(CHILDREN'S GAUZE "SOFT")", {}, {}, 1000, 1234.5},
        {"7100", "=1+1", {}, "=1+1", 2, 3.25},
        {"7101", "SOLUCIÓN PEÑA", "CLORURO SÓDICO", "FRASCO", 7, 0.5},
    };
    for (const auto& [code, name, genericName, unit, onHand, price] : items) {
        m_db.Execute("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, GenericName, Unit) VALUES (?, ?, ?, ?)",
                     {code, name, genericName, unit});
        m_db.Execute("INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OnHand, SellingPriceOut) "
                     "VALUES ('199', ?, ?, ?)",
                     {code, onHand, price});
    }
    const Report report(
        Fill(m_db, {.Folder = QCoreApplication::applicationDirPath() + "/Reports",
                    .TemplateName = "StockCardReportSummary.rpt",
                    .Main = {.Values = {"BAYANIHAN VALLEY MEDICAL CENTER", "STREET"}},
                    .CommonValues = {{"UserName", "AMELIA SANTOS"}, {"PrintedAt", test::StartOfTest}}}));

    const std::vector<test::ReadSheet> sheets = Exported(report);
    ASSERT_EQ(sheets.size(), 1U);
    const test::ReadSheet& sheet = sheets[0];
    EXPECT_EQ(sheet.Name, "STOCKS ON HAND");
    EXPECT_EQ(test::SheetsText(sheets), test::LinesText(report.Lines()));

    // The last column is quantity times price, 1000 × 1234.5 = 1,234,500, and is stored as a plain
    // number with the format beside it. The missing unit still makes a cell, a blank one.
    EXPECT_THAT(Described(RowBeginningWith(sheet, "00450")),
                ElementsAre("text 00450 @", R"(text CHILDREN'S GAUZE "SOFT" @)", "blank  @", "number 1000 General",
                            "number 1234.5 #,##0.00", "number 1234500 #,##0.00"));
    // Both texts that begin with an equals sign must come back as text and not as formulas.
    EXPECT_THAT(Described(RowBeginningWith(sheet, "7100")),
                ElementsAre("text 7100 @", "text =1+1 @", "text =1+1 @", "number 2 General", "number 3.25 #,##0.00",
                            "number 6.5 #,##0.00"));
    EXPECT_THAT(Described(RowBeginningWith(sheet, "7101")),
                ElementsAre("text 7101 @", "text SOLUCIÓN PEÑA (CLORURO SÓDICO) @", "text FRASCO @", "number 7 General",
                            "number 0.5 #,##0.00", "number 3.5 #,##0.00"));
    EXPECT_THAT(Described(RowBeginningWith(sheet, "Code")),
                ElementsAre("text Code @ bold", "text Item @ bold", "text Unit @ bold", "text On Hand @ bold",
                            "text OPD Price @ bold", "text Value @ bold"));

    // A group's heading lies across the table, and a total under its amounts.
    const auto rowOf = [&](const QString& first) {
        // Finds the row's index from its address in the vector, which holds only for a row that
        // was found, not for the shared empty one.
        return static_cast<int>(&RowBeginningWith(sheet, first) - sheet.Rows.data());
    };
    // A merge lists first row, end row, first column and end column, the ends not included. The
    // label covers the first five columns and leaves the sixth for the amount.
    EXPECT_THAT(sheet.Merged, testing::Contains(ElementsAre(rowOf("Grand Total"), rowOf("Grand Total") + 1, 0, 5)));
    EXPECT_TRUE(Described(RowBeginningWith(sheet, "Grand Total")).last().startsWith("number "));

    // As wide as the report's columns, which are 9%, 43%, 11%, 10%, 12% and 15% of the page.
    ASSERT_EQ(sheet.Widths.size(), 6U);
    // Ratios need no common unit: 43 to 9 is about 4.78 and 15 to 9 about 1.67, with room for
    // rounding of the widths.
    EXPECT_NEAR(sheet.Widths[1] / sheet.Widths[0], 43.0 / 9, 0.3);
    EXPECT_NEAR(sheet.Widths[5] / sheet.Widths[0], 15.0 / 9, 0.2);
}

// Characters that a sheet name may not hold are dropped, and the double space this leaves shrinks
// to one. A name ends at 31 characters, which cuts STATION to STATIO. If nothing is left, the
// sheet is called Report.
TEST_F(SpreadsheetTest, SheetIsNamedAfterTheTitleAsFarAsANameMayHoldIt)
{
    const std::pair<QString, QString> cases[] = {
        {"STOCKS: ON/HAND [MAIN] * 'A'?", "STOCKS ONHAND MAIN A"},
        {R"(CENSUS OF IN-PATIENTS BY STATION\ROOM AND BED)", "CENSUS OF IN-PATIENTS BY STATIO"},
        {"?*:", "Report"},
    };
    for (const auto& [title, name] : cases) {
        const Report report(
            {.Title = title, .Page = {QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}}, .Html = "<p>ONE</p>"});
        const std::vector<test::ReadSheet> sheets = Exported(report);
        ASSERT_EQ(sheets.size(), 1U);
        EXPECT_EQ(sheets[0].Name, name);
        EXPECT_EQ(test::SheetsText(sheets), "ONE\n");
    }
}

// A workbook past 7 MB needs more of the compound file's sector table than its header lists (a DIFAT sector), and
// texts longer than a record go on in the next.
TEST(WorkbookTest, LongSheetsAndLongTextsComeBackWhole)
{
    // Cells name a style by its index here; those that name none come back with the first.
    const std::vector<CellStyle> styles{{.NumberFormat = "@"}, {.NumberFormat = "#,##0.00", .IsBold = true}};
    std::vector<Sheet> sheets{{"LEDGER", {150, 12}, {}}, {"LEDGER (2)", {150, 12}, {}}};
    QString expected;
    // 70,000 rows are more than one sheet takes, so the first is filled to RowsInSheet and the
    // rest go on in the second. The expected text is built alongside, line by line.
    for (int line = 0; line < 70000; ++line) {
        const QString text = QString("LINE %1 ").arg(line) + QString(90, QChar('A' + line % 26));
        sheets[line < RowsInSheet ? 0 : 1].Rows.push_back(
            {{.Text = text}, {.Column = 1, .Number = line * 1.25, .Style = 1}});
        expected += text + " | " + base::FormatNumber(line * 1.25, "#,##0.00") + '\n';
    }
    // The middle text changes from letters that fit in one byte to dashes that need two, so both
    // kinds of character have to survive being carried over several records.
    const QString longTexts[] = {QString(10000, 'W'), QString(9000, QChar(0x00D1)) + QString(5000, QChar(0x2014)),
                                 QString(LongestCellText, 'x')};
    for (const QString& text : longTexts) {
        sheets[1].Rows.push_back({{.Span = 2, .Text = text, .Style = 1}});
        expected += text + '\n';
    }
    // Ten characters over the limit: the text is cut to the longest a cell may hold, and the
    // export does not fail.
    sheets[1].Rows.push_back({{.Text = QString(LongestCellText + 10, 'y')}});
    expected += QString(LongestCellText, 'y') + '\n';
    // A text of three lines is not hidden behind a row of one.
    sheets[1].Rows.push_back({{.Text = "ONE\nTWO"}, {.Column = 1, .Text = "ONE\nTWO\nTHREE"}});
    expected += "ONE\nTWO | ONE\nTWO\nTHREE\n";

    QTemporaryDir folder;
    QFile file(folder.filePath("long.xls"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Workbook(styles, sheets));
    file.close();
    // The header has room for 109 table sectors, each with 128 entries for sectors of 512 bytes,
    // which makes 7,143,424 bytes. A smaller file would not reach the case this test is for.
    constexpr qint64 ListedInHeader = 109LL * 128 * 512;
    EXPECT_GT(file.size(), ListedInHeader);

    const std::vector<test::ReadSheet> read = test::ReadWorkbook(file.fileName());
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].Name, "LEDGER");
    EXPECT_EQ(read[1].Name, "LEDGER (2)");
    EXPECT_EQ(read[0].Rows.size(), size_t(RowsInSheet));
    EXPECT_THAT(read[1].Widths, ElementsAre(150, 12));
    const QStringList lines = test::SheetsText(read).split('\n');
    const QStringList expectedLines = expected.split('\n');
    // The sizes must agree first: mismatch stops at the shorter list and would take a cut-off file
    // for a match. Looking for the first difference keeps a failure to one short line, not
    // megabytes of text.
    ASSERT_EQ(lines.size(), expectedLines.size());
    const auto [wrong, _] = std::ranges::mismatch(lines, expectedLines);
    EXPECT_EQ(wrong, lines.end()) << "line " << wrong - lines.begin() << ": " << wrong->left(200);
    // The second sheet begins with the rows left over from the first, so this is the index of the
    // first long text. The three long texts take this row and the next two, and the cut one comes
    // at +3.
    const int firstLong = 70000 - RowsInSheet;
    EXPECT_EQ(read[1].Rows[firstLong + 3].front().Value.toString().size(), LongestCellText);
    EXPECT_THAT(Described(read[1].Rows[firstLong]), ElementsAre("text " + longTexts[0] + " #,##0.00 bold"));
    EXPECT_THAT(read[1].Merged, testing::Contains(ElementsAre(firstLong, firstLong + 1, 0, 2)));
    // The tallest cell decides: three lines at 12.75 points each, though the cell beside it has
    // two.
    EXPECT_THAT(read[1].Heights, testing::Contains(std::pair(static_cast<int>(read[1].Rows.size()) - 1, 3 * 12.75)));
    // The row with 10,000 letters stops at 409 points, however many lines its text would need.
    EXPECT_THAT(read[1].Heights, testing::Contains(std::pair(firstLong, 409.0)));
}

} // namespace
} // namespace printing
