// Text that means something to SQL, to a pattern, to HTML or to a template is pasted into every box.
#include "app/Windows.h"
#include "assessment/frmAssessStatus.h"
#include "assessment/frmAssessmentEntry.h"
#include "assessment/frmCancellation.h"
#include "base/Text.h"
#include "chart/frmFinal.h"
#include "chart/frmPostDiet.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/frmUserValidation.h"
#include "packages/frmSpecimenEntry.h"
#include "patients/StatementOfAccount.h"
#include "patients/frmClearPatient.h"
#include "patients/frmHBPS.h"
#include "patients/frmRegisteredOPD.h"
#include "receivables/frmReceivable.h"
#include "receivables/frmReceivableEntry.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmMessage.h"
#include "reports/frmLedger.h"
#include "requests/SendRequestsPage.h"
#include "results/RadiologyReport.h"
#include "results/frmResults.h"
#include "supplies/frmListPosted.h"
#include "supplies/frmRequestEntry.h"
#include "supplies/frmReturn.h"
#include "support/IdleNavigator.h"
#include "support/Reports.h"
#include "treatment_sheets/SheetTest.h"
#include "treatment_sheets/Wiring.h"
#include "treatment_sheets/frmBuildMachine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

using namespace test;
using testing::IsEmpty;
using treatment_sheets::TurnTo;

// Runs each test once for each sample text, pasting it into the boxes of a window and following it
// to the database, back to the screen and onto paper. There are two kinds of test. Those that save
// compare what a box accepted, as PasteInto returns it, with what is stored, shown again or
// printed. Those that only search sweep the boxes with TryEveryBox, let TryEveryDialog deal with
// whatever opens, and compare snapshots of the database from before and after. Expected dialogs
// and reports must be queued before the action that opens them, because their callbacks run during
// that action.
struct Sample
{
    const char* Name;
    QString Text;
};

// GoogleTest prints a parameter through this overload, and the suite takes its test names from the
// same output. A name must therefore be unique and made of letters, digits or underscores; the
// text itself could not serve.
void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.Name;
}

// Each has an Ñ early enough to fit any box, by which it is counted on a page.
const Sample Samples[] = {{"Sql", "Ñ'; DROP TABLE TBMASTER; -- \"100%\" _ [ ? \\ %1"},
                          {"Markup", "<B>Ñ</B> &AMP; {{X}} </TD></TABLE> <!-- <IMG SRC=X>"},
                          {"Long", QString("Ñ").leftJustified(4999, 'W') + QString(" PEÑA").repeated(1000) + '.'}};

const core::Patient Pena{"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out};
const core::ChartPatient Magsino{
    .IdNum = "20003", .HospNum = "100006", .Name = "MAGSINO, TERESITA", .RoomID = "301", .RoomClassID = "C"};

// Line wraps and column breaks on a page fall anywhere in a long text, so texts are compared with
// all white space taken out. The argument is a copy because remove() changes the string in place.
QString Squeezed(QString text)
{
    return text.remove(QRegularExpression("\\s"));
}

class HostileText : public treatment_sheets::SheetTest, public testing::WithParamInterface<Sample>
{
protected:
    using Accepted = QMap<QString, QString>; // by the box's name

    static QString Text() { return GetParam().Text; }

    // A box may take only the start of the text.
    Accepted PasteInto(Driver& window, const QStringList& boxes)
    {
        // Holds what each box really took, which later checks must use instead of the sample: a
        // box limited to five letters keeps "Ñ'; D" of the Sql sample, and that is all that can
        // come back from it.
        Accepted accepted;
        for (const QString& box : boxes) {
            // A box on another tab page has to be brought to the front first, and one that the
            // form keeps disabled is enabled by force, so that every box in the list is tested.
            TurnTo(window, box);
            window.Find(box).setEnabled(true);
            window.Paste(box, Text());
            accepted[box] = window.Text(box);
            // The comparison minds case, but the samples hold no small letters, so a box that
            // turns its text into capitals passes as well.
            EXPECT_TRUE(accepted[box].contains(u'Ñ') && Text().startsWith(accepted[box])) << box;
        }
        return accepted;
    }

    static void ExpectShown(const Driver& window, const Accepted& accepted, const QStringList& keptWithGraves = {})
    {
        for (const auto& [box, text] : accepted.asKeyValueRange()) {
            // Some texts are stored with their quotes turned to graves. The caller names those
            // boxes, and the expected text gets the same change.
            const QString expected = keptWithGraves.contains(box) ? base::QuotesToGraves(text) : text;
            // Compares inside EXPECT_TRUE and prints 60 letters at most, since EXPECT_EQ would
            // write out both texts in full, up to 10,000 letters each. Spaces at the ends are left
            // out of the comparison.
            EXPECT_TRUE(window.Text(box).trimmed() == expected.trimmed()) << box << ": " << window.Text(box).left(60);
        }
    }

    // Gives what the first cell has accepted.
    static QString PasteIntoGrid(Driver& sheet, const QString& grid)
    {
        TurnTo(sheet, grid);
        sheet.ClickCell(grid, 0, 0);
        // F2 opens the cell's editor, the paste goes into that editor, and Enter puts its text
        // into the grid. Before Enter the row would not yet hold it.
        sheet.Press(Qt::Key_F2);
        QApplication::clipboard()->setText(Text());
        sheet.Press(Qt::Key_V, Qt::ControlModifier);
        sheet.Type("\n");
        const QString cell = sheet.Row(grid, 0).value(0);
        EXPECT_TRUE(cell.contains(u'Ñ') && Text().startsWith(cell)) << grid;
        return cell;
    }

    // A long text runs over pages, so what can be asked of it is that no letter is missing.
    void ExpectPrinted(const QString& caption, const QStringList& texts)
    {
        // The check runs when the report opens, after this function has returned, so the lambda
        // has to hold its own copies of the caption and the texts.
        ExpectReport(*this, caption, [=](QString page) {
            // Turns graves back to quotes, so that one check serves texts stored either way. The
            // samples hold no graves of their own that this could hide.
            page = Squeezed(page).replace('`', '\'');
            // At least as many, not exactly as many, because a name on the page may bring its own
            // Ñ. The whole Long sample has 1,001 of them: one at the start and one in each of the
            // thousand repeats.
            EXPECT_GE(page.count(u'Ñ'), texts.join("").count(u'Ñ')) << caption;
            for (const QString& text : texts) {
                const QString start = Squeezed(text.left(60));
                // A text that stands in several boxes must be printed as many times. With the Long
                // sample each start is an Ñ and 59 letters W, so one copy cannot be counted twice.
                EXPECT_GE(page.count(start), texts.count(text)) << caption << ": " << start;
            }
        });
    }

    // Pastes into each box that takes text, and presses Enter there.
    void TryEveryBox(Driver& window)
    {
        const auto boxes = window.Window().findChildren<QLineEdit*>(QRegularExpression("^txt"));
        // Enter in one box may close the window or delete other boxes. A QPointer turns null when
        // its widget goes, where the plain pointers from findChildren would be left dangling.
        for (const auto& box : QList<QPointer<QLineEdit>>(boxes.begin(), boxes.end())) {
            // The order matters: the window must still be open and the box still exist before the
            // box is asked anything. The window comparison passes over boxes of child dialogs,
            // which have their own turn when they open.
            if (window.IsOpen() && box && box->window() == &window.Window() && box->isVisible() && box->isEnabled() &&
                !box->isReadOnly()) {
                // Boxes that are hidden, disabled or read-only are passed over in silence, so the
                // names of those really tried are kept, as "frmMain.txtSearch0", for the tests to
                // check at the end.
                m_tried << window.Window().objectName() + '.' + box->objectName();
                window.Paste(box->objectName(), Text());
                window.Type("\n");
            }
        }
    }

    // Any refusal will do, but no failure. A look-up that opens gets the same text, and is then given up.
    void TryEveryDialog()
    {
        // Takes the dialogs that a test has not announced. It must be set before the first box is
        // tried, since the first Enter may already open one.
        AnswerOtherDialogs([this](Driver& dialog) {
            if (const auto* box = qobject_cast<QMessageBox*>(&dialog.Window())) {
                // Refusals and questions are accepted and answered with their default button; a
                // box titled "Error" means that something failed underneath.
                EXPECT_NE(box->windowTitle(), "Error") << box->text().left(200);
                return dialog.Press(Qt::Key_Return);
            }
            TryEveryBox(dialog);
            // Hiding a dialog ends its exec() as a rejection and sends no close event, so no
            // question about an abandoned entry comes up.
            dialog.Window().hide();
        });
    }

    // Begins a new line of the entry grid with each run of keys, and tries every box that each run brings up.
    void TryEveryLine(Driver& window, const QString& grid, int codeColumn, std::initializer_list<const char*> lines)
    {
        for (const char* keys : lines) {
            window.FocusOn(grid);
            // Escape drops whatever the previous run left in the line's editor. Without it the
            // next keys would be typed onto the end of that text.
            window.Press(Qt::Key_Escape);
            window.ClickCell(grid, window.RowCount(grid) - 1, codeColumn);
            // The keys decide how far the entry gets: none leaves the cursor at the code column,
            // "lb\n" goes on to the item, and "lb\n301\n\n" goes past the item to what follows it.
            window.Type(keys);
            TryEveryBox(window);
        }
    }

    QStringList m_tried;
    test::IdleNavigator m_navigator; // for the chart's pages
};

TEST_P(HostileText, InASearchOrACodeBoxBreaksNothingAndWritesNothing)
{
    UseVersion(2);
    Driver& main = Main();
    // Taken before the first paste, so that the comparison at the end covers the whole sweep and
    // all of its windows.
    auto before = Db().Contents();
    TryEveryDialog();

    main.ClickRow("ListView1", "302B");
    ExpectDialog("frmRegistration", [&](Driver& form) {
        TryEveryBox(form);
        // The boxes of a page that is not in front are not visible and were passed over, so the
        // form is swept again after turning to this one.
        TurnTo(form, "txtPHICID");
        TryEveryBox(form);
        form.Window().hide();
    });
    main.Click("lblEdit");
    ExpectDialog("frmCharge", [&](Driver& window) {
        for (const char* keys : {"", "lb\n", "km\n", "md\n", "km\n7001\n", "lb\n301\n\n"}) {
            window.FocusOn("mshflexEntry");
            window.Press(Qt::Key_Escape);
            window.Find<QAction>("Command1_1").trigger();
            window.ClickCell("mshflexEntry", window.RowCount("mshflexEntry") - 1, 0);
            window.Type(keys);
            TryEveryBox(window);
        }
        window.Window().hide();
    });
    main.Click("cmdPostCharge");
    // The receivable's name box searches by what it holds.
    ExpectDialog("frmPostReceivable", [&](Driver& window) {
        window.Click("optType_0");
        TryEveryBox(window);
        window.Window().hide();
    });
    main.Click("lblReceivableEntry");
    // So does the older receivable window's last-name box.
    ExpectDialog("frmReceivable", [&](Driver& window) {
        TryEveryBox(window);
        window.Window().hide();
    });
    receivables::frmReceivable(&main.Window(), Session()).exec();
    // And the searches of the receivable entry list, a page of the main window.
    auto* receivableEntry = new receivables::frmReceivableEntry(Session(), dynamic_cast<core::frmMain&>(main.Window()));
    dynamic_cast<core::frmMain&>(main.Window()).ShowChild(receivableEntry);
    TryEveryBox(main);
    main.Click("cmdClose");
    for (const char* item : {"mnuUserSetting", "mnuUserLogs"}) {
        // The gate gets the sample first and then the right password, because the windows behind
        // it have boxes too. Those windows are swept by the handler for unannounced dialogs.
        ExpectDialog("frmDeletePassword", [&](Driver& gate) {
            TryEveryBox(gate);
            gate.Fill("txtPassword", "super\n");
        });
        main.Click(item);
    }
    InEntryList([&](Driver& list) {
        list.Paste("txtSearch", Text());
        Search(list, "optType_1");
        EXPECT_EQ(list.RowCount("MSHKidneyPatient"), 0);
        list.Click("cmdExit_0");
    });
    for (const char* item : {"mnuPrevious", "mnuResultInquiry", "mnuChange"})
        main.Click(item);
    TryEveryBox(main);
    EXPECT_EQ(main.RowCount("ListView1"), 0);
    main.Click("cmdRegister");
    TryEveryBox(main);
    ExpectDialog("frmMasterSearch", [&](Driver& search) {
        PasteInto(search, {"txtName0", "txtName1", "txtName2"});
        search.Click("Option1_0");
        // Shows that the search really reached the database with the sample in it, and was not
        // turned away beforehand as incomplete.
        EXPECT_THAT(Db().CallsOf("sp_Adm_MasterPatientSearch"), testing::Not(IsEmpty()));
        TryEveryBox(search);
        search.Window().hide();
    });
    main.Click("lblEdit");
    patients::PickRegisteredOutpatient(nullptr, patients::clsOutpatientSearch(Db()), Text());
    packages::PickSpecimen(nullptr, Db(), "304");
    // The handler gives up each of these dialogs, so the validations and the sign-in have to
    // answer false whatever was pasted into them.
    EXPECT_FALSE(core::ValidateTransaction(nullptr, Session(), core::Reason::Required));
    EXPECT_FALSE(Session().AskSignIn(nullptr));
    EXPECT_FALSE(core::ValidateUser(nullptr, Session()));

    auto after = Db().Contents();
    // Tables whose names end in UserLogin are taken out of both snapshots, so changes there do not
    // count. All other tables must be equal.
    for (auto* tables : {&before, &after})
        tables->removeIf([](const auto& table) { return table.key().endsWith("UserLogin", Qt::CaseInsensitive); });
    EXPECT_TRUE(after == before);
    // Without this the test could pass having tried nothing, as a box that never became visible
    // raises no failure. The list covers the main window, the look-ups, and the windows behind
    // menus and gates.
    EXPECT_THAT(m_tried, testing::IsSupersetOf({"frmMain.txtSearch0", "frmCodeSearch.txtSearch", "frmCharge.txtEntry",
                                                "frmUserSearching.txtSearchName", "frmTrails.txtUserID",
                                                "frmPostReceivable.txtPxName", "frmARPatients.txtSearch",
                                                "frmReceivable.txtSname", "frmMain.txtSearchbyIdnum"}));
}

TEST_P(HostileText, InARegistrationComesBackOnScreenAndOnPaper)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    Accepted accepted;
    ExpectDialog("frmRegistration", [&](Driver& form) {
        accepted = PasteInto(form, {"txtLastName", "txtFirstName", "txtMiddleName", "txtBirthPlace", "txtHouseStreet",
                                    "txtBarangay", "txtOccupation", "txtEmail", "txtTelNum", "txtPWDID", "txtPHICID",
                                    "txtChiefComplain", "txtHistory", "txtPE", "txtDiagnosis", "txtMedication"});
        ExpectMessageWith("Is the TIME, correct?", QMessageBox::Yes);
        ExpectValidation();
        ExpectMessageWith("Successfully registered");
        form.Click("vkCmdSave");
    });
    main.Click("lblEdit");

    const QString lastName = accepted["txtLastName"];
    // The stored name is used as the search term, so the text goes through both the saving and the
    // searching statement, and the search has to find this one patient.
    main.Paste("txtSearch0", lastName);
    main.Type("\n");
    ASSERT_EQ(main.Column("ListView1", "Admission #"), QStringList{"302B"});
    main.ClickRow("ListView1", "302B");
    EXPECT_THAT(main.Text("txtPatName"), HasText(lastName));
    ExpectDialog("frmRegistration", [&](Driver& form) {
        ExpectShown(form, accepted);
        form.Click("vkCmdClose");
    });
    main.Click("lblEdit");
    // Printed after the form was saved and read again, so the page shows the stored texts; every
    // one of them is looked for.
    ExpectPrinted("Print DataSheet", accepted.values());
    main.Click("cmdDatasheet");

    ExpectDialog("frmCharge", [&](Driver& window) {
        window.Type("lb\n301\n\n\n");
        ExpectValidation();
        ExpectPrinted("Print ChargeSlip", {lastName});
        window.Click("vkCommand1_5");

        window.ClickRow("mshflexList", "301");
        ExpectMessageWith("Cancel this Charge?", QMessageBox::Yes);
        ExpectDialog("frmUserValidation", [&](Driver& dialog) {
            dialog.Type("1001\tkidney");
            // The user and password are typed first, then the sample goes into the reason, and
            // Enter confirms the dialog with it.
            PasteInto(dialog, {"txtReason"});
            dialog.Type("\n");
        });
        window.Click("vkcmdOption_1");
        window.Window().close();
    });
    main.Click("cmdPostCharge");
    // Compares with the whole sample, not with what the box took, so neither the box nor the
    // column may cut a reason of 10,000 letters.
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbKidneyCharges WHERE Reason = ?", {Text()}), 1);
    EXPECT_THAT(AuditTrail(), testing::Contains(HasText("Save Charges for Patient: " + lastName)));
}

TEST_P(HostileText, AsAPatientsNameFitsEveryWindowAndPage)
{
    // The two short samples fit whole within 200 letters. The Long one becomes an Ñ followed by
    // 199 letters W, a single word that gives no place to wrap.
    const QString name = Text().left(200);
    // There is no WHERE, so whichever patient a window below opens has the sample as last name and
    // first name.
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = ?, FirstName = ?", {name, name});
    Driver& main = Start();
    AnswerOtherDialogs([](Driver& dialog) { dialog.Window().hide(); }); // a driver checks the size of its window
    main.ClickRow("ListView1", "305B");
    for (const char* command : {"lblDischarge", "mnuCF4", "mnuDischargeNotice"})
        main.Click(command);
    main.ClickRow("ListView1", "302B");
    for (const char* command : {"lblRevoke", "cmdPostCharge"})
        main.Click(command);
    patients::frmHBPS(nullptr, Session(), Session().BoxPatient()).exec();
    patients::frmClearPatient(nullptr, Session(), "305B").exec();
    ExpectDialog("frmPostReceivable", [&](Driver& window) {
        window.Click("optType_0");
        ExpectDialog("frmARPatients", [](Driver& search) { search.DoubleClickRow("grdTable", "302B"); });
        window.Fill("txtPxName", "100002\n");
        EXPECT_TRUE(window.Text("txtPxName").startsWith(name + "," + name)) << window.Text("txtPxName").left(60);
        window.Window().hide();
    });
    main.Click("lblReceivableEntry");
    registration::ShowDeceasedNotice(nullptr, {name, name});
    ExpectDialog("frmBalanceCheck", [&](Driver& dialog) {
        ExpectPrinted("Balance Check Report", {name});
        dialog.Click("Command3");
        dialog.Click("Command2");
    });
    registration::AllowDespiteBalance(nullptr, Session(), "100014");
    ExpectPrinted("Patient Ledger", {name});
    core::ShowReport(nullptr, Session(), patients::LedgerByDepartment(Session(), {"100014", "201B"}));
    ExpectPrinted("Radiology Test", {name});
    core::ShowReport(nullptr, Session(),
                     results::RadiologyResultReport({.DeptCode = "CT", .TransNo = "C0233", .IdNum = "20001"}));
    // Two copies, the last name and the first, in one box: the main window shows the name uncut.
    EXPECT_EQ(Driver(main.Window()).Text("txtPatName").count(name), 2);
}

TEST_P(HostileText, InADischargeOrAMachineNameIsStoredWhole)
{
    Driver& main = Start();
    Accepted accepted;
    ExpectDialog("frmHBPS", [&](Driver& order) {
        accepted = PasteInto(order, {"txtMedDiagnosis", "txtOperation", "txtMedicalFees", "txtRemarks"});
        ExpectValidation();
        order.Click("Command1_0");
    });
    patients::frmHBPS(nullptr, Session(), Pena).exec();
    // A second window is opened on the same patient, so that the texts checked are read from the
    // database and not left over in the first one.
    patients::frmHBPS order(nullptr, Session(), Pena);
    ExpectShown(Driver(order), accepted);
    order.hide();

    ExpectDialog("frmClearPatient", [&](Driver& clearance) {
        accepted = PasteInto(clearance, {"txtClearRemarks"});
        ExpectValidation();
        ExpectMessageWith("has been cleared");
        clearance.Click("cmdSave");
    });
    patients::frmClearPatient(nullptr, Session(), "305B").exec();
    patients::frmClearPatient clearance(nullptr, Session(), "305B");
    // The clearance remarks are stored with graves for quotes, unlike the order's texts above, so
    // this box is named as an exception.
    ExpectShown(Driver(clearance), accepted, {"txtClearRemarks"});
    clearance.hide();

    main.ClickRow("ListView1", "305B");
    ExpectDialog("frmDischargeMenu", [&](Driver& window) {
        PasteInto(window, {"txtRemarks"});
        ExpectMessageWith("about to be discharged", QMessageBox::Yes);
        ExpectValidation();
        ExpectMessageWith("Successfully Discharged");
        window.Click("cmdOptions0");
    });
    main.Click("lblDischarge");
    // The filter keeps the rows that contain the sample whole, with graves for its quotes. Exactly
    // one must, so the remarks went uncut to the discharged patient and to nobody else.
    EXPECT_THAT(Db().Contents().value("HEMODIALYSIS..tbHemoMaster").filter(base::QuotesToGraves(Text())).size(), 1);

    treatment_sheets::frmBuildMachine machines(nullptr, Db());
    Driver list(machines);
    list.Click("cmdAdd");
    PasteInto(list, {"txtDescription"});
    ExpectMessageWith("successfully save");
    list.Click("cmdSave");
    EXPECT_TRUE(list.Column("MSHFlexGrid1", "Description").contains(Text()));
    // The search is only run here, with no result asserted; a failure would show as an unexpected
    // box.
    PasteInto(list, {"txtSearch"});
    list.Type("\n");
}

TEST_P(HostileText, InTheChartIsStoredWholeAndComesBack)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "20001");
    ExpectDialog("frmFinal", [&](Driver& chart) {
        const Accepted rates = PasteInto(chart, {"txtRespiratoryrate", "txtPulserate"});
        chart.FocusOn("mskBloodP");
        chart.Type("13085\n3675");
        chart.Click("cmdSaveVitalSign");
        // Columns 3 and 4 of the processed signs hold the two rates, compared with what their
        // boxes accepted.
        EXPECT_EQ(chart.Row("mshflexProcessed_3", 2).mid(3, 2),
                  QStringList({rates["txtRespiratoryrate"], rates["txtPulserate"]}));

        TurnTo(chart, "txtSkin");
        // These two buttons are made visible by the test itself, as the chart does not show them
        // at this point and the profile is edited and saved through them.
        for (const char* hidden : {"cmdEDit", "cmdSaveprofile"})
            chart.Find<QWidget>(hidden).show();
        chart.Click("cmdEDit");
        const Accepted profile =
            PasteInto(chart, {"txtBriefHistory", "txtSkin", "txtHeadNeck", "txtThorax", "txtAbdomen", "txtExtremeties",
                              "txtLympNodes", "txtGenitalia", "txtRectal", "txtNeurological", "txtAllergyOthers"});
        ExpectMessageWith("successfully save");
        chart.Click("cmdSaveprofile");
        // The page is left and entered again before the check, so the profile has to survive the
        // change of tabs.
        chart.Choose("tabSSTab1", "Vita&L Signs");
        chart.Choose("tabSSTab1", "Patient &ProFile");
        ExpectShown(chart, profile);

        ExpectDialog("frmPostDiet", [&](Driver& diet) {
            diet.Type("d02\n");
            // Queued after the code is entered, because the search that it answers opens when the
            // paste below takes the focus out of the code box.
            ExpectDialog("frmCodeSearch", [](Driver& search) { search.Press(Qt::Key_Return); });
            PasteInto(diet, {"txtRemarks"});
            diet.Click("Command1_0");
        });
        dynamic_cast<chart::frmFinal&>(chart.Window()).PostNewDiet();
        ExpectMessageWith("Do you want to cancel?", QMessageBox::Yes);
        chart.Click("cmdEXitProfile");
    });
    main.Click("cmdResultEntry");
    EXPECT_EQ(Db().Count("STATION..tbNurseDiet WHERE Remarks = ?", {Text()}), 1);

    // The look-ups of the chart take any text and find nothing in it.
    const core::ChartPatient patient{"20001", "100004", "VILLAROSA"};
    ExpectDialog("frmPostDiet", [&](Driver& diet) {
        const auto findsNothing = [](Driver& search) {
            EXPECT_EQ(search.RowCount("grdDispWindow"), 0);
            search.Press(Qt::Key_Escape);
        };
        ExpectDialog("frmCodeSearch", findsNothing);
        diet.Paste("txtNewDiet", Text());
        diet.Type("\n");
        ExpectDialog("frmCodeSearch", findsNothing); // leaving the box searches again
        // The box still holds a text that matches no diet, so saving is refused with this message.
        // The window stays open and has to be left with its second button, which is why PostDiet
        // answers false.
        ExpectMessage("Invalid Diet Name!");
        diet.Click("Command1_0");
        diet.Click("Command1_1");
    });
    EXPECT_FALSE(chart::PostDiet(nullptr, Session(), patient));
}

TEST_P(HostileText, InAnAssessmentIsSavedWholeAndSearchesFindNothing)
{
    Start();
    assessment::frmAssessmentEntry window(nullptr, Session(), Pena);
    Driver entry(window);
    entry.Fill("txtDoctorID", "101\n"); // a doctor from the search enables the buttons; then one who is not on file
    entry.Fill("txtDoctorID", "0\n");
    const Accepted accepted = PasteInto(entry, {"txtDoctor", "txtRemarks"});
    entry.FocusOn("txtDoctor");
    entry.Type("\n");
    entry.Type("ks\n202\n\n\n");
    ExpectValidation();
    ExpectPrinted("Print ChargeSlip", {accepted["txtDoctor"].trimmed()});
    entry.Click("cmdSavePrint");
    EXPECT_EQ(Db().Value("SELECT Remarks FROM BILLING..tbCashAssessment WHERE Refnum = 'KS1207'"),
              accepted["txtRemarks"].trimmed());
    EXPECT_EQ(Db().Value("SELECT DoctorName FROM BILLING..tbCashAssessment WHERE Refnum = 'KS1207'"),
              accepted["txtDoctor"].trimmed());

    // Taken after the assessment was saved, because what follows only searches and must write
    // nothing.
    const auto before = Db().Contents();
    assessment::frmAssessStatus status(nullptr, Session());
    Driver list(status);
    PasteInto(list, {"txtEntry"});
    list.Type("\n");
    EXPECT_EQ(list.RowCount("grdTable"), 0);
    ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
    list.Click("cmdClose");
    ExpectDialog("frmCancelList", [&](Driver& search) {
        PasteInto(search, {"txtSearch"});
        search.Type("\n");
        EXPECT_EQ(search.RowCount("grdTable"), 0);
        search.Click("cmdClose");
    });
    QWidget owner;
    assessment::OpenCancellation(&owner, Session());
    EXPECT_TRUE(Db().Contents() == before);
}

TEST_P(HostileText, InAnExamRequestIsSentAsTypedAndPrinted)
{
    Start();
    requests::SendRequestsPage page(nullptr, Session(), m_navigator, Magsino);
    Driver tab(page);
    Accepted accepted;
    // The texts reach "accepted" when the dialog opens, later than this call. They may be read
    // only after the exam has been checked and sent.
    ExpectDialog("frmRemarks", [&](Driver& dialog) {
        accepted = PasteInto(dialog, {"txtRemarks", "txtReason"});
        dialog.Click("Command1");
    });
    // Takes the first exam whose name starts so; first() needs a match, so the exam must be in the
    // sample's list.
    page.findChild<QListWidget*>("lstListLaboratory")
        ->findItems("Magnesium", Qt::MatchStartsWith)
        .first()
        ->setCheckState(Qt::Checked);
    ExpectValidation();
    ExpectReport(*this, "LABORATORY REQUEST FORM");
    tab.Click("cmdSave");
    EXPECT_EQ(Db().Value("SELECT Remarks FROM STATION..tbNurseCommunicationFile WHERE ItemID = '30501'"),
              accepted["txtRemarks"].trimmed());
}

TEST_P(HostileText, InAnExamSearchFindsNothingAndOrdersNothing)
{
    Start();
    requests::SendRequestsPage page(nullptr, Session(), m_navigator, Magsino);
    Driver tab(page);
    const auto before = Db().Contents();
    TryEveryDialog();
    for (const char* search : {"cmdLabMore", "cmdXrayMore", "cmdUltraMore"}) {
        ExpectDialog("frmRequest", [&](Driver& entry) {
            // Each of these columns is edited through F2 and the clipboard, as the cells have no
            // named box to paste into until they are being edited.
            for (const int column : {0, 5, 6}) {
                entry.ClickCell("mshflexEntry", 0, column);
                entry.Press(Qt::Key_F2);
                QApplication::clipboard()->setText(Text());
                entry.Press(Qt::Key_V, Qt::ControlModifier);
                entry.Type("\n");
            }
            entry.Click("cmdOption0");
        });
        tab.Click(search);
        // The window is left by its own button and not hidden, and even so an entry of nothing but
        // unknown text must hand no order to the page.
        EXPECT_TRUE(page.Orders().IsEmpty()) << search;
    }
    EXPECT_TRUE(Db().Contents() == before);
    EXPECT_THAT(m_tried, testing::Contains(QString("frmCodeSearch.txtSearch")));
}

QStringList ControlsOf(const QString& wiring)
{
    // The wiring is a run of "left=control" entries parted by any white space. Two entries
    // "A=txtOne B=txtTwo" give txtOne and txtTwo, and an entry without a sign stays as it is.
    // Taking the lists from the wiring keeps a box added there from being left out here.
    return wiring.simplified().split(' ').replaceInStrings(QRegularExpression(".*="), "");
}

TEST_P(HostileText, InATreatmentSheetComesBackOnScreenAndOnPaper)
{
    UseVersion(2);
    Accepted accepted;
    QString cell;
    Enter([&](Driver& sheet) {
        accepted = PasteInto(sheet, ControlsOf(treatment_sheets::TreatmentSheetTexts));
        cell = PasteIntoGrid(sheet, "flxDialysis");
        sheet.Click("cmdSave");
    });
    // The sheet is opened anew through the inquiry, so both the screen and the printout below come
    // from what was saved.
    Inquire("100001", "HD10", [&](Driver& sheet) {
        // Two of the sheet's boxes come back with graves for quotes; the others must match letter
        // for letter.
        ExpectShown(sheet, accepted, {"txtNurseNotes", "txtRemarks"});
        EXPECT_EQ(sheet.Row("flxDialysis", 0).value(0), cell.trimmed());
        ExpectPrinted("Print ChargeSlip", accepted.values() << cell);
        sheet.Click("cmdPrint");
        sheet.Window().close();
    });
}

TEST_P(HostileText, InAHemodialysisSheetComesBackOnScreenAndOnPaper)
{
    UseVersion(1);
    Accepted accepted;
    QString cell;
    Enter([&](Driver& sheet) {
        for (const QString& mark : ControlsOf(treatment_sheets::HemoSheetFlags))
            sheet.Find<QAbstractButton>(mark).setChecked(true); // some texts are shown only beside their mark
        accepted = PasteInto(sheet, ControlsOf(treatment_sheets::HemoSheetTexts));
        cell = PasteIntoGrid(sheet, "flxDialysis2");
        ExpectMessage("Successfully Saved...");
        // Here the printout comes with the save itself, after the message, while the other sheet
        // is printed from the inquiry.
        ExpectPrinted("Print ChargeSlip", accepted.values() << cell);
        sheet.Click("cmdDialysis_2");
    });
    Inquire("100001", "HD10", [&](Driver& sheet) {
        ExpectShown(sheet, accepted);
        EXPECT_EQ(sheet.Row("flxDialysis2", 0).value(0).trimmed(), cell.trimmed());
        sheet.Window().close();
    });
}

// A request entry's remark box, pasted on the first line of a request of this kind, saved and printed.
struct RequestRemark
{
    supplies::RequestKind Kind;
    const char* Line; // up to the remark box
    const char* Form;
    const char* SaveButton;
    const char* SavedRow; // the condition that finds the saved line
};

TEST_P(HostileText, InARequestsRemarkIsSavedWholeAndPrinted)
{
    // The supply request first, on the number that the sample's counter gives next.
    const RequestRemark requests[] = {
        {supplies::RequestKind::CentralSupply, "8001\n1\n", "Print CSR Request Form", "vkcmdSave",
         "ItemID = '8001' AND RequestNum = 'HD119'"},
        {supplies::RequestKind::Pharmacy, "7003\nod\n\n", "Print Pharmacy Request Form", "vkCommand1",
         "ItemID = '7003' AND RequestNum <> 'HD20'"},
    };
    for (const RequestRemark& request : requests) {
        // Puts the form's name into any failure below, which otherwise would not tell which turn
        // of the loop it came from.
        SCOPED_TRACE(request.Form);
        supplies::frmRequestEntry window(nullptr, Session(), request.Kind, {.IdNum = "20002", .HospNum = "100005"});
        Driver entry(window);
        entry.Type(request.Line);
        entry.Paste("txtEntry", Text());
        entry.Type("\n");
        // Column 6 holds the remark as the grid took it. Both the stored and the printed text are
        // checked against this cell, since the box may have cut the sample.
        const QString remark = entry.Row("mshflexEntry", 0).value(6);
        EXPECT_TRUE(remark.contains(u'Ñ') && Text().startsWith(remark)) << remark;

        ExpectValidation();
        ExpectMessage("Successfully Saved...");
        ExpectPrinted(request.Form, {remark});
        entry.Click(request.SaveButton);
        // The condition has to single out the new line. The pharmacy's one shuts out request HD20
        // for that reason, and the supply request's one names the number it expects.
        EXPECT_EQ(
            Db().Value(QString("SELECT Remarks FROM STATION..tbNurseCommunicationFile WHERE IdNum = '20002' AND ") +
                       request.SavedRow),
            remark);
    }
}

// A receivable's doctor is picked, never typed; its code box and line entry look codes up.
TEST_P(HostileText, InAReceivableEntryBreaksNothingAndWritesNothing)
{
    Driver& main = Start();
    TryEveryDialog();
    auto before = Db().Contents();
    ExpectDialog("frmPostReceivable", [&](Driver& window) {
        window.Click("optType_1");
        ExpectDialog("frmARPatients", [](Driver& search) { search.DoubleClickRow("grdTable", "19002"); });
        window.Fill("txtPxName", "igna\n");
        ASSERT_EQ(window.Text("txtIDnum"), "19002");
        // The code column is the first one in this grid. The runs stop at the department, at the
        // item and past the item, with a medicine and a laboratory test.
        TryEveryLine(window, "mshflexEntry", 0, {"", "lb\n", "km\n", "md\n", "km\n7001\n", "lb\n301\n\n"});
        window.Window().hide();
    });
    main.Click("lblReceivableEntry");
    auto after = Db().Contents();
    for (auto* tables : {&before, &after})
        tables->removeIf([](const auto& table) { return table.key().endsWith("UserLogin", Qt::CaseInsensitive); });
    EXPECT_TRUE(after == before);
    EXPECT_THAT(m_tried, testing::IsSupersetOf({"frmPostReceivable.txtEntry", "frmPostReceivable.txtDoctorID"}));
}

TEST_P(HostileText, InAnAssessmentsLineEntryBreaksNothingAndWritesNothing)
{
    Start();
    TryEveryDialog();
    const auto before = Db().Contents();
    assessment::frmAssessmentEntry window(nullptr, Session(), Pena);
    Driver entry(window);
    entry.Fill("txtDoctorID", "101\n");
    // The code column is the second one here, unlike in the charge and receivable grids.
    TryEveryLine(entry, "grdTable", 1, {"", "lb\n", "ks\n", "md\n", "xr\n401\n", "ks\n202\n"});
    window.hide();
    EXPECT_TRUE(Db().Contents() == before);
    // Proves that the line's own box was reached and tried; an unchanged database would also
    // result from a sweep that tried nothing.
    EXPECT_THAT(m_tried, testing::Contains(QString("frmAssessmentEntry.txtEntry")));
}

// The reason of a return goes with it to the pharmacy and the bill, and is printed on its credit memo.
TEST_P(HostileText, AsTheReasonOfAReturnIsSentWholeAndPrintedOnItsCreditMemo)
{
    supplies::frmReturn window(nullptr, Session(), supplies::RequestKind::Pharmacy,
                               {.IdNum = "20002", .HospNum = "100005"});
    Driver entry(window);
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        list.ClickRow("grdDispWindow", "7001");
        list.Type("\n");
    });
    entry.Type("\n");
    entry.Type("1\n");
    QString reason;
    ExpectDialog("frmTransaction_UserValidation", [&](Driver& dialog) {
        dialog.Type("1001\nkidney\t");
        // Trimmed here because both tables are expected to hold the reason without spaces at its
        // ends.
        reason = PasteInto(dialog, {"txtRemarks"}).value("txtRemarks").trimmed();
        dialog.Click("cmdOK");
    });
    entry.Click("cmdPrintSave");
    EXPECT_EQ(Db().Value("SELECT Reason FROM INVENTORY..tbPharmaCommunication WHERE CreditMemo = '5004'"), reason);
    EXPECT_EQ(Db().Value("SELECT Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = '5004'"), reason);

    // The pharmacy takes the item back under that credit memo.
    Db().Execute("UPDATE INVENTORY..tbInvStockCard SET CreditMemoNum = '5004' WHERE CreditMemoNum = '5001'");
    // Lists what was posted back to stock, so the return must carry the new credit memo number
    // before this window is opened.
    supplies::frmListPosted posted(nullptr, Session(), supplies::RequestKind::Pharmacy, "20002");
    Driver list(posted);
    list.ClickRow("flexMSHList", "5004");
    ExpectPrinted("Reprint Credit Memo Slip", {reason});
    list.Click("cmdPrint");
}

// What the departments wrote is shown and printed as they wrote it.
TEST_P(HostileText, InAResultComesBackOnScreenAndOnPaper)
{
    Db().Execute("UPDATE RADIOLOGY..tbRadioResult SET Interpretation = ? WHERE TransNum = 'C0233'", {Text()});
    const core::ChartPatient patient{.IdNum = "20001", .HospNum = "100004", .Name = "VILLAROSA ,CONSUELO YAP"};
    results::frmResults page(nullptr, Session(), patient);
    page.resize(1300, 640);
    Driver results(page);
    page.PatientLoaded(patient);
    results.Choose("tabSSTab2", "CT-Scan");
    results.ClickRow("mshflexCT", "C0233");
    // The whole sample is expected, since the text was written straight to the table and passed
    // through no box that could cut it.
    EXPECT_EQ(results.Text("txtCTInterp"), Text());
    ExpectPrinted("Radiology Test", {Text()});
    // The report comes first and this message after it, so the text is checked on the page even
    // though no printer takes it.
    ExpectMessage(base::Exclamation("The report was not printed: this computer has no default printer."));
    results.Click("cmdCTexit_2");
}

TEST_P(HostileText, InCertificateNotesComesBackOnScreenAndOnPaper)
{
    app::Windows windows(Session());
    const core::Patient delaCruz{"100001", "301B", "DELA CRUZ, JUAN SANTOS", core::PatientType::Out};
    reports::frmLedger ledger(&windows.Main(), Session(), windows, delaCruz);
    Driver window(ledger);
    window.Click("optMode_3");
    const Accepted accepted = PasteInto(window, {"txtNotes"});
    ExpectDialog("frmReportRange", [&](Driver& dialog) {
        ExpectPrinted("Hemo Patient Certificate", accepted.values());
        dialog.Click("cmdView");
        dialog.Click("cmdClose");
    });
    window.Click("cmdView");
    EXPECT_EQ(Db().Value("SELECT Remarks FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = '100001'"),
              accepted.value("txtNotes").trimmed());
    // A second ledger for the same patient shows the notes as stored, as the first one still holds
    // the pasted text.
    reports::frmLedger again(&windows.Main(), Session(), windows, delaCruz);
    Driver second(again);
    second.Click("optMode_3");
    ExpectShown(second, accepted);
}

// Gives three runs of each test, with names such as
// Pasted/HostileText.InTheChartIsStoredWholeAndComesBack/Sql. A new entry in Samples joins all of
// them by itself.
INSTANTIATE_TEST_SUITE_P(Pasted, HostileText, testing::ValuesIn(Samples), testing::PrintToStringParamName());

} // namespace
