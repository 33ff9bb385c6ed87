// Rows of text that our own code lays out print as the document would print them.
#include "printing/Output.h"
#include "printing/Template.h"
#include "support/ProgramTest.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace printing {
namespace {

// Twice the dots of the report, so that half a dot shows.
QImage Drawn(const Report& report, int page)
{
    constexpr int Scale = 2;
    QImage image((report.PaperSize() * Scale).toSize(), QImage::Format_RGB32);
    // A new QImage holds whatever was in memory, so without this the pages could differ in dots
    // nobody painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The painter does the enlarging, so Paint goes on working in the report's own measures.
    painter.scale(Scale, Scale);
    report.Paint(painter, page);
    return image;
}

// Gives -1 for images of different sizes, so that they cannot pass for equal, which is 0. Any
// difference in a dot's colour counts, however slight.
int DifferingDots(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// All that the exports read of the lines.
QStringList Described(const std::vector<Line>& lines)
{
    // Lines become text so that a failed comparison shows at once which property differs. A cell
    // without a number is marked with a dash, which keeps it apart from a cell holding 0.
    QStringList described;
    for (const Line& line : lines) {
        QString text = QString("%1%2%3:").arg(line.IsTableRow).arg(line.IsColumnHeadings).arg(line.HasGapAbove);
        for (const Cell& cell : line.Cells)
            text += QString(" [%1|%2|%3|%4|%5|%6|%7-%8]")
                        .arg(cell.Text, cell.Number ? QString::number(*cell.Number) : "-")
                        .arg(int(cell.Alignment))
                        .arg(cell.PointSize)
                        .arg(cell.IsBold)
                        .arg(int(cell.Rules))
                        .arg(cell.Left)
                        .arg(cell.Right);
        described << text;
    }
    return described;
}

// Laid out both ways, a report has the same pages to the dot, the same cells for the exports and the same groups.
// Gives the count of rows that our own code laid out.
size_t ExpectTheSameBothWays(const Markup& markup, const QString& name)
{
    // Both reports come from the same filled markup, so any difference is due to the layout and
    // not to the data.
    const Report own(markup);
    const Report byDocument(markup, RowLayout::DocumentOnly);
    EXPECT_EQ(byDocument.PageCount(), own.PageCount()) << qPrintable(name);
    EXPECT_EQ(byDocument.Text(), own.Text()) << qPrintable(name);
    // Going only as far as the shorter report keeps the page numbers valid when the counts differ;
    // that difference has already been reported above, and the pages they share are still
    // compared.
    for (int page = 0; page < std::min(own.PageCount(), byDocument.PageCount()); ++page)
        EXPECT_EQ(DifferingDots(Drawn(byDocument, page), Drawn(own, page)), 0)
            << qPrintable(name) << ", page " << page + 1;
    const QStringList lines = Described(byDocument.Lines());
    const QStringList ownLines = Described(own.Lines());
    EXPECT_EQ(lines.size(), ownLines.size()) << qPrintable(name);
    for (qsizetype i = 0; i < std::min(lines.size(), ownLines.size()); ++i)
        EXPECT_EQ(lines[i], ownLines[i]) << qPrintable(name) << ", line " << i + 1;
    EXPECT_EQ(byDocument.Bookmarks().size(), own.Bookmarks().size()) << qPrintable(name);
    for (size_t i = 0; i < std::min(own.Bookmarks().size(), byDocument.Bookmarks().size()); ++i) {
        EXPECT_EQ(byDocument.Bookmarks()[i].Page, own.Bookmarks()[i].Page) << qPrintable(name);
        EXPECT_EQ(byDocument.Bookmarks()[i].Top, own.Bookmarks()[i].Top) << qPrintable(name);
    }
    // Shows that the second report really left every row to the document. Otherwise our own code
    // might be compared with itself and would always agree.
    EXPECT_EQ(byDocument.TextRowBandCount(), 0u);
    // To look at, as the other reports of the tests.
    if (const QString folder = qEnvironmentVariable("KIDNEY_TEST_PDFS"); !folder.isEmpty() && QDir().mkpath(folder))
        Export(own, FileFormat::Pdf, QString("%1/TextRows-%2.pdf").arg(folder, QFileInfo(name).baseName()));
    // Callers check this count, because two reports also agree when no row at all was laid out by
    // our own code.
    return own.TextRowBandCount();
}

class TextRowsTest : public test::ProgramTest
{
protected:
    // Fills a template through the session's database and throws if that fails. The main report
    // and its sub-reports get the same database and the same reading of dates, and the printing
    // time is fixed.
    Markup Filled(const QString& templateName, const QVariantList& values, const QString& database = "HEMODIALYSIS",
                  const QMap<QString, QVariantList>& subreports = {})
    {
        QMap<QString, Opening> openings;
        for (const auto& [name, subreportValues] : subreports.asKeyValueRange())
            openings[name] = {.Values = subreportValues, .Database = database, .ConvertsDates = true};
        const Job job{.Folder = QDir(Session().ProgramFolder()).filePath("Reports"),
                      .TemplateName = templateName,
                      .Main = {.Values = values, .Database = database, .ConvertsDates = true},
                      .Subreports = openings,
                      .CommonValues = {{"HospitalName", "HOSPITAL"},
                                       {"HospitalAddress", "STREET"},
                                       {"UserName", "AMELIA SANTOS"},
                                       {"PrintedAt", QDateTime({2025, 3, 12}, {10, 30})}}};
        return Fill(Session().Db(), job);
    }
};

// Every template of the sample, each given the sample's values by the names of its parameters.
TEST_F(TextRowsTest, EveryTemplatePrintsAsTheDocumentPrintsIt)
{
    // The names are in lower case because parameters are looked up that way, whatever their
    // spelling in the template.
    const QHash<QString, QVariant> sample{
        {"idnum", "20001"},          {"hospnum", "100004"},        {"hospitalnumber", "100004"},
        {"idnumber", "20001"},       {"requestnum", "HD101"},      {"refnum", "C1008K"},
        {"transnum", "HD101"},       {"transnumagain", "HD101"},   {"startdate", "02/10/2025"},
        {"enddate", "03/12/2025"},   {"censusdate", "03/12/2025"}, {"accountnum", "20001"},
        {"stockcarddeptcode", "CS"}, {"deptcode", "XR"},           {"revenueid", "LB"},
        {"hospitalbill", 1000},      {"chargeslipsuffix", "K"},    {"patienttype", "A"}};
    const QDir folder(QDir(Session().ProgramFolder()).filePath("Reports"));
    QStringList unfilled;
    size_t ours = 0;
    for (const QString& name : folder.entryList({"*.rpt", "*.RPT"}, QDir::Files)) {
        // Gives the values in the order the parameters are declared, since they are passed by
        // position. A parameter the sample does not know gets its own name in capitals, so Remarks
        // would be given REMARKS.
        const auto valuesOf = [&](const Template& declared) {
            QVariantList values;
            for (const Template::Parameter& parameter : declared.Parameters)
                values << sample.value(parameter.Name.toLower(), parameter.Name.toUpper());
            return values;
        };
        // The template is read once just for its declarations, which tell what values it and its
        // sub-reports want before anything is filled.
        const Template declared = ReadTemplate(folder, name);
        QMap<QString, QVariantList> subreports;
        for (const Template::Subreport& subreport : declared.Subreports)
            subreports[subreport.Name] = valuesOf(ReadTemplate(folder, subreport.File));
        // Its procedures lie in one of these.
        std::optional<Markup> markup;
        // Tried in turn until one fills the template; the break keeps the first that works.
        for (const char* database : {"HEMODIALYSIS", "BILLING", "REPORTS"}) {
            try {
                markup = Filled(name, valuesOf(declared), database, subreports);
                break;
            } catch (const std::exception& failure) {
                // A missing procedure only means that this is the wrong database, unless it was
                // the last one. Any other failure is noted and fails the test at the end, even if
                // a later database then fills the template.
                if (QString(failure.what()).contains("stored procedure") && database != QString("REPORTS"))
                    continue;
                unfilled << name + ": " + failure.what();
            }
        }
        // A template that could not be filled has nothing to compare; it is already in the list.
        if (markup)
            ours += ExpectTheSameBothWays(*markup, name);
    }
    // Compared with an empty list, and not by its size, so that a failure prints the templates and
    // their errors.
    EXPECT_EQ(unfilled, QStringList());
    // Guards against agreement for the wrong reason: the templates together must have had more
    // than 50 rows laid out by our own code.
    EXPECT_GT(ours, 50u);
}

// Answers every procedure with the same rows.
class FixedRows final : public db::Connection
{
public:
    db::Reply Send(const db::Request&) override { return {db::Rows({"Department", "Code", "Item", "Amount"}, Cells)}; }

    std::vector<QVariant> Cells;
};

// A long report in many pieces, with groups, rows of several lines and one taller than a page, values that no row of
// text can hold, and rows with backgrounds, in two looks of table.
TEST(TextRows, LongReportsPrintAsTheDocumentPrintsThem)
{
    const QTemporaryDir folder;
    QFile::copy(QCoreApplication::applicationDirPath() + "/Reports/House.css", folder.filePath("House.css"));
    QFile file(folder.filePath("Long.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first table puts an amount inside a cell's running text and repeats a heading and a
    // subtotal for each department. The second goes through all the rows again without groups, in
    // the denser look and with the item written as a note.
    file.write(R"(title Long
source Lines = Report_Lines()
group Departments = Lines by Department
---
<p class="title">{{Title}}</p>
<table class="ruled">
<thead><tr><th width="15%">Code</th><th width="65%">Item</th><th width="20%" class="number">Amount</th></tr></thead>
{{#Departments}}
<tr class="group"><td colspan="3">{{Department:group}}</td></tr>
{{#Lines}}<tr><td>{{Code}} <span title="number">{{Amount}}</span> pcs</td><td>{{Item}}</td>
<td class="number">{{Amount:money}}</td></tr>{{/Lines}}
<tr class="subtotal"><td colspan="2">Subtotal of {{count Lines}}</td><td>{{sum Lines.Amount:money}}</td></tr>
{{/Departments}}
</table>
<table class="ruled dense">
<thead><tr><th width="20%">Code</th><th width="60%">Item</th><th width="20%">Amount</th></tr></thead>
{{#Lines}}<tr class="total"><td>{{Code}}</td><td class="centre">{{Item:note}}</td><td>{{Amount:money}}</td></tr>{{/Lines}}
</table>)");
    // Writes are buffered, so the template may not be complete on disk until the file is closed.
    file.close();

    FixedRows db;
    for (int i = 0; i < 700; ++i) {
        // The order of the cases matters. Rows 450 and 320 are multiples of 5, so they must be
        // tested before the empty items, and neither divides by 11 or 7, so both do reach their
        // own case. Row 77 divides by both 11 and 7 and takes the first.
        const QString item = i % 11 == 0  ? QString("LINE %1\nAND ITS SECOND & THIRD\nLINES").arg(i)
                             : i % 7 == 0 ? QString("A NAME  WITH  SPACES <%1> ").arg(i).repeated(6)
                             : i == 450   ? QString(300, 'W')
                             : i == 320   ? QString("A LINE OF A ROW TALLER THAN A PAGE\n").repeated(90)
                             : i % 5 == 0 ? QString()
                                          : QString("ITEM %1").arg(i);
        // 90 rows to a department give DEPT0 to DEPT7, the last with 70 rows. Steps of 1.25 give
        // amounts with and without decimals.
        db.Cells.insert(db.Cells.end(), {QString("DEPT%1").arg(i / 90), QString::number(i), item, i * 1.25});
    }
    const size_t ours =
        ExpectTheSameBothWays(Fill(db, {.Folder = folder.path(), .TemplateName = "Long.rpt"}), "Long.rpt");
    // Each table has 700 rows of data, so the data rows of one table alone could not reach this
    // count.
    EXPECT_GT(ours, 1000u);
}

} // namespace
} // namespace printing
