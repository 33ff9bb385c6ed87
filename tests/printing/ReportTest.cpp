/*
 * Turns report templates into finished reports and checks the text, pages, bookmarks and exported
 * files that come out. A test adds rows to a fake connection, and Open writes the template to a
 * temporary folder, fills it through that connection and builds a Report from the result. The test
 * then reads the report directly or exports it and reads the file back, PDF through pdftotext. The
 * connection also keeps the requests it was sent, which shows how parameters reach the procedures.
 * Pages are laid out on demand, so some tests depend on which call is first to need a page or the
 * page count.
 */
#include "printing/Output.h"
#include "support/Printers.h"
#include "support/Workbooks.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

namespace printing {
namespace {

using test::ErrorOf;
using test::HasText;
using testing::AllOf;

// Inside a department, Lines means that department's rows; outside, it means all rows. That is why
// the same sum expression gives the subtotal in one place and the grand total in the other. Codes
// is not used by this body: a test that keeps only the declarations above the divider brings its
// own body for it.
constexpr char Ledger[] = R"(
title Ledger
source Lines = Report_Lines()
group Departments = Lines by Department
group Codes = Lines by Code
---
<table class="ruled">
<thead><tr><th width="20%">Code</th><th width="60%">Item</th><th width="20%">Amount</th></tr></thead>
{{#Departments}}
<tr class="group"><td colspan="3">{{Department:group}}</td></tr>
{{#Lines}}<tr><td>{{code}}</td><td>{{Item}}</td><td class="number">{{Amount:money}}</td></tr>{{/Lines}}
<tr><td colspan="2">Subtotal of {{count Lines}}</td><td>{{sum Lines.Amount:money}}</td></tr>
{{/Departments}}
<tr><td colspan="2">Total</td><td>{{sum Lines.Amount:money}}</td></tr>
</table>
{{^Lines}}{{> NoRecords}}{{/Lines}})";

// Answers every procedure with the same rows, so that a test can have any number of any kind.
class FixedRows final : public db::Connection
{
public:
    // Ignores what is asked and records it first, so a test can look up the procedure and its
    // values afterwards.
    db::Reply Send(const db::Request& request) override
    {
        Requests.push_back(request);
        return {db::Rows({"Department", "Code", "Item", "Amount"}, Cells)};
    }

    // One flat list, row after row, four values to a row in the order of the column names in Send.
    std::vector<QVariant> Cells;
    // Grows over all the reports a test opens, in the order the sources were asked, so indexes run
    // on from one Open to the next.
    std::vector<db::Request> Requests;
};

class ReportTest : public testing::Test
{
protected:
    // The templates are read from the temporary folder, so the style sheet and the partial that
    // Ledger includes have to be there before the first Open.
    ReportTest()
    {
        for (const QString name : {"House.css", "NoRecords.html"})
            QFile::copy(QCoreApplication::applicationDirPath() + "/Reports/" + name, m_folder.filePath(name));
    }

    // Replaces a file of the same name. It must return void, because ASSERT_TRUE leaves by a plain
    // return; a failure ends only this method and not the test that called it. The file is closed
    // on leaving, so the text is on disk before anything reads it.
    void Write(const QString& name, const QString& text)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    void AddRow(const QString& department, const QString& code, const QString& item, const QVariant& amount)
    {
        m_db.Cells.insert(m_db.Cells.end(), {department, code, item, amount});
    }

    // The file is written as Test.RPT and asked for as test.rpt, so every test here also relies on
    // templates being found whatever the case of their names. A second Open overwrites the
    // template of the first, whose report is already filled by then.
    Report Open(const QString& text, const Opening& opening = {}, const QMap<QString, Opening>& subreports = {})
    {
        Write("Test.RPT", text);
        return Report(Fill(m_db, {m_folder.path(), "test.rpt", opening, subreports}));
    }

    // The file is opened for reading only after Export has written it. If that fails the result is
    // empty, and the caller's expectation reports it.
    QString Exported(const Report& report, FileFormat format)
    {
        QFile file(m_folder.filePath("export"));
        Export(report, format, file.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    }

    std::vector<test::ReadSheet> ExportedWorkbook(const Report& report)
    {
        Export(report, FileFormat::Spreadsheet, m_folder.filePath("report.xls"));
        return test::ReadWorkbook(m_folder.filePath("report.xls"));
    }

    // What is really on each page of a PDF file.
    static QStringList PdfPages(const QString& path)
    {
        // The last argument sends the text to standard output, where pdftotext ends each page with
        // a form feed. Skipping empty parts drops the piece after the last one. If the program
        // cannot be started the list is empty, and the page counts in the tests do not match.
        QProcess reader;
        reader.start("pdftotext", {"-layout", path, "-"});
        reader.waitForFinished();
        return QString(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }

    QStringList PdfPages(const Report& report)
    {
        Export(report, FileFormat::Pdf, m_folder.filePath("report.pdf"));
        return PdfPages(m_folder.filePath("report.pdf"));
    }

    QTemporaryDir m_folder;
    FixedRows m_db;
};

// Grouping ignores case and trailing spaces: "lab " joins LAB, the heading keeps the first
// spelling, and 350.00 and -350.00 come to 0.00. The SET row has no amount, so its line has no
// third cell and adds nothing to the sum, yet it counts as one of the two rows.
TEST_F(ReportTest, GroupsHaveSubtotalsAndTheReportAGrandTotal)
{
    AddRow("LAB", "301", "CBC", 350.0);
    AddRow("SUPPLIES", "00123", "GAUZE", 1200.5);
    AddRow("lab ", "301", "CBC", -350.0);
    AddRow("SUPPLIES", "8002", "SET", {});

    EXPECT_EQ(Open(Ledger).Text(), "Code | Item | Amount\n"
                                   "LAB\n301 | CBC | 350.00\n301 | CBC | -350.00\nSubtotal of 2 | 0.00\n"
                                   "SUPPLIES\n00123 | GAUZE | 1,200.50\n8002 | SET\nSubtotal of 2 | 1,200.50\n"
                                   "Total | 1,200.50\nLedger\nPage 1 of 1\n");

    // Takes the declarations of Ledger up to its divider and puts another body under them, with
    // codes grouped inside departments. RowNumber starts again at 1 in each department.
    const Report nested = Open(QString(Ledger).section("---", 0, 0) + R"(---
        {{#Departments}}<h2>{{Department:group}}</h2>
        {{#Codes}}<p>{{RowNumber}}. {{Code:group}} x{{count Lines}}</p>{{/Codes}}{{/Departments}})");
    EXPECT_THAT(nested.Text(), HasText("LAB\n1. 301 x2\nSUPPLIES\n1. 00123 x1\n2. 8002 x1\n"));
    // Two departments and three codes within them, in printed order: LAB, 301, SUPPLIES, 00123,
    // 8002. Index 2 is therefore a department, at depth 1, and index 3 the first code under it, at
    // depth 2.
    ASSERT_EQ(nested.Bookmarks().size(), 5U);
    EXPECT_EQ(nested.Bookmarks()[2].Heading.Depth, 1);
    EXPECT_EQ(nested.Bookmarks()[3].Heading.Depth, 2);
}

// No row is added, so Lines is empty and its inverted section brings in the partial with this
// sentence.
TEST_F(ReportTest, EmptyResultSaysSo)
{
    EXPECT_THAT(Open(Ledger).Text(), HasText("No records found."));
}

TEST_F(ReportTest, WritesValuesInTheFormatAskedFor)
{
    // Single-digit month, day, hour, minute and second show the zero padding, and 14:05 shows the
    // change to a 12-hour clock.
    const QDateTime moment({2025, 3, 2}, {14, 5, 9});
    // Rounding goes by the decimal digits as written: the double nearest to 2.675 lies just below
    // it, yet 2.68 is expected. A result that rounds to zero loses its minus sign. A zero prints
    // as 0 but counts as unset for a section. Text that looks like markup or like a tag is printed
    // as it is, even with triple braces, and is not filled a second time.
    const std::tuple<QString, QVariant, QString> cases[] = {
        {"{{V:money}}", "1234567.5", "1,234,567.50"},
        {"{{V:money}}", "n/a", "n/a"},
        {"{{V:money}}", 2.675, "2.68"},
        {"{{V:money}}", -0.001, "0.00"},
        {"{{V:number}}", 0.1 + 0.2, "0.3"},
        {"{{V:date}} {{V:time}}, {{V:datetime}}", moment, "03/02/2025 02:05 PM, 03/02/2025 02:05 PM"},
        {"{{V:check}} {{V = y:check}} {{V = N:check}}", "Y", "[X] [X] [  ]"},
        {"{{V}}{{#V}} set{{/V}}{{^V}} unset{{/V}}", 0, "0 unset"},
        {"{{V:note}}", "can`t\r\nsleep", "can't\nsleep"},
        {"{{V}} {{{V}}}", "<b>&amp; {{V}}", "<b>&amp; {{V}} <b>&amp; {{V}}"},
        {"{{! unseen }}{{=<% %>=}}<%V%> {{V}}<%={{ }}=%> {{&V}}", "Y", "Y {{V}} Y"},
    };
    // The value goes in as the only parameter, V. These templates have no title, so the page line
    // comes straight after the body.
    for (const auto& [body, value, expected] : cases)
        EXPECT_EQ(Open("parameter V text\n---\n" + body, {{value}}).Text(), expected + "\nPage 1 of 1\n");
}

// Values are matched to parameters by the order of declaration, while the arguments of a source
// name the parameters in an order of their own. From is declared first but goes second to
// Report_A.
TEST_F(ReportTest, ValuesGoByPositionToTheOpenersDatabase)
{
    const QString text = "parameter From date\nparameter Slip text\nparameter Copy text\n"
                         "source A = BILLING..Report_A(Slip, From, Copy, 'x, y')\nsource B = Report_B()\n---";

    // Two values for three parameters: Copy arrives as a null value. The comma inside the quoted
    // argument does not split it, and the date text is read month first. Report_A names its own
    // database and keeps it; Report_B names none and takes the opener's.
    Open(text, {.Values = {"03/02/2025", "O'1"}, .Database = "HOME", .ConvertsDates = true});
    EXPECT_EQ(m_db.Requests[0].Text, "BILLING..Report_A");
    EXPECT_EQ(m_db.Requests[0].Values, (QVariantList{"O'1", QDate(2025, 3, 2).startOfDay(), QVariant(), "x, y"}));
    EXPECT_EQ(m_db.Requests[1].Text, "HOME..Report_B");

    // Each Open sends two requests, so this one begins at index 2. With the override even a
    // database named in the template gives way, without date conversion the text goes through
    // unchanged, and a value beyond the last parameter is ignored.
    Open(text, {.Values = {"03/02/2025", "1", "2", "surplus"}, .Database = "Reports", .OverridesDatabase = true});
    EXPECT_EQ(m_db.Requests[2].Text, "Reports..Report_A");
    EXPECT_EQ(m_db.Requests[2].Values, (QVariantList{"1", "03/02/2025", "2", "x, y"}));

    // There is no month 13, and the error has to name the parameter that holds the bad date.
    EXPECT_THAT(ErrorOf([&] { Open(text, {.Values = {"13/45/2025"}, .ConvertsDates = true}); }), HasText("From"));
}

// Values for a sub-report are found by its name whatever the case, so "bill" reaches Bill. Fee is
// given none and takes the main report's value, which is why the second inner line reads 1. Values
// for a name the template does not declare are an error.
TEST_F(ReportTest, SubreportsTakeTheirOwnValues)
{
    Write("Inner.rpt", "parameter V text\n---\n<p>inner {{V}}</p>");
    const QString outer = "parameter V text\nsubreport Bill = inner.rpt\nsubreport Fee = inner.rpt\n---\n"
                          "<p>outer {{V}}</p>{{subreport Bill}}{{subreport Fee}}";

    EXPECT_THAT(Open(outer, {{"1"}}, {{"bill", {{"2"}}}}).Text(), HasText("outer 1\ninner 2\ninner 1\n"));
    EXPECT_THAT(ErrorOf([&] { Open(outer, {}, {{"Other", {}}}); }), HasText("Other"));
    // Replaces the inner template, so the fault now lies in the sub-report; the message must lead
    // to it by both its name and its file.
    Write("Inner.rpt", "---\n{{Nobody}}");
    EXPECT_THAT(ErrorOf([&] { Open(outer); }),
                HasText("In its sub-report Bill, inner.rpt: Nothing is named \"Nobody\"."));
}

// Each case pairs a faulty template with a piece of text its error must contain, mostly the
// offending name, so that whoever edits the template can find the place.
TEST_F(ReportTest, MalformedTemplateSaysWhatIsWrong)
{
    // Gives the sections over A a row to go through, so that the misspelt field inside one is
    // reached.
    AddRow("LAB", "301", "CBC", 1);
    Write("Loop.html", "{{> Loop}}");
    const std::pair<QString, QString> cases[] = {
        {"<p>no divider</p>", "---"},
        {"page postcard portrait\n---", "postcard"},
        {"source A = Report_A(Nobody)\n---", "Nobody"},
        {"group G = Nowhere by Code\n---", "Nowhere"},
        {"source A = Report_A()\n---\n{{#A}}", "Unclosed section \"A\""},
        {"source A = Report_A()\n---\n{{#A}}{{/B}}", "Unclosed section \"A\""},
        {"---\n{{/A}}", "Unopened section \"A\""},
        {"---\n<p>{{Title</p>", "Unclosed tag"},
        {"source A = Report_A()\n---\n{{#A}}{{Amuont}}{{/A}}", "Amuont"},
        {"---\n{{Title:roman}}", "roman"},
        {"---\n{{> Absent}}", "Absent.html"},
        {"---\n{{> Loop}}", "includes itself"},
    };
    for (const auto& [text, complaint] : cases) {
        // Some compilers refuse to capture a structured binding in a lambda, so the lambda takes
        // this plain variable.
        const QString source = text;
        EXPECT_THAT(ErrorOf([&] { Open(source); }), HasText(complaint));
    }
}

TEST_F(ReportTest, LongReportRepeatsItsHeadingsAndCutsNoRow)
{
    // Seven rows to a department make 48 departments, enough for many page breaks. Each item has
    // three lines, so a break could fall inside a row, and 330 times 0.1 must add up to exactly
    // 33.00.
    constexpr int RowCount = 330;
    for (int i = 0; i < RowCount; ++i)
        AddRow(QString("DEPT%1").arg(i / 7), "1", QString("top%1.\nmiddle\nbottom%1.").arg(i), 0.1);
    const Report report = Open(Ledger);
    const QStringList pages = PdfPages(report);

    ASSERT_EQ(pages.size(), report.PageCount());
    ASSERT_GT(pages.size(), 10);
    for (int page = 0; page < pages.size(); ++page) {
        // The word stands only in the column headings, so one occurrence means they are printed
        // once on each page.
        EXPECT_EQ(pages[page].count("Amount"), 1);
        EXPECT_THAT(pages[page], HasText(QString("Page %1 of %2").arg(page + 1).arg(pages.size())));
        // Counted from the end, the fields are the empty piece after the last newline, the page
        // line, the title, and then the last line of the body, which must not be a department's
        // heading.
        EXPECT_FALSE(report.PageText(page).section('\n', -4, -4).startsWith("DEPT")) << "a heading ends the page";
    }
    for (int i = 0; i < RowCount; ++i) {
        // The full stop keeps top1 from also matching top10. One holder means the row is not
        // printed twice, and finding the bottom line on the same page means it was not cut.
        const QStringList holders = pages.filter(QString("top%1.").arg(i));
        ASSERT_EQ(holders.size(), 1) << i;
        EXPECT_THAT(holders[0], HasText(QString("bottom%1.").arg(i)));
    }
    // Bookmark pages count from zero, as the list does. The newline after the label keeps DEPT1
    // from being found in DEPT10.
    for (const Bookmark& bookmark : report.Bookmarks())
        EXPECT_THAT(pages[bookmark.Page], HasText(bookmark.Heading.Label + '\n'));
    EXPECT_THAT(report.Text(), HasText("Total | 33.00"));
}

// A viewer shows the first page of a long report while the rest is still to be laid out.
TEST_F(ReportTest, FirstPageIsReadyBeforeTheRest)
{
    for (int i = 0; i < 2000; ++i)
        AddRow(QString("DEPT%1").arg(i / 50), QString::number(i), QString("ITEM %1").arg(i), 1);
    const Report report = Open(Ledger);
    QImage page(report.PaperSize().toSize(), QImage::Format_RGB32);
    QPainter painter(&page);
    // Painting page 0 lays out only what that page needs. The two checks below must come before
    // PageCount, which lays out the rest.
    report.Paint(painter, 0);
    EXPECT_FALSE(report.IsLaidOut());
    EXPECT_LT(report.LaidOutPageCount(), 10);

    const int pages = report.PageCount();
    EXPECT_TRUE(report.IsLaidOut());
    EXPECT_GT(pages, 40);
    // The first page was painted before the total was known; asked for again now, it must state
    // the full count.
    EXPECT_THAT(report.PageText(0), HasText(QString("Page 1 of %1").arg(pages)));
    EXPECT_THAT(report.PageText(pages - 1), HasText("Total | 2,000.00"));
    // 2,000 rows at 50 to a department give DEPT0 to DEPT39.
    EXPECT_EQ(report.Bookmarks().size(), 40u);
    EXPECT_EQ(report.Bookmarks().back().Heading.Label, "DEPT39");
}

// Once the whole is wanted, other threads lay out the pieces ahead: the pages come out as when laid out in turn.
TEST_F(ReportTest, LaidOutAheadItHasThePagesOfOneLaidOutInTurn)
{
    // Every thirteenth item is long enough to wrap, so the pieces differ in height and a page
    // cannot be placed by counting rows.
    for (int i = 0; i < 1500; ++i)
        AddRow(QString("DEPT%1").arg(i / 40), QString::number(i),
               i % 13 == 0 ? QString("ITEM %1 ").arg(i).repeated(30) : QString("ITEM %1").arg(i), 1);
    const Report ahead = Open(Ledger);
    const Report inTurn = Open(Ledger);
    // Going page by page until nothing is left keeps this report on the one-at-a-time path. The
    // other is first asked for its whole text below, which sets off the laying out ahead.
    for (int page = 0; !inTurn.IsLaidOut(); ++page)
        inTurn.LayOutPage(page);

    EXPECT_EQ(ahead.Text(), inTurn.Text());
    ASSERT_EQ(ahead.Bookmarks().size(), inTurn.Bookmarks().size());
    for (size_t i = 0; i < ahead.Bookmarks().size(); ++i) {
        EXPECT_EQ(ahead.Bookmarks()[i].Page, inTurn.Bookmarks()[i].Page);
        EXPECT_EQ(ahead.Bookmarks()[i].Top, inTurn.Bookmarks()[i].Top);
    }
    // One closed while the threads are still at work.
    const Report closed = Open(Ledger);
    // No expectation follows: the reports are destroyed at the end of the test, and the test
    // passes if that neither crashes nor hangs.
    closed.LayOutMore();
}

// A long report is laid out in pieces: a style for a class that only a later piece has still reaches it, as it does
// in a short report, whatever the case of the class.
TEST_F(ReportTest, StylesReachEveryPieceOfALongReport)
{
    const QString styled = R"(source Lines = Report_Lines()
---
<style>td.late { font-weight: bold; } td.never { font-size: 20pt; }</style>
<table class="ruled"><thead><tr><th>Code</th><th>Item</th></tr></thead>
{{#Lines}}<tr><td class="{{Department}}">{{Code}}</td><td>{{Item}}</td></tr>{{/Lines}}
</table>)";
    // Gives the first cell of each line by its text, so a row can be looked up by its code. The
    // rows are cleared first because both reports use the same connection.
    const auto firstCells = [&](int earlyRows) {
        m_db.Cells.clear();
        for (int i = 0; i < earlyRows; ++i)
            AddRow("early", QString::number(i), "ITEM", 1);
        AddRow("late", "LATE", "ITEM", 1);
        AddRow("Late", "CASED", "ITEM", 1);
        std::map<QString, Cell> cells;
        for (const Line& line : Open(styled).Lines()) {
            if (!line.Cells.empty())
                cells[line.Cells.front().Text] = line.Cells.front();
        }
        return cells;
    };
    // 440 early rows push the styled rows into a later piece, while a single one keeps the whole
    // report short.
    std::map<QString, Cell> inLong = firstCells(440);
    std::map<QString, Cell> inShort = firstCells(1);

    // Must come before the lookups: operator[] would add an empty cell for a missing row and hide
    // that it is missing.
    ASSERT_EQ(inLong.count("LATE"), 1u);
    EXPECT_FALSE(inLong["0"].IsBold);
    EXPECT_FALSE(inLong["439"].IsBold);
    EXPECT_TRUE(inLong["LATE"].IsBold);
    EXPECT_EQ(inLong["LATE"].PointSize, 9);
    // Does not settle whether "Late" matches td.late, only that long and short reports agree on
    // it.
    EXPECT_EQ(inLong["CASED"].IsBold, inShort["CASED"].IsBold);
}

// The threads that laid a report out end once they have been idle a while: the report prints all the same.
TEST_F(ReportTest, PrintsLongAfterItWasLaidOut)
{
    for (int i = 0; i < 800; ++i)
        AddRow(QString("DEPT%1").arg(i / 40), QString::number(i), QString("ITEM %1").arg(i), 1);
    const Report report = Open(Ledger);
    // Asking for the count lays out the whole report, so the threads have done their work before
    // the wait begins.
    ASSERT_GT(report.PageCount(), 5);
    // A fresh pool tells the default idle time, 30 seconds in Qt, and two more make sure it has
    // passed. This test therefore takes over half a minute.
    QThread::msleep(QThreadPool().expiryTimeout() + 2000);
    EXPECT_EQ(PdfPages(report).size(), report.PageCount());
}

// A value without a space to break at must still wrap within its column and go on over the pages
// with no letter lost. The second row shows that closing tags in a value stay text and do not end
// the table: its amount still reaches the total, 77.00 + 1.00 = 78.00.
TEST_F(ReportTest, EnormousValueRunsOnOverPagesAndStaysInItsColumn)
{
    AddRow("LAB", "301", QString(10000, 'W'), 77.0);
    AddRow("LAB", "302", "</table><h1>after", 1.0);
    const Report report = Open(Ledger);
    const QString printed = PdfPages(report).join("");

    EXPECT_GT(report.PageCount(), 2);
    EXPECT_GE(printed.count('W'), 10000);
    EXPECT_THAT(printed, AllOf(HasText("77.00"), HasText("</table><h1>after"), HasText("78.00")));
    EXPECT_THAT(report.Text(), HasText("301 | " + QString(10000, 'W') + " | 77.00"));
}

TEST_F(ReportTest, PrintsTheChosenPages)
{
    const Report report = Open(R"(page a5 landscape
---
<p>first</p><p style="page-break-before: always">second</p>
<table style="page-break-before: always"><tr><td>third</td></tr></table>)");
    // The .pdf ending makes QPrinter write a PDF file, so no real printer is needed. The page
    // range counts from 1, so 2 to 3 leaves out the first page; one of the breaks comes from a
    // paragraph and the other from a table.
    QPrinter printer;
    printer.setOutputFileName(m_folder.filePath("printed.pdf"));
    printer.setFromTo(2, 3);
    Print(report, printer);

    EXPECT_THAT(PdfPages(printer.outputFileName()), testing::ElementsAre(HasText("second"), HasText("third")));
}

TEST_F(ReportTest, ExportsKeepNumbersCodesAndLetters)
{
    AddRow("PEÑA {\\}", "00123", "=1+1\x01", 1200.5);
    const Report report = Open(Ledger);

    const std::vector<test::ReadSheet> sheets = ExportedWorkbook(report);
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_EQ(sheets[0].Name, "Ledger");
    EXPECT_EQ(test::SheetsText(sheets), test::LinesText(report.Lines()));

    const QString richText = Exported(report, FileFormat::RichText);
    // RTF escapes braces and backslashes, and writes Ñ as its decimal code 209 with a question
    // mark for readers that know no Unicode.
    EXPECT_THAT(richText, AllOf(HasText(R"(PE\u209?A \{\\\})"), HasText(R"(1,200.50}\cell\row)"),
                                HasText(R"(Page \chpgn  of {\field{\*\fldinst NUMPAGES}{\fldrslt 1}})")));
    // Column headings, department, the one line, subtotal and total.
    EXPECT_EQ(richText.count("\\row"), 5);

    // A table beside another keeps its place in both, and does not stretch from the left margin.
    const Report sideBySide = Open(R"(---
        <table><tr><td width="50%"><table><tr><td>LEFT</td></tr></table></td>
        <td width="50%"><table><tr><td width="50%">RIGHT</td><td width="50%">MORE</td></tr></table></td></tr></table>)");
    const std::vector<test::ReadSheet> sideBySideSheets = ExportedWorkbook(sideBySide);
    ASSERT_EQ(sideBySideSheets.size(), 1U);
    ASSERT_EQ(sideBySideSheets[0].Rows.size(), 2U);
    // The two inner tables come out as two rows, one below the other, so only the column number
    // still tells that RIGHT stood beside LEFT.
    EXPECT_EQ(sideBySideSheets[0].Rows[0][0].Column, 0);
    EXPECT_EQ(sideBySideSheets[0].Rows[0][0].Value, "LEFT");
    EXPECT_EQ(sideBySideSheets[0].Rows[1][0].Column, 1);
    EXPECT_EQ(sideBySideSheets[0].Rows[1][0].Value, "RIGHT");
    // The empty cell first holds the place of the left table. RTF gives font sizes in half points,
    // so fs18 is 9 points.
    EXPECT_THAT(Exported(sideBySide, FileFormat::RichText),
                HasText("\\pard\\intbl\\cell\n\\pard\\intbl\\ql{\\b0\\fs18 RIGHT}"));
}

} // namespace
} // namespace printing
