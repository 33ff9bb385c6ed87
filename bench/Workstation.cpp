/*
 * Drives the program's own windows and stores as a clerk would, and returns what each action cost.
 * An action sets its stage unmeasured, measures the work through MeasureOnScreen or the database,
 * and mostly ends with a check that the work was really done. The saves have a bare twin, which
 * records the same save inside a transaction that is undone and then replays its statements on
 * SQLite alone. One program, one database and one recorder serve all actions, so each recording
 * replaces the one before it.
 */
#include "Workstation.h"

#include "Plans.h"
#include "assessment/AssessmentPoster.h"
#include "assessment/StatusStore.h"
#include "assessment/frmAssessmentEntry.h"
#include "base/Numbers.h"
#include "charging/ChargePoster.h"
#include "charging/EntryPanel.h"
#include "charging/frmCharge.h"
#include "chart/frmFinal.h"
#include "db/Transaction.h"
#include "hospital/clsPatientSearch.h"
#include "patients/frmHemoPatients.h"
#include "receivables/OlderReceivableStore.h"
#include "receivables/ReceivablePoster.h"
#include "receivables/frmPostReceivable.h"
#include "registration/PatientMaster.h"
#include "reports/frmLedger.h"
#include "requests/ExamList.h"
#include "requests/RequestLogPage.h"
#include "requests/RequestPoster.h"
#include "requests/SendRequestsPage.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "results/frmResults.h"
#include "supplies/RequestStore.h"
#include "supplies/ReturnStore.h"
#include "supplies/frmListPosted.h"
#include "supplies/frmRequestEntry.h"
#include "treatment_sheets/TreatmentSheetStore.h"
#include "treatment_sheets/frmTreatmentSheet.h"
#include "ui/EntryGrid.h"
#include "ui/ListGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

namespace bench {
namespace {

// FetchListBare holds its replay to exactly this many rows, so the number has to change together
// with the generated data.
constexpr int ListedAtHospitalSize = 10000;
// The searches count on this name having one registration, one open visit and two entries in the
// master file.
constexpr char LastName[] = "DELA CRUZ";

core::Patient DelaCruz()
{
    // The number of the patient comes first and that of the visit second. PickReceivablePatient
    // expects the window to show this 301B after its search.
    return {"100001", "301B", "DELA CRUZ, JUAN SANTOS", core::PatientType::Out};
}

core::ChartPatient Villarosa()
{
    return {.IdNum = "20001", .HospNum = "100004", .Name = "VILLAROSA ,CONSUELO YAP", .RoomID = "201"};
}

// Of the sample's, the admission with the most in its chart.
core::Patient VillarosaAdmission()
{
    return {"100004", "20001", "VILLAROSA, CONSUELO", core::PatientType::In};
}

// Eight stock lines, and a service of each kind.
charging::ChargeSlip TwentyLines()
{
    // The services are 1 + 2 + 4 and five single ones, twelve in all; KM and KU add four stock
    // lines each, which makes twenty.
    const std::pair<const char*, QStringList> departments[] = {{"HD", {"102"}},
                                                               {"KS", {"201", "202"}},
                                                               {"LB", {"301", "302", "303", "304"}},
                                                               {"XR", {"401"}},
                                                               {"US", {"501"}},
                                                               {"CT", {"551"}},
                                                               {"PA", {"601"}},
                                                               {"MD", {"101"}},
                                                               {"KM", {"7001", "7002", "7003", "7005"}},
                                                               {"KU", {"8001", "8002", "8003", "00123"}}};
    charging::ChargeSlip slip{{"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out},
                              {"102", "DR. BEATRIZ CASTAÑEDA"}};
    for (const auto& [department, items] : departments) {
        for (const QString& item : items)
            slip.Lines.Append({{department, item, "ITEM " + item, "", "1", "350.00", "350.00"}});
    }
    return slip;
}

// The same twenty lines as the older receivable window holds them, stock lines with their locations.
receivables::ReceivableSlip TwentyReceivableLines(const core::Patient& patient)
{
    receivables::ReceivableSlip slip{.Patient = patient};
    // Whoever the patient is, the slip carries the room of out-patients.
    slip.Patient.RoomID = core::OutPatientRoom;
    const charging::ChargeSlip typed = TwentyLines();
    for (const charging::ChargeLine& line : typed.Lines.All()) {
        // Only the two stock departments have a location: 7001 under KM comes from 199, 8001 under
        // KU from 200, and a service such as 301 has none. StockUp puts its items into the same
        // two.
        const QString location = line.Department == "KM" ? "199" : line.Department == "KU" ? "200" : "";
        slip.Lines.push_back({.Department = line.Department,
                              .Code = line.ItemCode,
                              .Particular = line.Description,
                              .Price = line.UnitPrice,
                              .Quantity = line.Quantity,
                              .Amount = line.Amount,
                              .Location = location});
    }
    return slip;
}

const core::ChartPatient ChartOfDelaCruz{.IdNum = "301B", .HospNum = "100001", .Name = "DELA CRUZ ,JUAN SANTOS"};

// Typed codes open no list, so nobody needs to answer.
class NoDialogs : public supplies::RequestDialogs
{
public:
    // A notice means that the typed data was refused, so the run stops at once. Confirm stops here
    // as well, before it gets to its answer.
    void Show(const base::Notice& notice) override { qFatal("The program says: %s", qPrintable(notice.Text)); }
    bool Confirm(const base::Notice& question) override
    {
        Show(question);
        return false;
    }
    // No choice, as when a list is closed without one.
    std::optional<QString> PickItem(const QString&, const QString&) override { return std::nullopt; }
    std::optional<hospital::DosageRecord> FindDosage(const QString&) override { return std::nullopt; }
};

// Magsino, whose chart holds requests of every state.
core::ChartPatient Magsino()
{
    return {.IdNum = "20003",
            .HospNum = "100006",
            .Name = "MAGSINO, TERESITA CRUZ",
            .RoomID = "301",
            .RoomClassID = "C",
            .AttendingDoctor1 = {"102", "CASTAÑEDA, BEATRIZ ONG"}};
}

// Ten laboratory exams with their sections, and ten of the imaging sections.
std::vector<requests::OrderRow> TwentyOrders()
{
    std::vector<requests::OrderRow> orders;
    // Rows 0 to 9 get the codes 301 to 310, and rows 10 to 19 get 411 to 420, taking turns between
    // US and XR: row 10 is US 411 and row 11 is XR 412. Every third row, from row 0 on, is urgent.
    for (int i = 0; i < 20; ++i) {
        const bool isLaboratory = i < 10;
        orders.push_back({.Dept = isLaboratory ? "LB" : (i % 2 ? "XR" : "US"),
                          .Code = QString::number(isLaboratory ? 301 + i : 401 + i),
                          .Description = "EXAM " + QString::number(i),
                          .Amount = " 350",
                          .Section = isLaboratory ? "CHE" : "",
                          .Stat = i % 3 ? "N" : "Y",
                          .Remarks = "FOR MONITORING"});
    }
    return orders;
}

// Of several controls with one name, the one in sight.
template <typename Control>
Control* Find(const QWidget& window, const char* name)
{
    // Pages of a tab widget that are not in front also have their controls among the children,
    // often under the same names, and they are passed over as not visible. The window must
    // therefore be shown first. For a page not yet in front, the callers use findChild instead.
    const QList<Control*> controls = window.findChildren<Control*>(name);
    const auto found = std::ranges::find_if(controls, &QWidget::isVisible);
    Require(found != controls.end(), qPrintable(QString("%1 is in sight").arg(name)));
    return *found;
}

// Types the name and chooses the first patient that "Search Patient" finds.
void PickOutPatient(QWidget& window, const QString& name)
{
    Find<QRadioButton>(window, "optType_0")->setChecked(true);
    auto* box = Find<QLineEdit>(window, "txtPxName");
    box->setText(name);
    // Set before the key is pressed, because the key opens a modal dialog and does not return
    // until that closes. The timer fires in the dialog's own event loop, where the search is the
    // active modal widget, and Return in its list makes the choice and ends the wait.
    QTimer::singleShot(0, [] {
        QWidget* search = QApplication::activeModalWidget();
        Require(search && search->objectName() == "frmARPatients", "Search Patient opens");
        QTest::keyClick(Find<ui::ListGrid>(*search, "grdTable"), Qt::Key_Return);
    });
    QTest::keyClick(box, Qt::Key_Return);
}

// Laying out asks for painting, so it takes more than one round.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    // processEvents leaves objects marked with deleteLater alone when no event loop has taken
    // over, so they are deleted explicitly. Otherwise a closed window's remains could be cleared
    // away in a later measurement.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Show(QWidget& window)
{
    window.show();
    // Waits until the window system has really put the window on the screen, sleeping between
    // events. It needs a window handle, which show() gives a top-level widget; this is why the
    // pages measured on their own are built without a parent.
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle();
}

// Twenty priced lines of every kind that an assessment takes.
assessment::Assessment TwentyAssessedLines()
{
    // Another patient than the one whose assessments are listed, so that both databases list the same.
    assessment::Assessment assessed{.Patient = {"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out},
                                    .RequestingDoctor = {"101", "DR. ALMEDA, RICARDO TAN"}};
    // Thirteen services and seven stock lines, four of PH and three of CS, make twenty.
    const std::pair<const char*, QStringList> departments[] = {{"XR", {"401"}},
                                                               {"US", {"501"}},
                                                               {"CT", {"551"}},
                                                               {"PA", {"601", "602"}},
                                                               {"HS", {"701"}},
                                                               {"LB", {"301", "302", "303", "304"}},
                                                               {"KS", {"201", "202"}},
                                                               {"MD", {"102"}},
                                                               {"PH", {"7001", "7002", "7003", "7005"}},
                                                               {"CS", {"8001", "8002", "8003"}}};
    for (const auto& [department, items] : departments) {
        for (const QString& item : items)
            assessed.Lines.push_back({.Department = department, .Code = item, .Quantity = "1", .Amount = "350.00"});
    }
    // An empty line follows the twenty, so the list holds 21.
    assessed.Lines.emplace_back();
    return assessed;
}

// Answers a dialog of that name once it is shown, as long as it is installed.
class WhenShown : public QObject
{
public:
    WhenShown(const char* name, std::function<void(QWidget& dialog)> answer) : m_name(name), m_answer(std::move(answer))
    {
        // Installed on the application, the filter sees the events of every object, so it also
        // catches a dialog that does not exist yet when the action starts.
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Show && target->objectName() == m_name) {
            auto* dialog = static_cast<QWidget*>(target);
            // The answer waits for the event loop, since the dialog is still being shown at this
            // point. With the dialog as its context, the timer is dropped if the dialog goes
            // first. The answer reaches back into this object, which therefore has to live until
            // it has run.
            QTimer::singleShot(0, dialog, [this, dialog] { m_answer(*dialog); });
        }
        // The event is only watched and goes on to its target.
        return false;
    }

    QString m_name;
    std::function<void(QWidget& dialog)> m_answer;
};

} // namespace

// The recorder works on the handle of m_db, so the database has to be opened first. Checking the
// user, building the program and showing the main window are all counted together as the
// statements of the start.
Workstation::Workstation(const QString& databasePath) : m_db(databasePath), m_bare(m_db.File())
{
    m_statementsOfStart = m_db.Measure([this] {
                                  const auto user = hospital::clsCurrentUser(m_db, true).Check("1001", "kidney");
                                  m_program = std::make_unique<app::Program>(
                                      m_db, core::Installation{QApplication::applicationDirPath(), true},
                                      user.value_or(hospital::Employee()));
                                  // A fixed size, so that the layout does not follow whatever size
                                  // the window would choose by itself.
                                  m_program->MainWindow().resize(1366, 768);
                                  Show(m_program->MainWindow());
                              })
                              .Statements;
    // Puts a fresh copy on the disk now, not in the middle of a measurement.
    m_db.File().Run("PRAGMA wal_checkpoint");
}

// Traces the whole action, including the setting of its stage and its final checks, and not only
// the part that is measured. The cost it returns is dropped.
QStringList Workstation::StatementsOf(Cost (Workstation::*action)())
{
    return bench::StatementsOf(m_db.File(), [&] { (this->*action)(); });
}

Cost Workstation::SelectPatient()
{
    ListEveryone();
    auto* list = Find<ui::ListGrid>(m_program->MainWindow(), "ListView1");
    // ListEveryone has left the last row selected, so one key up selects the row before it: of
    // 10,000 rows, from index 9999 to 9998. The check below counts on that, and needs a list of at
    // least two rows.
    const Cost cost = MeasureOnScreen([list] { QTest::keyClick(list, Qt::Key_Up); });
    Require(m_program->Session().BoxPatient().IdNum == list->RowAt(list->RowCount() - 2).Text("Admission #"),
            "the patient above is selected");
    return cost;
}

Cost Workstation::SearchRegistered()
{
    // The name stays in the box and the list stays short afterwards. ListEveryone undoes both for
    // the actions that need the full list.
    auto* box = Find<QLineEdit>(m_program->MainWindow(), "txtSearch0");
    box->setText(LastName);
    const Cost cost = MeasureOnScreen([box] { QTest::keyClick(box, Qt::Key_Return); });
    Require(Find<ui::ListGrid>(m_program->MainWindow(), "ListView1")->RowCount() == 1, "one registration is found");
    return cost;
}

Cost Workstation::SearchAdmitted()
{
    // Asks the store directly, with no window, so no painting is in this cost.
    return m_db.Measure([this] {
        const db::Rows found = patients::PatientStore(m_db).SearchCurrentPatients(core::PatientType::Out, {LastName});
        Require(found.Count() == 1, "one open visit is found");
    });
}

Cost Workstation::SearchMaster()
{
    return m_db.Measure([this] {
        const db::Rows found = registration::PatientMaster(m_db).Search({LastName}, {}, {});
        Require(found.Count() == 2, "two namesakes are found");
    });
}

// A name on file, one on file with an apostrophe, and one that nobody has, which reads every way of spelling it.
Cost Workstation::CheckLastNames()
{
    return m_db.Measure([this] {
        const hospital::clsPatientSearch patients(m_db);
        // The first wrong answer skips the remaining lookups, but then Require ends the run, so a
        // cost that is returned covers all three names. "ONEILL" is typed without the apostrophe
        // that it has on file.
        Require(patients.IsKnownName(LastName) && patients.IsKnownName("ONEILL") && !patients.IsKnownName("DELACRUZZ"),
                "two of the three last names are on file");
    });
}

Cost Workstation::OpenChargeWindow()
{
    // Declared outside the measurement and filled inside it: building and painting the window
    // count, while closing it, when the method returns, does not. The other actions that open a
    // window do the same.
    std::optional<charging::frmCharge> window;
    return MeasureOnScreen([&] { Show(window.emplace(&m_program->MainWindow(), m_program->Session(), DelaCruz())); });
}

Cost Workstation::PriceService()
{
    // Each "\r" is the Enter that leaves a field: first the department, then the code. The fields
    // after the code are passed empty.
    return PriceLine("HD\r102\r\r\r");
}

Cost Workstation::PriceDrug()
{
    // Unlike the service, the drug has something typed in the field after its code.
    return PriceLine("KM\r7001\rBID\r\r");
}

Cost Workstation::PriceLine(const char* keys)
{
    charging::frmCharge window(&m_program->MainWindow(), m_program->Session(), DelaCruz());
    Show(window);
    const Cost cost = MeasureOnScreen([&] {
        // The box is looked up again for every key, so that each key goes to the one in sight at
        // that moment.
        for (const char key : std::string_view(keys))
            QTest::keyClick(Find<QLineEdit>(window, "txtEntry"), key);
    });
    // Keys that went astray would cost little time, so the first line has to be complete before
    // the cost counts.
    Require(Find<charging::EntryPanel>(window, "pnlEntry")->Lines()[0].IsComplete(), "the line is priced");
    return cost;
}

Cost Workstation::ListCharges()
{
    charging::frmCharge window(&m_program->MainWindow(), m_program->Session(), DelaCruz());
    Show(window);
    const Cost cost = MeasureOnScreen([&] { Find<QAbstractButton>(window, "vkCommand1_3")->click(); });
    // The slips of TwentyLines are posted to visit 302B and not to the visit of this window, so
    // saving them does not add to the seven.
    Require(Find<ui::ListGrid>(window, "mshflexList")->RowCount() == 7, "seven charges are listed");
    return cost;
}

Cost Workstation::OpenNewSheet()
{
    return OpenSheet([this] { return treatment_sheets::TreatmentSheetStore(m_db).Start({"301B", "C1007K", "102"}); });
}

Cost Workstation::OpenStoredSheet()
{
    return OpenSheet([this] { return treatment_sheets::TreatmentSheetStore(m_db).Retrieve("HD5"); });
}

// Takes the reading as a function, so that it runs inside the measurement together with the
// opening of the window. When it finds no sheet, no window is built, and the check afterwards ends
// the run.
Cost Workstation::OpenSheet(const std::function<std::optional<db::Record>()>& read)
{
    std::optional<treatment_sheets::frmTreatmentSheet> window;
    const Cost cost = MeasureOnScreen([&] {
        if (const auto sheet = read())
            Show(window.emplace(&m_program->MainWindow(), m_program->Session(), *sheet));
    });
    Require(window.has_value(), "the sheet is found");
    return cost;
}

Cost Workstation::SaveSlip()
{
    // This side has no use for the recording, but the rehearsal has to run all the same, so that
    // both sides start alike.
    RehearseSlip();
    // Built before the measurement, which then holds only the posting.
    const charging::ChargeSlip slip = TwentyLines();
    return m_db.Measure([&] { PostSlip(slip); });
}

Cost Workstation::SaveSlipBare()
{
    RehearseSlip();
    return Time([this] {
        // The rehearsal's transaction began before the recording did, so its beginning is not
        // among the recorded steps. The replay brings its own, and with it the cost of a real
        // commit, which the undone rehearsal never paid.
        m_db.File().Run("BEGIN IMMEDIATE");
        m_bare.Run();
        m_db.File().Run("COMMIT");
    });
}

// Records a save and undoes it, so that the bare run posts a slip with a new number too. The undoing leaves its mark on
// the page cache, so both sides begin with it.
void Workstation::RehearseSlip()
{
    // Never committed, so the slip is undone when this goes out of scope at the end of the method,
    // after the recording is complete.
    const db::Transaction undone(m_db);
    m_bare.Record([this] { PostSlip(TwentyLines()); });
}

void Workstation::PostSlip(const charging::ChargeSlip& slip)
{
    // Post answers without a value when there is no slip, and the time of such a save must not be
    // counted.
    Require(charging::ChargePoster(m_program->Session()).Post(slip, "1001").has_value(), "the slip is posted");
}

Cost Workstation::FillList()
{
    // Empties the search box first, so that the button lists everyone and not the matches of an
    // earlier search.
    ListEveryone();
    auto* search = Find<QAbstractButton>(m_program->MainWindow(), "vkcmdSearch");
    return MeasureOnScreen([search] { search->click(); });
}

Cost Workstation::FetchListBare()
{
    // Recorded anew on each call, outside the timing, because other actions use the same recorder
    // in between. It calls the store and not the window, so only the statements of the list are
    // replayed.
    m_bare.Record([this] { patients::PatientStore(m_db).LoadHemoPatientList({}); });
    // Run counts the rows of all its statements together, so the whole recording has to return
    // exactly the registrations.
    return Time([this] { Require(m_bare.Run() == ListedAtHospitalSize, "10,000 registrations are listed"); });
}

Cost Workstation::ShowResults(results::ResultTab tab)
{
    std::optional<results::frmResults> page;
    // Tells the page of its patient only after it is shown, and then lets it finish its work. As
    // one piece, it can be either the measured action or the setting of the stage.
    const auto open = [&] {
        page.emplace(nullptr, m_program->Session(), Villarosa());
        page->resize(1300, 640);
        Show(*page);
        page->PatientLoaded(Villarosa());
        Settle();
    };
    // For this tab the opening of the page is itself what is measured. For the others the page is
    // opened beforehand, and only the change of tab counts.
    if (tab == results::ResultTab::Xray)
        return MeasureOnScreen(open);
    open();
    auto* tabs = Find<QTabWidget>(*page, "tabSSTab2");
    // The value of the enumeration serves as the tab's index, so the two orders must agree.
    const Cost cost = MeasureOnScreen([&] { tabs->setCurrentIndex(static_cast<int>(tab)); });
    Require(!page->IsPending(tab), "the tab is read");
    return cost;
}

Cost Workstation::FillLabTable()
{
    // Built outside the measurement, which covers only the loading and its check.
    results::clsLaboratoryTabularFormat tabular(m_db);
    return m_db.Measure([&] { Require(tabular.Load_Results("20001").HasExaminations(), "the table has its tests"); });
}

Cost Workstation::OpenReceivableWindow()
{
    std::optional<receivables::frmPostReceivable> window;
    return MeasureOnScreen([&] { Show(window.emplace(&m_program->MainWindow(), m_program->Session())); });
}

Cost Workstation::PickReceivablePatient()
{
    receivables::frmPostReceivable window(&m_program->MainWindow(), m_program->Session());
    Show(window);
    // Covers the whole way: typing the name, opening the search dialog, choosing in it and
    // returning to the window with the patient filled in.
    const Cost cost = MeasureOnScreen([&] { PickOutPatient(window, LastName); });
    Require(Find<QLineEdit>(window, "txtIDnum")->text() == "301B", "the patient is picked");
    return cost;
}

Cost Workstation::PriceReceivableLine()
{
    receivables::frmPostReceivable window(&m_program->MainWindow(), m_program->Session());
    Show(window);
    // The patient is chosen before the measurement, so this cost can be set beside that of pricing
    // a line in the charge window, which gets the same keys.
    PickOutPatient(window, LastName);
    const Cost cost = MeasureOnScreen([&] {
        for (const char key : std::string_view("HD\r102\r\r\r"))
            QTest::keyClick(Find<QLineEdit>(window, "txtEntry"), key);
    });
    Require(Find<charging::EntryPanel>(window, "pnlEntry")->Lines()[0].IsComplete(), "the line is priced");
    return cost;
}

Cost Workstation::SaveReceivableSlip()
{
    // Run for its effect on the page cache, as in SaveSlip, so that the bare side has no different
    // start.
    RehearseReceivable();
    return m_db.Measure([this] { PostReceivable(); });
}

Cost Workstation::SaveReceivableSlipBare()
{
    RehearseReceivable();
    return Time([this] {
        m_db.File().Run("BEGIN IMMEDIATE");
        m_bare.Run();
        m_db.File().Run("COMMIT");
    });
}

Cost Workstation::SaveOlderReceivable()
{
    // Built once and used by both the rehearsal and the measured save, so neither includes the
    // making of its lines.
    const receivables::ReceivableSlip slip = TwentyReceivableLines(TwentyLines().Patient);
    const auto post = [&] {
        receivables::ReceivablePoster(m_program->Session()).Save(slip, receivables::SlipPrint::PrintRows);
    };
    {
        // The block ends the transaction before the measurement. Without it the measured save
        // would run inside a transaction that is undone, and would never make its own commit.
        const db::Transaction undone(m_db);
        m_bare.Record(post);
    }
    return m_db.Measure(post);
}

Cost Workstation::SaveOlderReceivableBare()
{
    {
        const db::Transaction undone(m_db);
        m_bare.Record([this] {
            // The slip is made within the recording, which does no harm: only the statements that
            // reach SQLite are kept.
            receivables::ReceivablePoster(m_program->Session())
                .Save(TwentyReceivableLines(TwentyLines().Patient), receivables::SlipPrint::PrintRows);
        });
    }
    return Time([this] {
        m_db.File().Run("BEGIN IMMEDIATE");
        m_bare.Run();
        m_db.File().Run("COMMIT");
    });
}

// Fajardo's late charges: a slip posted once, the first time, then listed. The save above posts to another patient.
Cost Workstation::ListReceivableCharges()
{
    const receivables::OlderReceivableStore store(m_program->Session());
    // Looks first, so that repeated calls do not pile up slips. The save lies outside the
    // measurement and prints nothing.
    if (store.ShowReceivable("201B").IsEmpty())
        receivables::ReceivablePoster(m_program->Session())
            .Save(TwentyReceivableLines({"100014", "201B", "FAJARDO, LUCIA BELTRAN", core::PatientType::Out}),
                  receivables::SlipPrint::None);
    // At least twenty and not exactly twenty, as the visit may have late charges of its own
    // besides the slip.
    return m_db.Measure([&] { Require(store.ShowReceivable("201B").Count() >= 20, "the late charges are listed"); });
}

Cost Workstation::EnterRequestLine()
{
    std::optional<supplies::frmRequestEntry> window;
    // Here the opening of the window and the typing are measured together, from nothing to a
    // complete line.
    const Cost cost = MeasureOnScreen([&] {
        Show(window.emplace(&m_program->MainWindow(), m_program->Session(), supplies::RequestKind::CentralSupply,
                            ChartOfDelaCruz));
        for (const char key : std::string_view("8002\r2\r\r"))
            QTest::keyClick(Find<QLineEdit>(*window, "txtEntry"), key);
    });
    // A complete line is followed by a new empty one, so two rows mean one finished line.
    Require(Find<ui::EntryGrid>(*window, "mshflexEntry")->model()->rowCount() == 2, "the line is complete");
    return cost;
}

Cost Workstation::ListPostedForReturn()
{
    std::optional<supplies::frmListPosted> window;
    const Cost cost = MeasureOnScreen([&] {
        Show(window.emplace(&m_program->MainWindow(), m_program->Session(), supplies::RequestKind::Pharmacy,
                            QString("20002")));
    });
    // The sample's three; at the hospital's size, also the five issues from which the return that is sent again and
    // again takes.
    const int movements = Find<ui::ListGrid>(*window, "flexMSHList")->RowCount();
    Require(movements == 3 || movements == 8, "the sample's movements are listed");
    return cost;
}

// Twenty typed lines of supplies, looked up before the save.
std::unique_ptr<supplies::RequestLines> Workstation::TwentyRequestLines()
{
    // Static, because the lines are handed to the caller and may still turn to their dialogs after
    // this method has returned.
    static NoDialogs dialogs;
    auto lines = std::make_unique<supplies::RequestLines>(
        m_program->Session(), supplies::ProfileOf(supplies::RequestKind::CentralSupply), ChartOfDelaCruz, dialogs);
    for (int row = 0; row < 20; ++row) {
        // The codes run from 8101 to 8120, one to a line, so all twenty have to be known to the
        // database.
        lines->Enter({row, supplies::request_column::Code}, QString::number(8101 + row));
        lines->Enter({row, supplies::request_column::Quantity}, "2");
        lines->Enter({row, supplies::request_column::Remarks}, "FOR THE WARD");
    }
    // The twenty and the empty one after them. A code that was not found would leave the count
    // short.
    Require(lines->RowCount() == 21, "twenty lines are complete");
    return lines;
}

void Workstation::PostRequest(const supplies::RequestLines& lines)
{
    Require(!supplies::RequestStore(m_program->Session()).Save(ChartOfDelaCruz, lines, "1001").isEmpty(),
            "the request has a number");
}

Cost Workstation::SaveRequest()
{
    // The lines are typed and looked up once, before both the rehearsal and the measurement, so
    // the cost is that of the saving alone.
    const auto lines = TwentyRequestLines();
    Rehearse([&] { PostRequest(*lines); });
    return m_db.Measure([&] { PostRequest(*lines); });
}

Cost Workstation::SaveRequestBare()
{
    const auto lines = TwentyRequestLines();
    Rehearse([&] { PostRequest(*lines); });
    return RunBare();
}

// One of each item of C2001K, each credited as the return window would show it.
std::vector<supplies::ReturnRow> Workstation::FiveReturnRows()
{
    const supplies::ReturnStore store(m_db, supplies::RequestKind::Pharmacy, "20002");
    // The store expects a fixed number of rows, as its window has. The first five are filled with
    // the items 7001 to 7005, and the rest stay empty.
    std::vector<supplies::ReturnRow> rows(supplies::ReturnRowCount);
    for (int row = 0; row < 5; ++row) {
        const QString code = QString::number(7001 + row);
        rows[row] = {.ChargeSlip = "C2001K",
                     .Code = code,
                     .Description = "ITEM",
                     .QtyIssued = "4",
                     .QtyReturned = "1",
                     .Amount = base::FormatNumber(store.Standing("C2001K", code).CreditFor(1), "####.00"),
                     .UnitAmount = "200"};
    }
    return rows;
}

void Workstation::SendFiveReturns(const std::vector<supplies::ReturnRow>& rows)
{
    const auto memo = supplies::ReturnStore(m_db, supplies::RequestKind::Pharmacy, "20002")
                          .Send({"100005", "20002"}, rows, {"1001", "EXCESS QUANTITY"});
    // The memo is the proof that the return was accepted; a refused one would be quick and would
    // spoil the comparison.
    Require(memo.CreditMemo.has_value(), "the return has a credit memo");
}

// The pharmacy has taken back the return sent last: no more of an item goes back while one of it is pending.
void Workstation::TakeBackReturns()
{
    // Both a null and an empty status count as pending. The statement changes only the returns of
    // this one slip, and it runs before the measurement.
    m_db.Execute("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = 'P' "
                 "WHERE IDNum = '20002' AND ChargeSlip = 'C2001K' AND ISNULL(RecordStatus, '') = ''");
}

Cost Workstation::SendReturn()
{
    // First of all, because the return of the previous call, measured or replayed, is still
    // pending. The rehearsal needs no such step after it: its return is undone before the measured
    // one is sent.
    TakeBackReturns();
    const auto rows = FiveReturnRows();
    Rehearse([&] { SendFiveReturns(rows); });
    return m_db.Measure([&] { SendFiveReturns(rows); });
}

Cost Workstation::SendReturnBare()
{
    TakeBackReturns();
    const auto rows = FiveReturnRows();
    // The replay then sends the very return that was rehearsed, with the numbers it had been
    // given, which the undoing has freed again.
    Rehearse([&] { SendFiveReturns(rows); });
    return RunBare();
}

// Records a save and undoes it, as RehearseSlip does.
void Workstation::Rehearse(const std::function<void()>& save)
{
    // The transaction ends with this method, so by the time the caller measures, nothing of the
    // rehearsal is left in the tables.
    const db::Transaction undone(m_db);
    m_bare.Record(save);
}

Cost Workstation::RunBare()
{
    // Replays whatever was recorded last, so the caller's rehearsal has to come directly before
    // it.
    return Time([this] {
        m_db.File().Run("BEGIN IMMEDIATE");
        m_bare.Run();
        m_db.File().Run("COMMIT");
    });
}

void Workstation::RehearseReceivable()
{
    const db::Transaction undone(m_db);
    m_bare.Record([this] { PostReceivable(); });
}

// The checks, the lines, the log rows and the billing call, as the window's save makes them.
void Workstation::PostReceivable()
{
    const charging::SaveOutcome outcome =
        charging::ChargePoster(m_program->Session(), charging::ReceivableProfile).Save(TwentyLines(), "1001", {});
    // The outcome may carry a refusal in place of a slip number, so both are looked at.
    Require(!outcome.Refusal && outcome.Slip.has_value(), "the receivable slip is posted");
}

// With the last patient selected, who takes longest to find again.
void Workstation::ListEveryone()
{
    const QWidget& window = m_program->MainWindow();
    auto* list = Find<ui::ListGrid>(window, "ListView1");
    // Searches again only when a search has narrowed the list. With an empty box the list is left
    // as it is, and just the selection moves.
    if (auto* box = Find<QLineEdit>(window, "txtSearch0"); !box->text().isEmpty()) {
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
    }
    QTest::keyClick(list, Qt::Key_End);
}

// On the page of requests, the first of its tabs.
Cost Workstation::OpenChart()
{
    std::optional<chart::frmFinal> window;
    const Cost cost = MeasureOnScreen([&] {
        Show(window.emplace(&m_program->MainWindow(), m_program->Session(), m_program->Navigator(),
                            VillarosaAdmission()));
    });
    // Checks both that the page of requests is in front and that its list of orders can be used.
    Require(Find<QTabWidget>(*window, "tabSSTab1")->currentWidget() == window->findChild<QWidget*>("tabRequests") &&
                Find<QTableView>(*window, "mshflexOrders")->isEnabled(),
            "the chart opens on its requests");
    return cost;
}

// Opens the chart unmeasured and then times the change to one page. The page must not be the one
// on which the chart opens, since bringing the front page to the front does nothing and would cost
// nothing.
Cost Workstation::ShowChartTab(const char* page, const std::function<void(QWidget& chart)>& check)
{
    chart::frmFinal window(&m_program->MainWindow(), m_program->Session(), m_program->Navigator(),
                           VillarosaAdmission());
    Show(window);
    auto* tabs = Find<QTabWidget>(window, "tabSSTab1");
    // Not through Find, which would not see a page that is still behind another.
    QWidget* wanted = window.findChild<QWidget*>(page);
    const Cost cost = MeasureOnScreen([&] { tabs->setCurrentWidget(wanted); });
    // The check comes after the measurement and gets the whole chart, as each page proves its
    // contents in its own way.
    check(window);
    return cost;
}

Cost Workstation::ShowChartVitalSigns()
{
    // From the profile, since the chart may open on the vital signs.
    chart::frmFinal window(&m_program->MainWindow(), m_program->Session(), m_program->Navigator(),
                           VillarosaAdmission());
    Show(window);
    auto* tabs = Find<QTabWidget>(window, "tabSSTab1");
    tabs->setCurrentWidget(window.findChild<QWidget*>("tabProfile"));
    const Cost cost = MeasureOnScreen([&] { tabs->setCurrentWidget(window.findChild<QWidget*>("tabVitalSigns")); });
    // SaveVitalSigns adds a reading to this same patient, so on one database the count of two
    // holds only before it.
    Require(Find<ui::ListGrid>(window, "mshflexProcessed_3")->RowCount() == 2, "two readings are shown");
    return cost;
}

Cost Workstation::ShowChartProfile()
{
    return ShowChartTab("tabProfile", [](QWidget& chart) {
        // Reads the text as a property, so the check does not depend on which class of text box it
        // is.
        Require(Find<QWidget>(chart, "txtThorax")->property("plainText").toString() == "Bibasal crackles",
                "the profile is shown");
    });
}

Cost Workstation::ShowChartConfinements()
{
    return ShowChartTab("tabClinical", [](QWidget& chart) {
        Require(Find<ui::ListGrid>(chart, "mshflexClin")->RowCount() == 2, "two confinements are listed");
    });
}

Cost Workstation::ShowChartMedicines()
{
    return ShowChartTab("tabMedicines", [](QWidget& chart) {
        Require(Find<QTableWidget>(chart, "flxSummary")->rowCount() == 2, "two medicines are listed");
    });
}

Cost Workstation::ShowChartRequestLog()
{
    return ShowChartTab("tabRequestLog", [](QWidget& chart) {
        // The requests are spread over three lists by their state, and one entry in any of them is
        // enough. All three have to be in sight, though, or Find ends the run.
        int listed = 0;
        for (const char* list : {"mshflexProcessed0", "mshflexProcessed1", "mshflexProcessed2"})
            listed += Find<ui::ListGrid>(chart, list)->RowCount();
        Require(listed > 0, "the patient's requests are listed");
    });
}

Cost Workstation::ShowChartResults()
{
    return ShowChartTab("tabResults", [](QWidget& chart) {
        Require(Find<QTabWidget>(chart, "tabSSTab2")->isVisible(), "the results are shown");
    });
}

Cost Workstation::ComposeClinicalSummary()
{
    chart::frmFinal window(&m_program->MainWindow(), m_program->Session(), m_program->Navigator(),
                           VillarosaAdmission());
    Show(window);
    // The page is opened and left to finish before the measurement, so that only the composing of
    // the summary counts and not the reading of the confinements.
    Find<QTabWidget>(window, "tabSSTab1")->setCurrentWidget(window.findChild<QWidget*>("tabClinical"));
    Settle();
    const Cost cost = MeasureOnScreen([&] { Find<QAbstractButton>(window, "cmdClinical_0")->click(); });
    Require(Find<QTextEdit>(window, "rtbClinical")->toPlainText().contains("CALCIUM CARBONATE"),
            "the summary is shown");
    return cost;
}

Cost Workstation::SaveVitalSigns()
{
    chart::frmFinal window(&m_program->MainWindow(), m_program->Session(), m_program->Navigator(),
                           VillarosaAdmission());
    Show(window);
    Find<QTabWidget>(window, "tabSSTab1")->setCurrentWidget(window.findChild<QWidget*>("tabVitalSigns"));
    Settle();
    // The three readings are typed beforehand; the cost begins with the click on the button.
    Find<QLineEdit>(window, "mskBloodP")->setText("120/80");
    Find<QLineEdit>(window, "mskTemp")->setText("36.50");
    Find<QLineEdit>(window, "txtPulserate")->setText("80");
    auto* history = Find<ui::ListGrid>(window, "mshflexProcessed_3");
    // Every call leaves one more reading behind, so the check compares with the count just before
    // and not with a fixed number.
    const int before = history->RowCount();
    const Cost cost = MeasureOnScreen([&] { Find<QAbstractButton>(window, "cmdSaveVitalSign")->click(); });
    Require(history->RowCount() == before + 1, "the reading is shown");
    return cost;
}

Cost Workstation::OpenLedger()
{
    std::optional<reports::frmLedger> window;
    const Cost cost = MeasureOnScreen([&] {
        Show(window.emplace(&m_program->MainWindow(), m_program->Session(), m_program->Navigator(), DelaCruz()));
    });
    // The name in the box shows that the window has loaded its patient and not only opened.
    Require(Find<QLineEdit>(*window, "txtLastName")->text() == "DELA CRUZ", "the ledger shows the patient");
    return cost;
}

Cost Workstation::OpenRequestTab()
{
    std::optional<requests::SendRequestsPage> page;
    // Without a parent, so the page is a window of its own and Show can wait for it.
    return MeasureOnScreen(
        [&] { Show(page.emplace(nullptr, m_program->Session(), m_program->Navigator(), Magsino())); });
}

// The heart station's picker, opened from a fresh request tab: its exams are read as it first opens. From the key to
// the painted picker; the picker is closed then, and its closing is not counted.
Cost Workstation::OpenExamPicker()
{
    requests::SendRequestsPage page(nullptr, m_program->Session(), m_program->Navigator(), Magsino());
    Show(page);
    auto* others = Find<requests::ExamList>(page, "lstListOthers");
    const QList<QListWidgetItem*> heartStation = others->findItems("HEART STATION", Qt::MatchStartsWith);
    // The item is found by the start of its text, so exactly one may begin this way; with two, the
    // wrong picker might open.
    Require(heartStation.size() == 1, "the heart station is listed");
    others->setFocus();
    others->setCurrentItem(heartStation.first());
    // Empty until the measurement starts. The answer below needs it by reference, but has to be
    // installed before the key is pressed.
    std::optional<Stopwatch> watch;
    Cost opened;
    int listed = 0;
    // Runs while the key press is still being handled, or in the Settle after it. It waits for the
    // picker to be painted, stops the time, counts the exams and only then closes the picker.
    const WhenShown closeWhenPainted("frmHeart", [&](QWidget& picker) {
        while (!picker.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Settle();
        opened = watch->Elapsed();
        listed = Find<requests::ExamList>(picker, "lstListHS")->count();
        Find<QAbstractButton>(picker, "cmdExit")->click();
    });
    // The change of focus and selection is finished here, so its painting does not count towards
    // the picker.
    Settle();
    const Cost whole = m_db.Measure([&] {
        watch.emplace();
        QTest::keyClick(others, Qt::Key_Return);
        Settle();
    });
    Require(listed >= 2, "the picker lists the heart station's exams");
    // The time is the one taken when the picker was painted, as the whole also includes its
    // closing. Only the number of statements is taken from the whole.
    opened.Statements = whole.Statements;
    return opened;
}

Cost Workstation::LoadRequestLog()
{
    requests::RequestLogPage page(nullptr, m_program->Session(), Magsino());
    Show(page);
    // The page is already open, so this is the cost of reading the log once more, with no window
    // to build.
    const Cost cost = MeasureOnScreen([&] { page.LoadRequestLog(); });
    Require(Find<ui::ListGrid>(page, "mshflexProcessed1")->RowCount() == 2, "two requests are pending");
    return cost;
}

Cost Workstation::SaveRequests()
{
    RehearseRequests();
    return m_db.Measure([this] { SendRequests(); });
}

Cost Workstation::SaveRequestsBare()
{
    RehearseRequests();
    return RunBare();
}

void Workstation::RehearseRequests()
{
    // Gives the recorder its statements and leaves no orders behind, so both sides of the
    // comparison send theirs to the same tables.
    const db::Transaction undone(m_db);
    m_bare.Record([this] { SendRequests(); });
}

// The laboratory's form is written with the orders.
void Workstation::SendRequests()
{
    Require(requests::RequestPoster(m_program->Session()).Save(Magsino(), TwentyOrders(), "1001").Form.has_value(),
            "the laboratory form is written");
}

// Settles twice for different reasons. The first time clears away the work that earlier steps have
// left, so the action does not pay for it. The second lies inside the measurement, so the painting
// and the postponed work that the action causes are counted with it.
Cost Workstation::MeasureOnScreen(const std::function<void()>& action)
{
    Settle();
    return m_db.Measure([&] {
        action();
        Settle();
    });
}

Cost Workstation::OpenAssessmentWindow()
{
    std::optional<assessment::frmAssessmentEntry> window;
    return MeasureOnScreen([&] { Show(window.emplace(&m_program->MainWindow(), m_program->Session(), DelaCruz())); });
}

Cost Workstation::AssessExam()
{
    // A service: the department and the code, and every later field passed empty.
    return AssessLine("XR\r401\r\r\r");
}

Cost Workstation::AssessDrug()
{
    // A drug has its quantity typed after the code, and its stock step may open a list, which
    // AssessLine answers.
    return AssessLine("PH\r7001\r2\r\r");
}

Cost Workstation::AssessLine(const char* keys)
{
    assessment::frmAssessmentEntry window(&m_program->MainWindow(), m_program->Session(), DelaCruz());
    Show(window);
    auto* doctor = Find<QLineEdit>(window, "txtDoctorID");
    // The doctor is entered before the measurement, so that the cost covers the line alone.
    doctor->setText("101");
    QTest::keyClick(doctor, Qt::Key_Return);
    // Chooses the first item of a pick list that the stock step shows, as a clerk's Enter would.
    const WhenShown pickFirst("frmListDrugs",
                              [](QWidget& list) { QTest::keyClick(list.focusWidget(), Qt::Key_Return); });
    // The answer to the pick list is already installed and stays so until the method returns, so a
    // list that opens between two keys is closed by it and the typing goes on.
    const Cost cost = MeasureOnScreen([&] {
        for (const char key : std::string_view(keys))
            QTest::keyClick(Find<QLineEdit>(window, "txtEntry"), key);
    });
    // The total of an assessment without a priced line reads "0.00", so any other text shows that
    // the price has arrived.
    Require(Find<QLineEdit>(window, "txtGross")->text() != "0.00", "the line is priced");
    return cost;
}

Cost Workstation::SaveAssessment()
{
    RehearseAssessment();
    // Made before the measurement, from the same lines that the rehearsal has just saved and
    // undone.
    const assessment::Assessment assessed = TwentyAssessedLines();
    return m_db.Measure(
        [&] { assessment::AssessmentPoster(m_program->Session()).Save(assessed, "1001", assessment::Finish::Print); });
}

Cost Workstation::SaveAssessmentBare()
{
    RehearseAssessment();
    // Nothing is drawn or printed on this side; it is the floor that the database alone sets for
    // the save.
    return Time([this] {
        m_db.File().Run("BEGIN IMMEDIATE");
        m_bare.Run();
        m_db.File().Run("COMMIT");
    });
}

void Workstation::RehearseAssessment()
{
    const db::Transaction undone(m_db);
    // Saves with the same ending as the measured side, so that the replay holds the same
    // statements.
    m_bare.Record([this] {
        assessment::AssessmentPoster(m_program->Session())
            .Save(TwentyAssessedLines(), "1001", assessment::Finish::Print);
    });
}

Cost Workstation::ListAssessments()
{
    return m_db.Measure([this] {
        const db::Rows found = assessment::StatusStore(m_program->Session()).LoadAssessmentStatus(LastName, false);
        // Saving assessments over and over does not change this count, because TwentyAssessedLines
        // are for a patient with another last name.
        Require(found.Count() == 1, "one assessment is listed");
    });
}

} // namespace bench
