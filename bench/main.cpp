// Measures whether the program stays instant at a hospital's size. Started by bench/run.
#include "Plans.h"
#include "Reports.h"
#include "Workstation.h"
#include "printing/Output.h"
#include "printing/Report.h"
#include "support/Workbooks.h"
#include "ui/Look.h"

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

// These go in the fourth place of a Comparison. The rows for a workstation's actions and for the
// program's start take Often, and the rows that fill, lay out or view a report take Seldom. The
// workbook export has a 3 of its own there.
constexpr int Often = 21;
constexpr int Seldom = 5;

// Nobody is there to answer a message.
class StopAtMessages : public QObject
{
    // Installed on the application, so it sees the events of the main thread's objects before they
    // do. Returning false passes each event on to its target. qFatal ends the whole process on the
    // spot, so no destructor runs and the scratch folder of Run stays on the disk.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        // For an event other than Show the pointer is null without a cast. Stopping at Show
        // matters because a modal box would then wait for a click and the run would hang.
        if (const auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(target) : nullptr)
            qFatal("The program says: %s", qPrintable(box->text()));
        return false;
    }
};

// The reports' templates and the programs to start are looked up here. The path comes from the
// application object, so main must have made it before the first call.
QDir ProgramFolder()
{
    return QApplication::applicationDirPath();
}

// A sibling of the program's folder: for a program in /x/build this is /x/build/../bench, which
// absolutePath() shortens to /x/bench.
QDir BenchFolder()
{
    return ProgramFolder().filePath("../bench");
}

// From the launch to the painted main window, with start/Probe.cpp at the keyboard. The first start makes the sample.
Cost Start(const QString& executable, const QString& home)
{
    // The child keeps the caller's environment, which it needs to reach the display, but its data,
    // settings and cache folders all point to home. So it neither reads nor changes what the
    // user's own account holds.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(folder, home);
    environment.insert("QT_PLUGIN_PATH", BenchFolder().absolutePath());
    // Qt loads the generic plugins named here while the child's application object is being made,
    // and looks for them under QT_PLUGIN_PATH. That brings the probe into the child from outside,
    // into the empty window just as into the real program.
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");

    QProcess process;
    process.setProcessEnvironment(environment);
    // The clock stops at the first output of the child. The wait gives false if the child cannot
    // start, ends without a word or stays silent for Qt's default of 30 seconds.
    Cost cost = Time([&] {
        process.start(ProgramFolder().filePath(executable), QStringList());
        Require(process.waitForReadyRead(), "the program paints its main window");
    });
    // Processor time and memory are the child's own, so they come from its output, in this order,
    // and replace what Time had put there. The read takes only what has arrived by now, so the
    // probe has to write both numbers together.
    QTextStream(process.readAll()) >> cost.ProcessorMilliseconds >> cost.PeakMegabytes;
    // Lets the child end by itself before the process object goes, whose destructor would kill it,
    // and before another start can overlap with it.
    process.waitForFinished();
    return cost;
}

// Filling is inside the measured part, so this cost takes in the report's queries as well as its
// layout. The functions below that take a FilledReport leave the queries out.
Cost LayOutReport(Database& db)
{
    const printing::Job job{
        .Folder = ProgramFolder().filePath("Reports"),
        .TemplateName = "StockCardReportSummary.rpt",
        .CommonValues = {{"UserName", "AMELIA SANTOS"}, {"PrintedAt", QDateTime::currentDateTime()}}};
    // Declared outside the measured action, so that tearing the report down is not part of its
    // cost.
    std::optional<printing::Report> report;
    return db.Measure(
        [&] { Require(report.emplace(printing::Fill(db, job)).PageCount() > 0, "the report has pages"); });
}

// A filled report of the stock on hand, and the rows that it was filled with.
struct FilledReport
{
    // What a printing::Report is built from. Each measurement builds its own Report from it, so
    // none starts with pages that an earlier one laid out.
    printing::Markup Markup;
    // Only DrawRowsBare reads these, as the same data without the report's layout.
    db::Rows Rows;
};

// Reads the stock twice, once inside Fill and once by the direct call, so the database must not
// change in between if the markup and the rows are to agree. Run calls it once for each stock,
// before anything is measured.
FilledReport FillStockReport(Database& db)
{
    const printing::Job job{
        .Folder = ProgramFolder().filePath("Reports"),
        .TemplateName = "StockCardReportSummary.rpt",
        .CommonValues = {{"UserName", "AMELIA SANTOS"}, {"PrintedAt", QDateTime::currentDateTime()}}};
    return {printing::Fill(db, job), db.Call("INVENTORY..Report_StocksOnHand", {})};
}

// What the viewer does before the user sees anything: lay out the first page and paint it.
Cost ShowFirstPage(const FilledReport& filled)
{
    return Time([&] {
        const printing::Report report(filled.Markup);
        // A new QImage holds arbitrary pixels until it is filled. The painter is declared after
        // it, and so ends before the image goes, as Qt requires.
        QImage page(report.PaperSize().toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        report.Paint(painter, 0);
    });
}

// How the bands of a report were laid out.
struct BandCount
{
    size_t All = 0;
    // A part of All. It must not be larger, since the subtraction in Text is unsigned and would
    // wrap round to a huge number.
    size_t TextRows = 0;

    // With All at 10050 and TextRows at 10000 it reports 10000 rows laid out by our own code and
    // 50 by the document.
    QString Text() const
    {
        return QString("bands: %1 rows of text laid out by our own code, %2 by the document")
            .arg(TextRows)
            .arg(All - TextRows);
    }
};

// Unlike ShowFirstPage, this asks for the page count. Each run overwrites count, so the text shown
// with the comparison is that of the latest run.
Cost LayOutWhole(const FilledReport& filled, BandCount& count)
{
    return Time([&] {
        const printing::Report report(filled.Markup);
        Require(report.PageCount() > 1, "the report has pages");
        count = {report.BandCount(), report.TextRowBandCount()};
    });
}

// The same rows' texts in the report's columns and font, drawn one line each onto the pages of a PDF file.
Cost DrawRowsBare(const FilledReport& filled)
{
    // Shares of the width between the margins, adding up to 1. They pair with Columns by position,
    // and the loop below runs over Columns, so a column added there needs a width here.
    constexpr double Widths[] = {0.09, 0.43, 0.11, 0.10, 0.12, 0.15};
    constexpr const char* Columns[] = {"ItemID", "ItemName", "Unit", "OnHand", "Price", "StockValue"};
    // Taken from a Report made only for this, before the clock starts.
    const QSizeF paper = printing::Report(filled.Markup).PaperSize();
    return Time([&] {
        // The PDF goes to memory, so no disk time is counted.
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter pages(&file);
        // With the report's own resolution, the paper size, the margin of 45 and the line height
        // are all in the same dots. It has to be set before the painter starts on the pages.
        pages.setResolution(printing::DotsPerInch);
        // No margins in the PDF itself, so that 0,0 is the corner of the sheet and the margin is
        // added once, by the code below.
        pages.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()});
        QFont font("Arial", 9);
        font.setHintingPreference(QFont::PreferNoHinting);
        QPainter painter(&pages);
        painter.setFont(font);
        const double margin = 45;
        // Measured on the PDF device rather than the screen, whose resolution may differ, with 4
        // dots of space between lines.
        const double lineHeight = QFontMetricsF(font, &pages).height() + 4;
        double top = margin;
        for (const db::Row row : filled.Rows) {
            // A row that would cross the bottom margin starts a new page. On a paper 1056 dots
            // high with lines of 20, the limit is 1011: the 48th row starts at 985 and ends at
            // 1005, and the 49th goes to the next page.
            if (top + lineHeight > paper.height() - margin) {
                pages.newPage();
                top = margin;
            }
            double left = margin;
            for (size_t column = 0; column < std::size(Columns); ++column) {
                // On a paper 816 dots wide, 726 lie between the margins. ItemID gets 65.34 of
                // them, so ItemName starts at 110.34 and is 312.18 wide.
                const double width = Widths[column] * (paper.width() - 2 * margin);
                QString text = row.Text(Columns[column]);
                // As the report prints it.
                if (Columns[column] == QStringLiteral("ItemName") && !row.Text("GenericName").isEmpty())
                    text += " (" + row.Text("GenericName") + ")";
                painter.drawText(QRectF(left, top, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
                left += width;
            }
            top += lineHeight;
        }
    });
}

// The whole report written to a file, from its laying out on.
Cost ExportReport(const FilledReport& filled, printing::FileFormat format, const QString& path)
{
    // The Report is built inside the timed call, so layout and writing both count. The filling
    // does not.
    return Time([&] { printing::Export(printing::Report(filled.Markup), format, path); });
}

// A workbook longer than a sheet, read back by another program: two sheets, and every value with its type and
// number format.
void CheckLongWorkbook(const FilledReport& filled, const QString& path)
{
    const printing::Report report(filled.Markup);
    printing::Export(report, printing::FileFormat::Spreadsheet, path);
    const std::vector<test::ReadSheet> sheets = test::ReadWorkbook(path);
    const std::vector<printing::Line> lines = report.Lines();
    // A sheet of the .xls format ends at 65,536 rows, so more than 70,000 lines need a second one.
    // The number of sheets is checked before the last statement reads sheets[1].
    Require(lines.size() > 70000 && sheets.size() == 2, "a report of 70,000 lines fills two sheets");
    Require(test::SheetsText(sheets) == test::LinesText(lines), "the workbook holds every line of the report");
    std::printf("A report of %zu lines comes back from its workbook whole, in %zu sheets of %zu and %zu rows.\n\n",
                lines.size(), sheets.size(), sheets[0].Rows.size(), sheets[1].Rows.size());
}

void Run()
{
    // Declared first and so destroyed last, after the databases in it are closed. Its destructor
    // then removes the folder with all that the run wrote.
    const QTemporaryDir scratch(BenchFolder().filePath("run-XXXXXX"));
    // The copy must be in place before the workstation opens it. The saves measured below go to
    // this copy.
    CopyHospital(BenchFolder(), scratch.filePath("hospital.db"));
    Workstation hospital(scratch.filePath("hospital.db"));
    // Nothing above has put a sample.db into the new folder, unlike hospital.db.
    Workstation sample(scratch.filePath("sample.db"));
    Database longStock(scratch.filePath("long.db"));
    Database shortStock(scratch.filePath("short.db"));
    StockUp(longStock, 10000);
    StockUp(shortStock, 1000);
    const FilledReport longReport = FillStockReport(longStock);
    const FilledReport shortReport = FillStockReport(shortStock);
    Database hugeStock(scratch.filePath("huge.db"));
    StockUp(hugeStock, 70000);
    const FilledReport hugeReport = FillStockReport(hugeStock);
    CheckLongWorkbook(hugeReport, scratch.filePath("huge.xls"));
    // Must outlive the comparisons: one lambda writes it and another reads it, both by reference.
    BandCount laidOutWhole;

    using Action = Cost (Workstation::*)();
    // Makes a call without arguments: on(hospital, &Workstation::FillList)() is
    // hospital.FillList(). It holds a pointer to the workstation, not a copy. ShowResults takes a
    // tab and does not fit Action, so its rows use lambdas further down.
    const auto on = [](Workstation& workstation, Action action) { return std::bind_front(action, &workstation); };
    const auto bySize = [&](const char* name, Action action) {
        return Comparison{name, "the sample", 1.5, Often, on(hospital, action), on(sample, action)};
    };
    // A save and its statements replayed bare: the save commits once.
    const auto oneCommit = [&](const char* name, Action save, Action bare) {
        // Both sides run on the hospital, so they differ in the program's work and not in the size
        // of the data.
        return Comparison{name, "its bare SQL", 2, Often, on(hospital, save), on(hospital, bare), 0, 1};
    };
    // The statements of another process cannot be counted from here, so the count comes from the
    // start that the sample's workstation made in this process.
    const auto startProgram = [&] {
        Cost cost = Start("kidney-service", scratch.path());
        cost.Statements = sample.StatementsOfStart();
        return cost;
    };

    // Each report of the Reports menu for a month, and whether its statements find their rows by an index.
    Database month(scratch.filePath("hospital.db"));
    // Held by pointer because the lambdas in reportRows keep references to the reports. When the
    // vector grows it moves the pointers, and the reports stay where they are.
    std::vector<std::unique_ptr<MonthlyReport>> reportsOfTheMonth;
    std::vector<Comparison> reportRows;
    bool everyReportUsesIndexes = true;
    for (auto& [name, job] : ReportsOfTheMonth()) {
        auto& report = *reportsOfTheMonth.emplace_back(
            std::make_unique<MonthlyReport>(month, ProgramFolder().filePath("Reports"), std::move(job)));
        report.Fill();
        // ShowPlans stands on the left so that it runs for every report. The other way round, the
        // first failure would make && skip the plans of all later reports.
        everyReportUsesIndexes = report.ShowPlans(name) && everyReportUsesIndexes;
        reportRows.push_back({name, "its rows bare", 3, Seldom, [&report] { return report.Fill(); },
                              [&report] { return report.FetchBare(); }});
    }
    std::printf("Every report reads the charges, the logbook and the stock card by an index: %s\n\n",
                everyReportUsesIndexes ? "yes" : "NO");

    // The same of the lists and of the chart's tabs, as the hospital's workstation runs them.
    const std::pair<const char*, Action> lists[] = {
        {"the registered list", &Workstation::FillList},
        {"a patient's charges", &Workstation::ListCharges},
        {"the receivable list", &Workstation::PickReceivablePatient},
        {"the older receivable's late charges", &Workstation::ListReceivableCharges},
        {"the assessment status", &Workstation::ListAssessments},
        {"the request log", &Workstation::LoadRequestLog},
        {"the posted items for a return", &Workstation::ListPostedForReturn},
        {"the chart: requests, as it opens", &Workstation::OpenChart},
        {"the chart: request log", &Workstation::ShowChartRequestLog},
        {"the chart: results", &Workstation::ShowChartResults},
        {"the chart: vital signs", &Workstation::ShowChartVitalSigns},
        {"the chart: profile", &Workstation::ShowChartProfile},
        {"the chart: confinements", &Workstation::ShowChartConfinements},
        {"the chart: medicines", &Workstation::ShowChartMedicines},
        {"the ledger", &Workstation::OpenLedger},
    };
    bool everyListUsesIndexes = true;
    // The same order of operands as for the reports, for the same reason. Only the hospital's
    // plans are shown.
    for (const auto& [name, action] : lists)
        everyListUsesIndexes = ShowPlans(hospital.File(), name, hospital.StatementsOf(action)) && everyListUsesIndexes;
    std::printf("Every list and tab reads the charges, the logbook and the stock card by an index: %s\n\n",
                everyListUsesIndexes ? "yes" : "NO");

    // Nothing is measured while this list is built. Each row holds two calls, the action first and
    // what it is compared with second. Many refer to locals of Run, which must all live until
    // RunAll returns.
    std::vector<Comparison> comparisons{
        bySize("select a patient", &Workstation::SelectPatient),
        bySize("search by last name: registered list", &Workstation::SearchRegistered),
        bySize("search by last name: visits (store)", &Workstation::SearchAdmitted),
        bySize("search by last name: master (store)", &Workstation::SearchMaster),
        bySize("check three last names (store)", &Workstation::CheckLastNames),
        bySize("open the charge window", &Workstation::OpenChargeWindow),
        bySize("price a line: treatment", &Workstation::PriceService),
        bySize("price a line: drug", &Workstation::PriceDrug),
        bySize("list a patient's charges", &Workstation::ListCharges),
        bySize("open a sheet: new", &Workstation::OpenNewSheet),
        bySize("open a sheet: stored", &Workstation::OpenStoredSheet),
        bySize("save a 20-line slip: by size (store)", &Workstation::SaveSlip),
        bySize("open the chart: requests, as it opens", &Workstation::OpenChart),
        bySize("chart: show the request log", &Workstation::ShowChartRequestLog),
        bySize("chart: show the results", &Workstation::ShowChartResults),
        bySize("chart: show the vital signs", &Workstation::ShowChartVitalSigns),
        bySize("chart: show the profile", &Workstation::ShowChartProfile),
        bySize("chart: show the confinements", &Workstation::ShowChartConfinements),
        bySize("chart: show the medicines", &Workstation::ShowChartMedicines),
        bySize("chart: compose a clinical summary", &Workstation::ComposeClinicalSummary),
        bySize("chart: save vital signs", &Workstation::SaveVitalSigns),
        oneCommit("save a 20-line slip (store)", &Workstation::SaveSlip, &Workstation::SaveSlipBare),
        bySize("open the request tab with its four lists", &Workstation::OpenRequestTab),
        bySize("open an exam picker the first time", &Workstation::OpenExamPicker),
        bySize("load the request log", &Workstation::LoadRequestLog),
        oneCommit("save a 20-line exam request and its laboratory form (store)", &Workstation::SaveRequests,
                  &Workstation::SaveRequestsBare),
        bySize("open the receivable window", &Workstation::OpenReceivableWindow),
        bySize("receivable: search and pick a patient", &Workstation::PickReceivablePatient),
        bySize("receivable: price a line", &Workstation::PriceReceivableLine),
        oneCommit("save a 20-line receivable slip (store)", &Workstation::SaveReceivableSlip,
                  &Workstation::SaveReceivableSlipBare),
        oneCommit("older receivable: save a 20-line slip (store)", &Workstation::SaveOlderReceivable,
                  &Workstation::SaveOlderReceivableBare),
        bySize("older receivable: list a patient's late charges (store)", &Workstation::ListReceivableCharges),
        bySize("open request entry and enter a line", &Workstation::EnterRequestLine),
        bySize("list a patient's posted items for a return", &Workstation::ListPostedForReturn),
        oneCommit("save a 20-line supply request (store)", &Workstation::SaveRequest, &Workstation::SaveRequestBare),
        oneCommit("send a 5-line return (store)", &Workstation::SendReturn, &Workstation::SendReturnBare),
        {"fill and paint the list of 10,000", "its bare SQL", 2, Often, on(hospital, &Workstation::FillList),
         on(hospital, &Workstation::FetchListBare)},
        {"start to the painted list", "empty window", 2.5, Often, startProgram,
         [&] { return Start("empty_window", scratch.path()); }, 2},
        {"lay out a report of 10,000 rows", "1,000 rows", 12, Seldom, [&] { return LayOutReport(longStock); },
         [&] { return LayOutReport(shortStock); }},
        bySize("open the assessment window", &Workstation::OpenAssessmentWindow),
        bySize("assess a line: exam", &Workstation::AssessExam),
        bySize("assess a line: drug", &Workstation::AssessDrug),
        oneCommit("save a 20-line assessment (store)", &Workstation::SaveAssessment, &Workstation::SaveAssessmentBare),
        bySize("list the assessments by last name (store)", &Workstation::ListAssessments),
        {"viewer: first page of 10,000 rows", "1,000 rows", 1.5, Seldom, [&] { return ShowFirstPage(longReport); },
         [&] { return ShowFirstPage(shortReport); }},
        {"viewer: lay out 10,000 rows whole", "texts drawn bare", 3, Seldom,
         [&] { return LayOutWhole(longReport, laidOutWhole); }, [&] { return DrawRowsBare(longReport); }, 0, -1,
         [&] { return laidOutWhole.Text(); }},
        {"export 70,000 rows as a workbook", "as PDF", 1, 3,
         [&] { return ExportReport(hugeReport, printing::FileFormat::Spreadsheet, scratch.filePath("huge.xls")); },
         [&] { return ExportReport(hugeReport, printing::FileFormat::Pdf, scratch.filePath("huge.pdf")); }},
    };
    const std::pair<const char*, results::ResultTab> resultTabs[] = {
        {"show results: x-ray, as the chart opens", results::ResultTab::Xray},
        {"show results: ultrasound", results::ResultTab::Ultrasound},
        {"show results: CT scan", results::ResultTab::CTScan},
        {"show results: laboratory", results::ResultTab::Laboratory},
        {"show results: heart station", results::ResultTab::HeartStation},
        {"show results: rehabilitation", results::ResultTab::Rehabilitation},
        {"show results: nuclear", results::ResultTab::Nuclear},
        {"show results: pulmonary", results::ResultTab::Pulmonary}};
    for (const auto& [name, resultTab] : resultTabs) {
        // A plain copy for the lambdas to take by value, since they run after the loop is over and
        // not every compiler lets a lambda capture a structured binding.
        const results::ResultTab tab = resultTab;
        comparisons.push_back({name, "the sample", 1.5, Often, [&hospital, tab] { return hospital.ShowResults(tab); },
                               [&sample, tab] { return sample.ShowResults(tab); }});
    }
    comparisons.push_back(bySize("fill the laboratory table (store)", &Workstation::FillLabTable));
    comparisons.push_back(bySize("open the ledger", &Workstation::OpenLedger));
    comparisons.insert(comparisons.end(), reportRows.begin(), reportRows.end());
    // Has to stay inside Run, while the workstations, the filled reports and the scratch folder
    // still exist.
    RunAll(comparisons);
}

} // namespace
} // namespace bench

// The benchmark library takes its own flags out of argv first, so that Qt gets only the rest. The
// message filter is in place before Run, and so also catches a message shown while a workstation
// is being built.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    ui::ApplyLook(application);
    bench::StopAtMessages stopAtMessages;
    application.installEventFilter(&stopAtMessages);
    // A failure thrown inside Run unwinds it, so the databases close and the scratch folder is
    // removed before the text is printed. The exit code tells the caller that the run failed.
    try {
        bench::Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
