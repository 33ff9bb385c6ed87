// Measures whether the program stays instant at a hospital's size. Started by bench/run.
#include "Workstation.h"
#include "printing/Report.h"
#include "ui/Look.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

constexpr int Often = 21;
constexpr int Seldom = 5;

// Nobody is there to answer a message.
class StopAtMessages : public QObject
{
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (const auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(target) : nullptr)
            qFatal("The program says: %s", qPrintable(box->text()));
        return false;
    }
};

QDir ProgramFolder()
{
    return QApplication::applicationDirPath();
}

QDir BenchFolder()
{
    return ProgramFolder().filePath("../bench");
}

// From the launch to the painted main window, with start/Probe.cpp at the keyboard. The first start makes the sample.
Cost Start(const QString& executable, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.insert(folder, home);
    environment.insert("QT_PLUGIN_PATH", BenchFolder().absolutePath());
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");

    QProcess process;
    process.setProcessEnvironment(environment);
    Cost cost = Time([&] {
        process.start(ProgramFolder().filePath(executable), QStringList());
        Require(process.waitForReadyRead(), "the program paints its main window");
    });
    QTextStream(process.readAll()) >> cost.ProcessorMilliseconds >> cost.PeakMegabytes;
    process.waitForFinished();
    return cost;
}

Cost LayOutReport(Database& db)
{
    const printing::Job job{
        .Folder = ProgramFolder().filePath("Reports"),
        .TemplateName = "StockCardReportSummary.rpt",
        .CommonValues = {{"UserName", "AMELIA SANTOS"}, {"PrintedAt", QDateTime::currentDateTime()}}};
    std::optional<printing::Report> report;
    return db.Measure([&] { report.emplace(printing::Fill(db, job)); });
}

void Run()
{
    const QTemporaryDir scratch(BenchFolder().filePath("run-XXXXXX"));
    CopyHospital(BenchFolder(), scratch.filePath("hospital.db"));
    Workstation hospital(scratch.filePath("hospital.db"));
    Workstation sample(scratch.filePath("sample.db"));
    Database longStock(scratch.filePath("long.db"));
    Database shortStock(scratch.filePath("short.db"));
    StockUp(longStock, 10000);
    StockUp(shortStock, 1000);

    using Action = Cost (Workstation::*)();
    const auto on = [](Workstation& workstation, Action action) { return std::bind_front(action, &workstation); };
    const auto bySize = [&](const char* name, Action action) {
        return Comparison{name, "the sample", 1.5, Often, on(hospital, action), on(sample, action)};
    };
    const auto startProgram = [&] {
        Cost cost = Start("kidney-service", scratch.path());
        cost.Statements = sample.StatementsOfStart();
        return cost;
    };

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
        bySize("open the chart", &Workstation::OpenChart),
        bySize("chart: show the vital signs", &Workstation::ShowChartVitalSigns),
        bySize("chart: show the profile", &Workstation::ShowChartProfile),
        bySize("chart: show the confinements", &Workstation::ShowChartConfinements),
        bySize("chart: show the medicines", &Workstation::ShowChartMedicines),
        bySize("chart: compose a clinical summary", &Workstation::ComposeClinicalSummary),
        bySize("chart: save vital signs", &Workstation::SaveVitalSigns),
        {"save a 20-line slip (store)", "its bare SQL", 2, Often, on(hospital, &Workstation::SaveSlip),
         on(hospital, &Workstation::SaveSlipBare)},
        bySize("open the request tab with its ten lists", &Workstation::OpenRequestTab),
        bySize("load the request log", &Workstation::LoadRequestLog),
        {"save 20 orders with the laboratory form (store)", "its bare SQL", 2, Often,
         on(hospital, &Workstation::SaveRequests), on(hospital, &Workstation::SaveRequestsBare)},
        bySize("receivable: search and pick a patient", &Workstation::PickReceivablePatient),
        bySize("receivable: price a line", &Workstation::PriceReceivableLine),
        {"receivable: save a 20-line slip (store)", "its bare SQL", 2, Often,
         on(hospital, &Workstation::SaveReceivableSlip), on(hospital, &Workstation::SaveReceivableSlipBare)},
        bySize("open request entry and enter a line", &Workstation::EnterRequestLine),
        bySize("list a patient's posted items for a return", &Workstation::ListPostedForReturn),
        {"save a 20-line request (store)", "its bare SQL", 2, Often, on(hospital, &Workstation::SaveRequest),
         on(hospital, &Workstation::SaveRequestBare)},
        {"send a 5-line return (store)", "its bare SQL", 2, Often, on(hospital, &Workstation::SendReturn),
         on(hospital, &Workstation::SendReturnBare)},
        {"fill and paint the list of 10,000", "its bare SQL", 2, Often, on(hospital, &Workstation::FillList),
         on(hospital, &Workstation::FetchListBare)},
        {"start to the painted list", "empty window", 4, Often, startProgram,
         [&] { return Start("empty_window", scratch.path()); }, 3},
        {"lay out a report of 10,000 rows", "1,000 rows", 12, Seldom, [&] { return LayOutReport(longStock); },
         [&] { return LayOutReport(shortStock); }},
        bySize("open the assessment window", &Workstation::OpenAssessmentWindow),
        bySize("assess a line: exam", &Workstation::AssessExam),
        bySize("assess a line: drug", &Workstation::AssessDrug),
        {"save a 20-line assessment (store)", "its bare SQL", 2, Often, on(hospital, &Workstation::SaveAssessment),
         on(hospital, &Workstation::SaveAssessmentBare)},
        bySize("list the assessments by last name (store)", &Workstation::ListAssessments),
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
    for (const auto& [name, tab] : resultTabs) {
        comparisons.push_back({name, "the sample", 1.5, Often, [&hospital, tab] { return hospital.ShowResults(tab); },
                               [&sample, tab] { return sample.ShowResults(tab); }});
    }
    comparisons.push_back(bySize("fill the laboratory table (store)", &Workstation::FillLabTable));
    RunAll(comparisons);
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    ui::ApplyLook(application);
    bench::StopAtMessages stopAtMessages;
    application.installEventFilter(&stopAtMessages);
    try {
        bench::Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
