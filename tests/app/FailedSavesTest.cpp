// Each save is made through the real windows while the database fails at its first request (or at the start of its
// transaction, where a failed validation is asked again), then at the next, and so on to the last one after the commit.
#include "assessment/frmCancellation.h"
#include "chart/frmFinal.h"
#include "patients/frmHBPS.h"
#include "receivables/frmListReceivable.h"
#include "receivables/frmReceivable.h"
#include "requests/ExamList.h"
#include "supplies/frmListPosted.h"
#include "supplies/frmPendingReturnedItems.h"
#include "supplies/frmRequestEntry.h"
#include "supplies/frmReturn.h"
#include "treatment_sheets/SheetTest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

using namespace test;
using testing::Contains;
using testing::Not;
using treatment_sheets::TurnTo;
using Answer = WindowTest::Answer;
using Tables = QMap<QString, QStringList>;

// Differences can leave this table out of a comparison, since a save marked LogsEveryAttempt may
// add to it even when the attempt fails.
constexpr char LogInTable[] = "HEMODIALYSIS..tbHemo_UserLogin";

// The running program on a fresh database, with a user who agrees to everything. One test needs many of these.
class Unit : public treatment_sheets::SheetTest
{
public:
    explicit Unit(int sheetVersion)
    {
        UseVersion(sheetVersion);
        // This handler meets the dialogs for which no ExpectDialog was set. It holds this pointer,
        // so a Unit has to stay where it was built.
        AnswerOtherDialogs([this](Driver& dialog) { Agree(dialog); });
    }

    using SheetTest::Enter;

    // The expectation is set before the command is pressed, because the window's whole life passes
    // inside that click: work runs in it, and OpenFor returns once the window is gone. The row is
    // picked first, for the command acts on the current patient.
    void OpenFor(const QString& idNum, const QString& command, const QString& window, const Answer& work)
    {
        Main().ClickRow("ListView1", idNum);
        ExpectDialog(window, work);
        Main().Click(command);
    }

    // Presses the button with a failure planned at that request; 0 plans none. A list is pressed by Enter on its
    // current row.
    void Attempt(Driver& window, const QString& button, int failingRequest)
    {
        // Messages and requests of the opening or of an earlier attempt are dropped, so that what
        // the tests read afterwards belongs to this press. Requests are counted from 1 again,
        // which is the numbering that FailAt and Describe share.
        m_messages.clear();
        Db().ForgetRequests();
        Db().FailAt(failingRequest);
        // The exam request cancellation names a grid, mshflexProcessed1, in place of a button. A
        // click would not start that save, so the list gets the focus and then Enter. Every other
        // name goes on to the plain click.
        if (window.Window().findChild<QAbstractItemView*>(button)) {
            window.FocusOn(button);
            return window.Press(Qt::Key_Return);
        }
        window.Click(button);
    }

    const QStringList& Messages() const { return m_messages; }

private:
    // A Unit is built as a local object inside the tests and is not run by the framework. TestBody
    // is pure virtual in testing::Test, so without this empty body no Unit could be created.
    void TestBody() override {}

    void Agree(Driver& dialog)
    {
        // Message boxes are known by their type, not by a name. The text is kept before Return
        // presses the default button, because the box is gone afterwards.
        if (const auto* box = qobject_cast<QMessageBox*>(&dialog.Window())) {
            m_messages << box->text();
            return dialog.Press(Qt::Key_Return);
        }
        // One validation window serves with and without a reason. Where the reason box is visible
        // the password is left with a Tab and the reason ends with Enter; otherwise Enter comes
        // straight after the password.
        if (dialog.Window().objectName() == "frmUserValidation")
            dialog.Type(dialog.IsVisible("txtReason") ? "1002\tnurse\tWrong patient\n" : "1002\tnurse\n");
        if (dialog.Window().objectName() == "frmTransaction_UserValidation") {
            dialog.Type("1001\nkidney\tWrong item posted");
            dialog.Click("cmdOK");
        }
        // Any other dialog is simply closed, so that a modal one cannot hold up the test. Both
        // validation windows pass here too, after their answers have been typed.
        dialog.Window().close();
    }

    // Texts of the message boxes met since the last Attempt began, in the order they came up. A
    // press made by Click alone adds to them without clearing.
    QStringList m_messages;
};

// One row describes one save in three steps: Open leads to the window and hands it to the work,
// Type fills it once, and Button is pressed as often as the test needs without typing again. The
// steps are plain function pointers, so the lambdas in the table cannot capture anything; what
// they need comes through the Unit.
struct Save
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // characters an identifier may have.
    const char* Name;
    // Has to run work before it returns. The work refers to local variables of the test, and the
    // results are read directly after Open.
    void (*Open)(Unit&, const Answer& work);
    void (*Type)(Driver&);
    const char* Button;
    int SheetVersion = 2;
    // True where a failed attempt may still leave a row in the log-in table. That table is then
    // left out when the contents are compared; a change in another table still fails the test.
    bool LogsEveryAttempt = false;
    // Failures are planned from the transaction's start on: one before it, in the validation, is met by a question
    // whose Yes asks again, and the second validation goes through.
    bool FailsFromTheTransaction = false;
    // A save of one statement, without a transaction: the text of that statement, which stands for the commit.
    const char* Writes = nullptr;
    bool ShowsTheSameAfter = false; // a re-print: what it writes is not on the screen, and it may be made again
};

// GoogleTest finds this by the argument's type, and PrintToStringParamName builds the test name
// from it. Without it the struct would be printed as raw bytes, which is no valid test name.
void PrintTo(const Save& save, std::ostream* out)
{
    *out << save.Name;
}

void OpenSheet(Unit& unit, const Answer& work)
{
    unit.Enter(work);
}

// Cash assessment of an out-patient.
void OpenAssessment(Unit& unit, const Answer& work)
{
    // The rate banner reads the clock of the moment, which is no part of a save.
    unit.Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isAssesmentMarkUp = 0");
    unit.OpenFor("302B", "cmdCash", "frmAssessmentEntry", work);
}

// A supply or medicine request for an in-patient of the intensive care unit.
void OpenRequestEntry(Unit& unit, supplies::RequestKind kind, const char* dialog, const Answer& work)
{
    // exec blocks until the dialog is hidden or closed, so the work has to be registered ahead of
    // it.
    unit.ExpectDialog(dialog, work);
    supplies::frmRequestEntry(nullptr, unit.Session(), kind, {.IdNum = "20002", .HospNum = "100005"}).exec();
}

// Receivable entry, with the patient of that admission picked in it.
void OpenReceivable(Unit& unit, const char* type, const char* name, const char* idNum, const Answer& work)
{
    // Two dialogs are nested here. The type is chosen first, then Enter after the name opens the
    // patient search, whose expectation must already be set; work gets the window once the patient
    // is filled in. Capturing unit and work by reference holds because everything runs inside the
    // click at the end.
    unit.ExpectDialog("frmPostReceivable", [&unit, &work, type, name, idNum](Driver& window) {
        window.Click(type);
        unit.ExpectDialog("frmARPatients", [idNum](Driver& search) { search.DoubleClickRow("grdTable", idNum); });
        window.Fill("txtPxName", QString(name) + "\n");
        work(window);
    });
    unit.Main().Click("lblReceivableEntry");
}

// The older receivable window, with Fajardo's visit picked in it.
void OpenOlderReceivable(Unit& unit, const Answer& work)
{
    // Same nesting as in OpenReceivable, but the window is built here and run by exec instead of
    // being opened from the main window.
    unit.ExpectDialog("frmReceivable", [&unit, &work](Driver& window) {
        unit.ExpectDialog("frmARPatients", [](Driver& search) { search.DoubleClickRow("grdTable", "201B"); });
        window.Fill("txtSname", "faja\n");
        work(window);
    });
    receivables::frmReceivable(nullptr, unit.Session()).exec();
}

// A return of two medicines of the in-patient of the intensive care unit, the second's quantity typed thus.
void OpenReturn(Unit& unit, const char* secondQuantity, const Answer& work)
{
    // Each round answers the list of issued items for one code and then types a quantity: 1 for
    // 7001, the given text for 7005. With "2\n" the second line is complete. With "" the editor
    // stays open and empty, which lets the Untaken test type its own 2 without Enter.
    unit.ExpectDialog("frmReturn", [&unit, &work, secondQuantity](Driver& window) {
        for (const char* code : {"7001", "7005"}) {
            unit.ExpectDialog("frmIssuedItems", [code](Driver& list) {
                list.ClickRow("grdDispWindow", code);
                list.Type("\n");
            });
            window.Type("\n");
            // Comparing with a QString compares the text; two char pointers would be compared by
            // address.
            window.Type(code == QString("7001") ? "1\n" : secondQuantity);
        }
        work(window);
    });
    supplies::frmReturn(nullptr, unit.Session(), supplies::RequestKind::Pharmacy,
                        {.IdNum = "20002", .HospNum = "100005"})
        .exec();
}

// The list of charges entered, with the line that shows this text picked.
void PickPostedLine(Driver& window, const char* cell)
{
    // The list has to be opened before a row can be picked. The cell's text finds the row, so it
    // must point to the intended line among the posted ones.
    window.Click("vkCommand1_3");
    window.ClickRow("mshflexList", cell);
}

// Each row runs through both FailedSave tests. No row states how many requests its save makes:
// Measure counts them, so a changed save needs no new number here. Designated initialisers must
// keep the order in which Save declares its fields.
const Save Saves[] = {
    {.Name = "NewRegistration",
     .Open =
         [](Unit& unit, const Answer& work) {
             // The expectations for the name search and for the registration form are set after
             // this press, because it is the click on lblEdit that leads through them.
             unit.Main().Click("cmdRegister");
             unit.ExpectDialog("frmMasterSearch", [](Driver& search) {
                 search.Type("ramos\nana\n\n ");
                 search.Click("vkCommand1_3");
             });
             unit.ExpectDialog("frmRegistration", work);
             unit.Main().Click("lblEdit");
         },
     .Type =
         [](Driver& form) {
             // One walk through the form, in which \n is Enter and \t is Tab. A field added,
             // removed or moved in the form's order shifts every value typed after it, so the text
             // has to be changed along with the form.
             form.Type("\n\ncruz\t\n12051988\nmanila\n1 rizal st.\nuno\n9910\nm\n102\n\tcook\n1\na@b.c\n09191234567\n"
                       "555\t2\nweak\t");
         },
     .Button = "vkCmdSave",
     .LogsEveryAttempt = true},
    {.Name = "EditedRegistration",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("302B", "lblEdit", "frmRegistration", work); },
     .Type = [](Driver& form) { form.Fill("txtChiefComplain", "cramps"); },
     .Button = "vkCmdSave",
     .LogsEveryAttempt = true},
    {.Name = "ChargeSlip",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("302B", "cmdPostCharge", "frmCharge", work); },
     .Type =
         [](Driver& window) {
             // Seven lines of different kinds go into one slip, each begun by its two-letter code,
             // for example lb and then 301. The save therefore passes through the writes for all
             // of them, and a failure at any must take back the others.
             window.Type("hd\n102\n\n\nkm\n7001\nbid\n\nlb\n301\n\n\nxr\n401\n\n\npa\n601\n\n\nmd\n101\n\n\n500\n"
                         "hp\nhd02\n\n\n");
         },
     .Button = "vkCommand1_5"},
    {.Name = "Cancellation",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("304B", "cmdPostCharge", "frmCharge", work); },
     // A package: its services and its stock go back with it.
     .Type = [](Driver& window) { PickPostedLine(window, "HD01"); },
     .Button = "vkcmdOption_1"},
    {.Name = "StockLineCancellation",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("20002", "cmdPostCharge", "frmCharge", work); },
     // Calcium tablets: what stands of them goes back to the shelf.
     .Type = [](Driver& window) { PickPostedLine(window, "125.00"); },
     .Button = "vkcmdOption_1"},
    {.Name = "ReceivableSlip",
     .Open = [](Unit& unit, const Answer& work) { OpenReceivable(unit, "optType_1", "igna", "19002", work); },
     .Type =
         [](Driver& window) {
             window.Fill("txtDoctorID", "102\n");
             window.Type("hd\n102\n\n\nkm\n7001\nbid\n\nlb\n301\n\n\nmd\n101\n\n\n500\nhp\nhd02\n\n\n");
         },
     .Button = "vkCommand1_5"},
    {.Name = "ReceivableCancellation",
     .Open = [](Unit& unit, const Answer& work) { OpenReceivable(unit, "optType_0", "abad", "304B", work); },
     .Type =
         [](Driver& window) {
             window.Click("vkCommand1_3");
             window.ClickRow("mshflexList", "HD01");
         },
     .Button = "vkcmdOption_1"},
    {.Name = "OlderReceivableSlip",
     .Open = OpenOlderReceivable,
     .Type = [](Driver& window) { window.Type("hd\n101\n\nku\n8001\n2\nmd\n101\n500\nhp\nhd02\n\n"); },
     .Button = "cmdPrint"},
    {.Name = "OlderReceivableCancellation",
     .Open =
         [](Unit& unit, const Answer& work) {
             // The first visit posts a line of item 8001, so that there is something to cancel.
             // This belongs to the opening: no failure is planned for it, and its rows are already
             // there when the test takes its snapshot.
             OpenOlderReceivable(unit, [](Driver& window) {
                 window.Type("ku\n8001\n2\n");
                 window.Click("cmdSave");
             });
             OpenOlderReceivable(unit, [&unit, &work](Driver& window) {
                 // The list opens from within the receivable window. Clicking cmdListCharges
                 // returns when the list is gone, and the outer window is closed after that so
                 // that its own exec ends too.
                 unit.ExpectDialog("frmListReceivable", work);
                 window.Click("cmdListCharges");
                 window.Window().close();
             });
         },
     .Type = [](Driver& list) { list.ClickRow("grdCharges", "8001"); },
     .Button = "cmdCancel"},
    {.Name = "OlderReceivableServiceCancellation",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmListReceivable", work);
             // Opens the list directly for a patient, without the receivable window in front of
             // it, so the charges must already be in the fresh database.
             receivables::ShowListReceivable(
                 nullptr, unit.Session(),
                 {.Patient = {.HospNum = "100004", .IdNum = "20001"}, .ChosenType = core::PatientType::In});
         },
     // The blood count: what stands of it is read in the charge record.
     .Type = [](Driver& list) { list.ClickRow("grdCharges", "301"); },
     .Button = "cmdCancel"},
    {.Name = "OlderReceivablePackageCancellation",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmListReceivable", work);
             receivables::ShowListReceivable(
                 nullptr, unit.Session(),
                 {.Patient = {.HospNum = "100007", .IdNum = "304B", .RoomID = "OPD", .RoomClassID = "A"},
                  .ChosenType = core::PatientType::Out});
         },
     // Abad's package line: its services and its stock go back with it.
     .Type = [](Driver& list) { list.ClickRow("grdCharges", "HD01"); },
     .Button = "cmdCancel"},
    {.Name = "Discharge",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("305B", "lblDischarge", "frmDischargeMenu", work); },
     .Type =
         [](Driver& window) {
             window.Choose("cmbResult", "Improved");
             window.Click("OptMDischarge1");
             window.Fill("txtRemarks", "Moves away");
         },
     .Button = "cmdOptions0"},
    {.Name = "DischargeNotice",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmHBPS", work);
             patients::frmHBPS(nullptr, unit.Session(), {"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out})
                 .exec();
         },
     .Type = [](Driver& window) { window.Fill("txtRemarks", "home by noon"); },
     .Button = "Command1_0"},
    {.Name = "PharmacyRequest",
     .Open = [](Unit& unit,
                const Answer& work) { OpenRequestEntry(unit, supplies::RequestKind::Pharmacy, "frmPHEntry", work); },
     .Type = [](Driver& window) { window.Type("7001\nbid\n\nfor tonight\n7003\nod\n\n\n"); },
     .Button = "vkCommand1"},
    {.Name = "TreatmentSheet",
     .Open = OpenSheet,
     .Type =
         [](Driver& sheet) {
             // A box and a grid row are filled, so that the save has to keep or drop both
             // together.
             sheet.Fill("txtHGB", "9.9");
             // A grid on a page that is not in front is hidden and cannot take the focus, so the
             // page is turned before the typing.
             TurnTo(sheet, "flxDialysis");
             sheet.FocusOn("flxDialysis");
             sheet.Type("08:00\n150/90\n");
         },
     .Button = "cmdSave"},
    {.Name = "Assessment",
     .Open = OpenAssessment,
     .Type =
         [](Driver& window) {
             window.Fill("txtDoctorID", "101\n");
             window.Type("xr\n401\n\n\nks\n202\n2\n\nmd\n102\n500\n\n\n");
             window.Fill("txtRemarks", "fasting");
         },
     .Button = "cmdSave"},
    {.Name = "AssessmentRevoke",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmAssessStatus", work);
             unit.Main().Click("mnuReportStatus");
         },
     .Type = [](Driver& window) { window.ClickRow("grdTable", "KS1204"); },
     .Button = "cmdRevoke"},
    {.Name = "RequestCancellation",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmCancelList", [](Driver& list) {
                 list.Fill("txtSearch", "villa\n");
                 list.Click("cmdSelect");
             });
             assessment::OpenCancellation(&unit.Main().Window(), unit.Session());
             // OpenCancellation returns with its window still open, so the work is not given to
             // ExpectDialog. The window is looked up among the main window's children, and one of
             // the same name that is not visible is passed over.
             for (QWidget* window : unit.Main().Window().findChildren<QWidget*>("frmCancellation")) {
                 if (window->isVisible()) {
                     Driver entry(*window);
                     work(entry);
                 }
             }
         },
     .Type = [](Driver&) {},
     .Button = "cmdSave"},
    {.Name = "AssessmentSavePrint",
     .Open = OpenAssessment,
     .Type =
         [](Driver& window) {
             window.Fill("txtDoctorID", "101\n");
             window.Type("lb\n301\n\n\nks\n202\n1\n\n");
         },
     .Button = "cmdSavePrint"},
    {.Name = "SupplyRequest",
     .Open =
         [](Unit& unit, const Answer& work) {
             OpenRequestEntry(unit, supplies::RequestKind::CentralSupply, "frmCSREntry", work);
         },
     .Type = [](Driver& window) { window.Type("8001\n3\nfor today\n8002\n2\n\n"); },
     .Button = "vkcmdSave"},
    {.Name = "CreditMemoReprint",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmListPosted", work);
             supplies::frmListPosted(nullptr, unit.Session(), supplies::RequestKind::Pharmacy, "20002").exec();
         },
     .Type = [](Driver& window) { window.ClickRow("flexMSHList", "Returned"); },
     .Button = "cmdPrint",
     .ShowsTheSameAfter = true},
    {.Name = "HemodialysisSheet",
     .Open = OpenSheet,
     .Type = [](Driver& sheet) { sheet.Fill("txtPreDialysis_39", "7"); },
     .Button = "cmdDialysis_2",
     .SheetVersion = 1},

    // The nurse's chart.
    {.Name = "VitalSigns",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("20001", "cmdResultEntry", "frmFinal", work); },
     .Type =
         [](Driver& chart) {
             chart.Choose("tabSSTab1", "Vita&L Signs");
             chart.Type("13085\n3675\n20\n88");
         },
     .Button = "cmdSaveVitalSign"},
    {.Name = "Profile",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("20001", "cmdResultEntry", "frmFinal", work); },
     .Type =
         [](Driver& chart) {
             chart.Choose("tabSSTab1", "Patient &ProFile");
             // Both buttons are hidden at this point and a hidden button cannot be clicked. The
             // save button is shown here as well, because Attempt presses it later.
             for (const char* hidden : {"cmdEDit", "cmdSaveprofile"})
                 chart.Find<QWidget>(hidden).show();
             // Editing is switched on before the marks and the text are changed.
             chart.Click("cmdEDit");
             chart.Click("chkPH_5");
             chart.Click("chkAllergy_0");
             chart.Fill("txtSkin", "warm and dry");
         },
     .Button = "cmdSaveprofile"},
    {.Name = "SummaryOfMedicines",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("20001", "cmdResultEntry", "frmFinal", work); },
     .Type =
         [](Driver& chart) {
             chart.Choose("tabSSTab1", "Summary Of Medicines");
             // The save button of this page is shown first, so that Attempt can press it.
             chart.Find<QWidget>("cmdSummary_1").show();
             chart.FocusOn("flxSummary");
             chart.Type("03/11/2025\n2 vials\n");
         },
     .Button = "cmdSummary_1"},
    {.Name = "Diet",
     .Open =
         [](Unit& unit, const Answer& work) {
             // The diet window is reached through the chart's own method, not through a button.
             // The cast to a reference throws if the window is not a frmFinal. The chart is hidden
             // once the diet window is done, which ends the outer dialog.
             unit.OpenFor("20001", "cmdResultEntry", "frmFinal", [&](Driver& chart) {
                 unit.ExpectDialog("frmPostDiet", work);
                 dynamic_cast<chart::frmFinal&>(chart.Window()).PostNewDiet();
                 chart.Window().hide();
             });
         },
     .Type =
         [](Driver& diet) {
             diet.Type("d03\n");
             diet.Fill("txtRemarks", "no rice");
         },
     .Button = "Command1_0"},

    // Returns of medicines and supplies.
    {.Name = "Return",
     .Open = [](Unit& unit, const Answer& work) { OpenReturn(unit, "2\n", work); },
     .Type = [](Driver&) {},
     .Button = "cmdPrintSave",
     .FailsFromTheTransaction = true},
    {.Name = "RevokedReturn",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.ExpectDialog("frmPendingReturnedItems", work);
             supplies::frmPendingReturnedItems(nullptr, unit.Session(), {.IdNum = " 20002"}).exec();
         },
     .Type = [](Driver& window) { window.ClickRow("grdPending", "PENDING"); },
     .Button = "cmdRevoke",
     .Writes = "tbPharmaCommunication SET"},

    // Exam requests from the chart: the orders with the laboratory's request form, which is one save with them.
    {.Name = "ExamRequests",
     .Open =
         [](Unit& unit, const Answer& work) {
             unit.Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET AllowPrintRequestForm = 1");
             unit.OpenFor("20001", "cmdResultEntry", "frmFinal", [&](Driver& chart) {
                 chart.Choose("tabSSTab1", "&Send Requests");
                 // Ticking an exam asks for its remarks, so the answer is registered anew before
                 // each tick. One exam comes from the laboratory list and one from the X-ray list,
                 // which puts both kinds of order into the same save.
                 for (const char* exam : {"Magnesium", "Chest pa"}) {
                     unit.ExpectDialog("frmRemarks", [](Driver& remarks) {
                         remarks.Click("Option1_1");
                         remarks.Fill("txtRemarks", "fasting");
                         remarks.Click("Command1");
                     });
                     const char* list = exam == QString("Magnesium") ? "lstListLaboratory" : "lstListXray";
                     // The item is found by the beginning of its text. first() needs at least one
                     // match, so both exams must be in the database's lists.
                     const auto items = chart.Find<requests::ExamList>(list).findItems(exam, Qt::MatchStartsWith);
                     items.first()->setCheckState(Qt::Checked);
                 }
                 work(chart);
             });
         },
     .Type = [](Driver&) {},
     .Button = "cmdSave"},
    {.Name = "ExamRequestCancellation",
     .Open = [](Unit& unit, const Answer& work) { unit.OpenFor("20003", "cmdResultEntry", "frmFinal", work); },
     .Type =
         [](Driver& chart) {
             chart.Choose("tabSSTab1", "Nurses Activity Request");
             // The row stays picked through all attempts, since Attempt presses Enter on whatever
             // row is current.
             chart.ClickRow("mshflexProcessed1", "CHEST PA");
         },
     .Button = "mshflexProcessed1"},
};

// Gives one text per row, its cells joined by bars. The pattern is not anchored, so mshflexList is
// found by "flex" and flxDialysis by "flx"; a grid whose name has none of these parts is not read.
QStringList GridRows(const Driver& window)
{
    QStringList rows;
    for (const QTableView* grid :
         window.Window().findChildren<QTableView*>(QRegularExpression("flex|flx|grdTable|grdPending|grdCharges"))) {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            rows << window.Row(grid->objectName(), row).join('|');
    }
    return rows;
}

// What every grid, box and mark of the window holds.
QStringList Shown(const Driver& window)
{
    QStringList texts = GridRows(window);
    for (const QWidget* control : window.Window().findChildren<QWidget*>()) {
        // findChildren also goes down into dialogs that have this window as their parent. Their
        // controls belong to another window and would make the texts differ although nothing typed
        // here has changed.
        if (control->window() != &window.Window())
            continue;
        if (const auto* box = qobject_cast<const QLineEdit*>(control))
            texts << box->text();
        if (const auto* note = qobject_cast<const QPlainTextEdit*>(control))
            texts << note->toPlainText();
        // A mark gives its name when it is set and nothing when it is not, so both setting and
        // clearing one change the list.
        if (const auto* mark = qobject_cast<const QAbstractButton*>(control); mark && mark->isChecked())
            texts << mark->objectName();
    }
    return texts;
}

// The names of the tables that differ, with a blank between them.
QString Differences(const Tables& one, const Tables& other, bool exceptLogIns)
{
    // Names are taken from both sides, so a table found in just one of them is compared too. Its
    // absent side reads as an empty list: a table without rows equals one that is not there. An
    // empty result means no difference, which is what the tests compare with.
    QStringList names = one.keys() + other.keys();
    names.removeDuplicates();
    names.removeIf([&](const QString& name) {
        return one[name] == other[name] || (exceptLogIns && name.compare(LogInTable, Qt::CaseInsensitive) == 0);
    });
    return names.join(' ');
}

// The message quotes the planned failure, or is the one fixed text about the hospital number,
// which does not quote it and so must match as a whole.
MATCHER(TellsOfTheFailure, "")
{
    return arg.contains(PlannedFailure) || arg == "Unable to assign a new hospnum";
}

// The save is measured once on a unit of its own, then repeated with failures on other units. A
// number from the measurement points to the same request later because every unit starts from the
// same data and gets the same typing; a step that varied between runs would break that.
class FailedSave : public testing::TestWithParam<Save>
{
protected:
    // A failed ASSERT in Measure is fatal, and GoogleTest then skips the test body, so no test
    // runs with a request count that was not established.
    void SetUp() override { Measure(); }

    // A save that nothing disturbs shows what is to be written, and by how many requests.
    void Measure()
    {
        Unit unit(GetParam().SheetVersion);
        const Tables before = unit.Db().Contents();
        Work(unit, [&](Driver& window) {
            unit.Attempt(window, GetParam().Button, 0);
            // The contents are read directly after the press, before the window is hidden.
            m_saved = unit.Db().Contents();
            // While the window is open the requests so far are those of the save. Taken later,
            // they would also count what the opener asks for once the window goes away.
            if (window.IsOpen())
                m_requests = unit.Db().Requests();
        });
        if (m_requests.empty())
            m_requests = unit.Db().Requests(); // the window has closed, and its opener has reloaded a list
        const auto commit =
            GetParam().Writes
                ? std::ranges::find_if(
                      m_requests, [](const db::Request& request) { return request.Text.contains(GetParam().Writes); })
                : std::ranges::find(m_requests, db::Request::Kind::Commit, &db::Request::What);
        // Without a commit, or without the statement named in Writes, the save did not go through;
        // the messages shown meanwhile tell why.
        ASSERT_NE(commit, m_requests.end()) << unit.Messages().join('\n');
        ASSERT_NE(Differences(before, m_saved, true), "");
        // Positions count from 0 and requests from 1: a commit at position 6 is request 7.
        m_commit = static_cast<int>(commit - m_requests.begin()) + 1;
        // If no transaction was begun, the search ends behind the last request and gives a number
        // above m_commit, which the last assertion then reports.
        if (GetParam().FailsFromTheTransaction)
            m_first = static_cast<int>(std::ranges::find(m_requests, db::Request::Kind::Begin, &db::Request::What) -
                                       m_requests.begin()) +
                      1;
        // At least one request has to come before the commit, so that the first test also tries a
        // failure ahead of it.
        ASSERT_LT(m_first, m_commit);
    }

    // Opens, types and saves in the order that all units share. A window still open afterwards is
    // hidden, not closed: that ends a dialog's exec without sending a close event that the window
    // might answer with a question.
    static void Work(Unit& unit, const Answer& save)
    {
        GetParam().Open(unit, [&](Driver& window) {
            GetParam().Type(window);
            save(window);
            if (window.IsOpen())
                window.Window().hide();
        });
    }

    // Takes the number that FailAt takes, so request 3 reads m_requests[2]. It must lie between 1
    // and the number of requests, which both loops keep to.
    std::string Describe(int request) const
    {
        return QString("request %1 of %2: %3")
            .arg(request)
            .arg(m_requests.size())
            .arg(m_requests[request - 1].Text)
            .toStdString();
    }

    // Every table as the undisturbed save leaves it; both tests compare their end result with
    // this.
    Tables m_saved;
    std::vector<db::Request> m_requests;
    int m_commit = 0;
    int m_first = 1;
};

// All attempts share one window and nothing is typed again. With m_first 1 and the commit at 7
// there are seven failing presses, the seventh at the commit itself, and then one that succeeds.
TEST_P(FailedSave, UpToTheCommitItChangesNothingAndTheRetryWritesOnce)
{
    const Save& save = GetParam();
    Unit unit(save.SheetVersion);
    Work(unit, [&](Driver& window) {
        // Taken inside the work, so whatever Open wrote, such as a changed setting or a slip
        // posted beforehand, counts as already there.
        const Tables before = unit.Db().Contents();
        const QStringList typed = Shown(window);
        for (int request = m_first; request <= m_commit; ++request) {
            SCOPED_TRACE(Describe(request));
            unit.Attempt(window, save.Button, request);
            // A failed ASSERT leaves just this lambda. Work goes on to hide the window, so the
            // dialog's exec still returns.
            ASSERT_EQ(Differences(before, unit.Db().Contents(), save.LogsEveryAttempt), "");
            ASSERT_THAT(unit.Messages(), Contains(TellsOfTheFailure()));
            ASSERT_THAT(unit.Messages(), Not(Contains(HasText("Successfully"))));
            ASSERT_TRUE(window.IsOpen());
            // Grid rows, boxes and marks must be as they were typed, or the next press would save
            // something else.
            ASSERT_EQ(Shown(window), typed);
        }
        // The press without a failure must give the same contents as a save that was never
        // disturbed. A row left by a failed attempt, or one written twice, shows up as a differing
        // table.
        unit.Attempt(window, save.Button, 0);
        EXPECT_EQ(Differences(m_saved, unit.Db().Contents(), save.LogsEveryAttempt), "");
    });
}

TEST_P(FailedSave, AfterTheCommitItLeavesNothingToBeSavedAgain)
{
    const Save& save = GetParam();
    // Each request after the commit gets a fresh unit, because the save has already been written
    // when the failure comes. With 10 requests and the commit at 7, these are 8, 9 and 10; with
    // the commit last, the loop has nothing to do. cmp_less_equal compares the int with the
    // unsigned size without converting the sign.
    for (int request = m_commit + 1; std::cmp_less_equal(request, m_requests.size()) && !HasFailure(); ++request) {
        SCOPED_TRACE(Describe(request));
        Unit unit(save.SheetVersion);
        Work(unit, [&](Driver& window) {
            const QStringList lines = GridRows(window);
            unit.Attempt(window, save.Button, request);
            // A window that has closed itself offers nothing to press again; the messages and the
            // contents are still checked below.
            if (!window.IsOpen())
                return;
            if (save.ShowsTheSameAfter)
                return; // and may be printed again at will
            EXPECT_NE(GridRows(window), lines) << "the saved work is still on the screen";
            // A second press is made where the window allows one. It must not write the work
            // again, which the comparison with m_saved would show. Click is used here because
            // Attempt would clear the messages of the first press.
            if (window.IsVisible(save.Button) && window.IsEnabled(save.Button))
                window.Click(save.Button);
        });
        EXPECT_THAT(unit.Messages(), Contains(TellsOfTheFailure()));
        EXPECT_THAT(unit.Messages(), Not(Contains(HasText("not successfully"))));
        // Log-ins are left out for every save here, since the second press may bring a further
        // validation.
        EXPECT_EQ(Differences(m_saved, unit.Db().Contents(), true), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Every, FailedSave, testing::ValuesIn(Saves), testing::PrintToStringParamName());

// A value still in a grid's editor when the save is pressed is taken as Enter takes it, and saved.
struct UntakenValue
{
    // Names the test, as in Save.
    const char* Name;
    void (*Open)(Unit&, const Answer& work);
    const char* Typed; // the last value without its Enter
    const char* Button;
    const char* Procedure; // that writes it
    // Expected as one whole argument of the call, in the form the procedure receives it: the older
    // receivable slip passes 500.00 for a typed 500. For the return it is the code of the line
    // whose quantity was left in the editor.
    const char* Written;
};

void PrintTo(const UntakenValue& row, std::ostream* out)
{
    *out << row.Name;
}

class Untaken : public testing::TestWithParam<UntakenValue>
{
};

// These rows are initialised by position, so their values must follow the order of the fields.
const UntakenValue UntakenValues[] = {
    {"ChargeSlip", [](Unit& unit, const Answer& work) { unit.OpenFor("302B", "cmdPostCharge", "frmCharge", work); },
     "md\n101\n\n\n500", "vkCommand1_0", "spKidney_Append_Charging", "500"},
    {"ReceivableSlip",
     [](Unit& unit, const Answer& work) {
         OpenReceivable(unit, "optType_1", "igna", "19002", [&work](Driver& window) {
             window.Fill("txtDoctorID", "102\n");
             work(window);
         });
     },
     "md\n101\n\n\n500", "vkCommand1_0", "spKidney_Append_Charging", "500"},
    {"OlderReceivableSlip", OpenOlderReceivable, "md\n101\n500", "cmdSave", "spKidney_Append_Charging", "500.00"},
    {"Assessment",
     [](Unit& unit, const Answer& work) {
         OpenAssessment(unit, [&work](Driver& window) {
             window.Fill("txtDoctorID", "101\n");
             work(window);
         });
     },
     "md\n102\n500", "cmdSave", "spPatient_data_Assessment", "500"},
    {"SupplyRequest",
     [](Unit& unit, const Answer& work) {
         OpenRequestEntry(unit, supplies::RequestKind::CentralSupply, "frmCSREntry", work);
     },
     "8001\n3", "vkcmdSave", "spKidney_AppendKidneyLogBook", "3"},
    {"PharmacyRequest",
     [](Unit& unit, const Answer& work) {
         OpenRequestEntry(unit, supplies::RequestKind::Pharmacy, "frmPHEntry", work);
     },
     "7001\nbid\n5", "vkCommand1", "spKidney_AppendKidneyLogBook", "5"},
    {"Return", [](Unit& unit, const Answer& work) { OpenReturn(unit, "", work); }, "2", "cmdPrintSave",
     "sp_Nurse_Save_CreditMemo_CommunicationFile", "7005"},
};

TEST_P(Untaken, ValueInTheEditorIsSavedAsEnterTakesIt)
{
    const UntakenValue& row = GetParam();
    Unit unit(2);
    row.Open(unit, [&](Driver& window) {
        // Typed without a closing Enter, so the grid's editor is still open when the button is
        // pressed.
        window.Type(row.Typed);
        unit.Attempt(window, row.Button, 0);
        // The window is closed here by its own close event, unlike in Work; a question it may
        // raise is answered by Agree.
        if (window.IsOpen())
            window.Window().close();
    });
    QStringList written;
    for (const QStringList& call : unit.Db().CallsOf(row.Procedure))
        written << call.join('|');
    // The bars make the value match a whole argument: "|500|" is found in "101|500|2" but not in
    // "101|1500|2". The argument must therefore be neither the first nor the last of its call.
    EXPECT_THAT(written, Contains(HasText(QString("|") + row.Written + "|")))
        << unit.Messages().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, Untaken, testing::ValuesIn(UntakenValues), testing::PrintToStringParamName());

} // namespace
