/*
 * Works the registration window through keys, clicks and filled boxes, then checks focus, box
 * texts, stored rows and logs. Messages and dialogs have to be announced before the key or click
 * that raises them, in the order they will appear, because the action itself runs through them. A
 * save that passes its checks first asks about the time and then for a sign-in, so those two are
 * announced again for each attempt. Some cases open the window directly, others through the main
 * window, where the patient selected there matters too.
 */
#include "app/Windows.h"
#include "registration/frmRegistration.h"
#include "support/ProgramTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>

namespace registration {
namespace {

using namespace test;
using core::PatientType;

const core::Patient Pena{"100002", "302B", "", PatientType::Out};
const core::Patient Tolentino{"100011", "20004", "", PatientType::In};
// Gives name and sex alone, so a test has to type the birth date and other required entries or
// load a person over them.
const Request NewAbad{.How = Mode::NewPerson, .Name = {"ABAD", "NOEL"}, .Sex = "M"};
constexpr char Saved[] = "Successfully registered as Hemodialysis patient.";
constexpr char NotSaved[] = "Patient is not successfully registered.";

class RegistrationWindow : public ProgramTest
{
protected:
    // Needed once for each save that gets as far as its questions; an attempt refused by the entry
    // checks must not announce them.
    void ExpectSaveQuestions()
    {
        ExpectMessageWith("Is the TIME, correct?", QMessageBox::Yes);
        ExpectValidation(Nurse);
    }

    // As the sheets and the visit's lists show it, then as the registration and the registered list show it.
    QString Admitted(const QString& idNum)
    {
        // The visit's time comes first, the registration's second, parted by a space. The second
        // query passes over rows with a DcrDate, which a revoke sets, so a revoked registration of
        // the same visit is not read.
        return Db().Value("SELECT AdmDate FROM PATIENT_DATA..vwVisits WHERE IdNum = ?", {idNum}) + ' ' +
               Db().Value("SELECT AdmDate FROM HEMODIALYSIS..vwRegistrations WHERE IdNum = ? AND DcrDate IS NULL",
                          {idNum});
    }

    // Escape in the code list leaves the code unresolved, and the message follows once the list
    // has closed.
    void ExpectAbandonedLookUp()
    {
        ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
        ExpectMessage("Invalid code.");
    }
};

TEST_F(RegistrationWindow, NewPersonIsRegisteredByKeyboardAlone)
{
    frmRegistration window(nullptr, Session(), NewAbad);
    Driver form(window);
    // Enter and Tab both move on, so the two leading Enters accept the given names. The text also
    // tests the filters: d'niño2 is stored as DNIÑO and "weak, 2 days" as "WEAK,  DAYS" with two
    // spaces where the digit was, while the street keeps its number and apostrophe.
    form.Type(
        "\n\nd'niño2\t\n12051988\nmanila\n1 o'hara st.\nuno\n9910\nm\n102\n\tcook\n1\na@b.c\n09191234567\n555\t2\n"
        "weak, 2 days\t");
    form.Press(Qt::Key_M, Qt::AltModifier);
    form.Type("12-3\tgov\n");
    form.Screenshot("-medicare");
    // The code "gov" brings up a list; Down and Enter choose the dependent's entry, which reaches
    // the procedure as GD.
    form.Press(Qt::Key_Down);
    form.Type("\n");
    // Born 12/05/1988 and not yet 37 on 03/12/2025.
    EXPECT_EQ(form.Text("txtAge"), "36");
    EXPECT_EQ(form.Text("txtZipCodeName"), "LAS CABAÑAS, SILANGAN");
    EXPECT_EQ(form.Text("txtDoctorName"), "DR. CASTAÑEDA, BEATRIZ ONG");
    // There is no registration yet that could be revoked.
    EXPECT_FALSE(form.IsEnabled("vkRevoke"));
    form.Screenshot("-new");

    ExpectSaveQuestions();
    // Answering No ends this attempt without a registration but keeps the window and its entries,
    // so the next Alt+S can save them.
    ExpectMessageWith("same last name, first name and age", QMessageBox::No);
    ExpectMessage("Registration Cancelled.");
    ExpectMessage(NotSaved);
    form.Press(Qt::Key_S, Qt::AltModifier);

    Db().SetClock(StartOfTest.addSecs(128)); // the registration keeps the time typed, the visit takes the save's
    ExpectSaveQuestions();
    ExpectMessageWith("same last name, first name and age", QMessageBox::Yes);
    ExpectMessage(Saved);
    form.Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Admitted("309B"), "03/12/2025 10:32:08 AM 03/12/2025 10:30:00 AM");

    QStringList call{"100018",
                     "309B",
                     "14",
                     "C",
                     "100018",
                     "O",
                     "1002",
                     "",
                     "102",
                     "",
                     "",
                     "  /  /    ",
                     "Y",
                     "12-3",
                     "GD",
                     "GOVERNMENT EMPLOYEE DEPENDENT",
                     "03/12/2025 10:30:00 AM"};
    // Copied before the eighth argument is set, because the two expected calls differ in that
    // place alone: empty in the first, Y in the second.
    const QStringList firstCall = call;
    call[7] = "Y";
    EXPECT_EQ(Db().CallsOf("spHemo_SaveHemoMaster"), QList<QStringList>({firstCall, call}));
    EXPECT_EQ(Db().Value("SELECT CONCAT(PatientName, '|', CompleteAddress, '|', CivilStatusID, Sex, Age, Occupation) "
                         "FROM PATIENT_DATA..vwPersons WHERE HospNum = '100018'"),
              "ABAD, NOEL DNIÑO|1 O'HARA ST., UNO, LAS CABAÑAS, SILANGAN|2M36COOK");
    EXPECT_EQ(Db().Value("SELECT ChiefComplaints FROM HEMODIALYSIS..tbHemoMaster WHERE HemoNum = '14'"), "WEAK,  DAYS");
    // The cancelled attempt left no audit row; both rows belong to the save that went through.
    EXPECT_EQ(AuditTrail(), QStringList({"1002: Save / Edit Registration of Patient : ABAD, NOEL ( 100018 - 309B )",
                                         "1002: Register Patient : ABAD, NOEL ( 100018 - 309B )"}));
    // Both attempts are logged, since the click counts and not its outcome.
    EXPECT_EQ(LogRemarks().count("Click Save Button On Registration Entry;"), 2);
}

TEST_F(RegistrationWindow, RefusedEntriesSendTheFocusToTheirBoxAndTheSaveIsLoggedAnyway)
{
    frmRegistration window(nullptr, Session(), {.How = Mode::NewPerson});
    Driver form(window);
    // Each round's mend is typed straight into the box that got the focus, and so leads to the
    // next refusal. The sex has no mend, because the focus alone is what is tested there.
    const struct
    {
        const char* Text;
        const char* Box;
        const char* Mend;
    } refusals[] = {{"Last name should not be empty.", "txtLastName", "x"},
                    {"First name should not be empty.", "txtFirstName", "x"},
                    {"Gender is required.", "optMale", ""}};
    for (const auto& [text, box, mend] : refusals) {
        ExpectMessage(text);
        form.Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(form.Focus(), box);
        form.Type(mend);
    }
    // Sending the focus to an option button must not choose it, or a refused save would fill in
    // the sex by itself.
    EXPECT_FALSE(form.IsChecked("optMale") || form.IsChecked("optFemale"));
    EXPECT_EQ(LogRemarks().count("Click Save Button On Registration Entry;"), 3);
}

TEST_F(RegistrationWindow, BoxesAreCheckedWhenLeftButNeverBlockClose)
{
    frmRegistration window(nullptr, Session(), NewAbad);
    Driver form(window);
    // After the admission typed, slashes and all.
    form.FocusOn("dtAdmDate");
    // Moves the admission to two days before the test's day. A birth on 03/11/2025 is then already
    // past but still refused, because it falls after the admission.
    form.Type("03/10/2025");
    ExpectMessage("Invalid date...");
    form.Fill("txtBirthDate", "03112025\t");
    EXPECT_EQ(form.Focus(), "txtBirthDate");
    ExpectMessage("Invalid date...");
    form.Fill("txtBirthDate", "03132025\t");
    EXPECT_EQ(form.Focus(), "txtBirthDate");
    // 01/01/1874 makes 151 years and brings the question, and No keeps the focus in the box.
    // 01/01/1875 makes 150 and passes without one.
    ExpectMessage("The patient is more than '151' years old. Is this true?", QMessageBox::No);
    form.Type("01011874\n");
    form.Type("01011875\n");
    EXPECT_EQ(form.Focus(), "txtBirthPlace");

    // This check only warns: the focus moves on although the number is too short.
    ExpectMessageWith("Invalid mobile number.");
    form.Fill("txtMobile", "0919\n");
    EXPECT_EQ(form.Focus(), "txtReligionID");
    // Leaving the religion empty also opens the list, but giving up there does not hold the focus
    // back.
    ExpectAbandonedLookUp();
    form.Type("\t");
    EXPECT_EQ(form.Focus(), "txtChiefComplain");

    // An access key does not leave the box, but must not get an unchecked code past.
    form.Fill("txtNationalityID", "XX");
    ExpectAbandonedLookUp();
    form.Press(Qt::Key_S, Qt::AltModifier);
    // The unknown code is cleared, so it cannot be saved later as if it had been found.
    EXPECT_EQ(form.Text("txtNationalityID"), "");
    // The box is empty now and is checked again when the click leaves it.
    ExpectAbandonedLookUp();
    form.Click("txtEmail");
    // Lets events still waiting after the click run, so the focus is read once it has been sent
    // back.
    QApplication::processEvents();
    EXPECT_EQ(form.Focus(), "txtNationalityID");
    // No message is announced, so closing must not check the empty nationality box it leaves.
    form.Click("vkCmdClose");
    EXPECT_FALSE(form.IsOpen());
}

TEST_F(RegistrationWindow, UntouchedEditChangesNothingAndSurvivesAFailedSave)
{
    // A long occupation and a name with an apostrophe must come through an untouched save whole.
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET Occupation = ?, LastName = 'D''ABAD' WHERE HospNum = '100007'",
                 {QString(60, 'X')});
    // The box may hold line ends differently from the table. The exact audit trail below shows
    // that this does not count as a change.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET History = ? WHERE IdNum = '304B'", {"one\r\ntwo"});
    // The hospital has moved the visit to another account since it was registered.
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'HMO1' WHERE IdNum = '304B'");
    // Visit and registration now name different accounts, and the save must not carry the
    // registration's over to the visit.
    frmRegistration window(nullptr, Session(), {Mode::Edit, {"100007", "304B", "", PatientType::Out}});
    Driver form(window);
    form.Screenshot("-edit");
    form.Choose("SSTab1", "Physical Examination");
    form.Screenshot("-notes");

    ExpectSaveQuestions();
    ExpectMessage(PlannedFailure);
    ExpectMessage(NotSaved);
    // Fails the save by procedure name, not by count. The window must stay open with its entries,
    // as the next click saves from the same form.
    Db().FailAt("spHemo_SaveHemoMaster");
    form.Click("vkCmdSave");

    ExpectSaveQuestions();
    ExpectMessage(Saved);
    form.Click("vkCmdSave");
    // The expiration is the one change logged though nothing was typed: from the blank mask to
    // 03/12/2027, two years after the test's day. The failed attempt adds no rows.
    const QStringList rows{"1002: Edit PWD ID Expiration :   /  /     TO 03/12/2027 ( 304B )",
                           "1002: Save / Edit Registration of Patient : D'ABAD, NOEL ( 100007 - 304B )"};
    EXPECT_EQ(AuditTrail(), rows + rows);
    EXPECT_EQ(Db().Value("SELECT Occupation FROM PATIENT_DATA..tbMaster WHERE HospNum = '100007'"), QString(60, 'X'));
    EXPECT_EQ(Db().Value("SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '304B'"), "HMO1");
}

// The save writes the claimant switch and the PWD card's expiration whole, so an edit shows the stored ones.
TEST_F(RegistrationWindow, AnEditKeepsTheStoredClaimantAndPwdExpiration)
{
    // Stored as a date with midnight; the box shows just the date part.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET PWDIDExpiration = ? WHERE IdNum = '302B'",
                 {QDateTime(QDate(2027, 6, 30), QTime(0, 0))});
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'H' WHERE IdNum = '302B'");
    frmRegistration window(nullptr, Session(), {Mode::Edit, Pena});
    Driver form(window);
    EXPECT_TRUE(form.Find<QAbstractButton>("chkClaimant").isChecked());
    EXPECT_EQ(form.Text("txtPWDIDExpiration"), "06/30/2027");
    // Changes something unrelated, so the save is a real edit while the claimant and the
    // expiration stay as loaded.
    form.Fill("txtChiefComplain", "cramps");
    ExpectSaveQuestions();
    ExpectMessage(Saved);
    form.Click("vkCmdSave");
    // Style 101 writes the date as month/day/year, the same form the box shows. Revoked rows are
    // left out.
    EXPECT_EQ(Db().Value("SELECT CONCAT(Claimant, ' ', MedType, ' ', CONVERT(varchar(10), PWDIDExpiration, 101)) "
                         "FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = '302B' AND OPDStatus <> 'R'"),
              "Y GM 06/30/2027");
}

// The visit that a registration opens is the hospital's, admitted at the server's clock whatever date and time the
// registration gives: the day's look-up of open visits then finds it, and no second visit opens that day. The
// registration keeps what was typed, an empty time as midnight.
TEST_F(RegistrationWindow, ANewVisitIsAdmittedAtTheSaveAndIsThatDaysOpenVisit)
{
    // Picks person 100015 through the search dialog. A refusal, when given, is expected after the
    // dialog closes, so it is announced second. The button is pressed through Qt's own click(),
    // which does not need it to be visible.
    const auto startFor = [this](frmRegistration& window, const std::optional<base::Notice>& refusal = {}) {
        ExpectDialog("frmMasterSearch", [](Driver& search) { search.Fill("txtHospNum", "100015\n"); });
        if (refusal)
            ExpectMessage(*refusal);
        Driver(window).Find<QAbstractButton>("cmdMaster").click();
    };
    frmRegistration window(nullptr, Session(), NewAbad);
    Driver form(window);
    startFor(window);
    // Stops here if an existing visit was loaded, since the rest is about a visit number still to
    // be drawn.
    ASSERT_EQ(form.Text("txtIDNum"), " A U T O ");
    form.Find<QDateEdit>("dtAdmDate").setDate({2025, 3, 10});
    form.Fill("txtTimeManual", "07:45:00 AM");
    // The start plus 128 seconds is 10:32:08, the visit's time below, while the registration keeps
    // 03/10/2025 07:45:00 AM.
    Db().SetClock(StartOfTest.addSecs(128));
    ExpectSaveQuestions();
    ExpectMessage(Saved);
    form.Click("vkCmdSave");
    EXPECT_EQ(Admitted("309B"), "03/12/2025 10:32:08 AM 03/10/2025 07:45:00 AM");

    frmRegistration another(nullptr, Session(), NewAbad);
    // The look-up for the same day finds the visit just opened, already registered, and so refuses
    // the person before loading anything.
    startFor(another, base::Information("This patient is already registered as Hemodialysis patient.", "Notification"));
    EXPECT_EQ(Driver(another).Text("txtHospNum"), " A U T O "); // still the new person it opened for
}

// An edit moves the registration's own admission, never the visit's, which the hospital's other lists go by.
TEST_F(RegistrationWindow, AnEditMovesTheRegistrationsAdmissionButNotItsVisit)
{
    // Each expected text has the visit's own time first, and that differs between the two. The
    // registration's time is the one typed, the same in both.
    const std::tuple<core::Patient, const char*> cases[] = {
        {Pena, "03/12/2025 10:30:00 AM 03/11/2025 08:15:00 AM"},
        {Tolentino, "03/11/2025 10:30:00 AM 03/11/2025 08:15:00 AM"}};
    for (const auto& [patient, expected] : cases) {
        frmRegistration window(nullptr, Session(), {Mode::Edit, patient});
        Driver form(window);
        form.Find<QDateEdit>("dtAdmDate").setDate({2025, 3, 11});
        form.Fill("txtTimeManual", "08:15:00 AM");
        ExpectSaveQuestions();
        ExpectMessage(Saved);
        form.Click("vkCmdSave");
        // Adds the visit number to a failure, to tell which of the two cases it was.
        EXPECT_EQ(Admitted(patient.IdNum), expected) << patient.IdNum;
    }
}

// Tab leaves the admission date for its time, as from any other box, and what is typed there is the time.
TEST_F(RegistrationWindow, TabGoesFromTheAdmissionDateToItsTime)
{
    frmRegistration window(nullptr, Session(), {Mode::Edit, Pena});
    Driver form(window);
    // Read from the form, so the later comparisons hold whatever date the visit was stored with.
    const QString date = form.Text("dtAdmDate");
    form.Press(Qt::Key_D, Qt::AltModifier);
    form.Type("\t");
    EXPECT_EQ(form.Focus(), "txtTimeManual");
    // Short forms are accepted: the box keeps "2:5 PM" as typed, and the save stores it as
    // 02:05:00 PM.
    form.Type("2:5 PM");
    EXPECT_EQ(form.Text("dtAdmDate") + ' ' + form.Text("txtTimeManual"), date + " 2:5 PM");
    ExpectSaveQuestions();
    ExpectMessage(Saved);
    form.Click("vkCmdSave");
    EXPECT_EQ(Admitted(Pena.IdNum), "03/12/2025 10:30:00 AM " + date + " 02:05:00 PM");
}

TEST_F(RegistrationWindow, PlanSwitchesTheAccount)
{
    frmRegistration window(nullptr, Session(), {Mode::Edit, Pena});
    Driver form(window);
    EXPECT_EQ(form.Text("txtAccountID"), "HMO1");
    form.Click("optHospPlan0");
    // A personal plan makes the person's own hospital number the account.
    EXPECT_EQ(form.Text("txtAccountID") + form.Text("txtAccount"), "100002PERSONAL");
    form.Click("optHospPlan1");
    // Going back empties the account and does not restore HMO1, so a code has to be entered again.
    EXPECT_EQ(form.Text("txtAccountID"), "");
    // The code is found although typed in small letters, and Enter triggers the look-up.
    form.Fill("txtAccountID", "co01\n");
    EXPECT_EQ(form.Text("txtAccount"), "LUNTIAN SUGAR MILLS");
}

// An edit is of one registration, whose person and numbers stay whatever is corrected: Clear Entries has nothing to
// clear there. Elsewhere a clear starts a new person, whose numbers the save draws, and the person first loaded keeps
// all that is under that person's number.
TEST_F(RegistrationWindow, ClearEntriesNeverLeavesAPersonsNumberForAnothersDetails)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    // This runs later, when the click on lblEdit opens the dialog. It has to close the form
    // itself, or that click would not return.
    ExpectDialog("frmRegistration", [](Driver& form) {
        // Reads the boxes afresh on each call, so the same four values can be compared before and
        // after the key.
        const auto shown = [&form] {
            return QStringList{form.Text("txtLastName"), form.Text("txtFirstName"), form.Text("txtHospNum"),
                               form.Text("txtIDNum")};
        };
        const QStringList pena{"PEÑA", "MARIA LUISA", "100002", "302B"};
        ASSERT_EQ(shown(), pena);
        EXPECT_FALSE(form.IsEnabled("cmdClear"));
        // The access key is tried as well, since a disabled button must not be reached that way
        // either.
        form.Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(shown(), pena);
        form.Click("vkCmdClose");
    });
    main.Click("lblEdit");

    // Galang, picked for a new visit, and cleared for Santos.
    frmRegistration window(nullptr, Session(), NewAbad);
    Driver form(window);
    ExpectDialog("frmMasterSearch", [](Driver& search) { search.Fill("txtHospNum", "100015\n"); });
    form.Find<QAbstractButton>("cmdMaster").click();
    // Makes sure a stored person's number is in the form, without which the clear would prove
    // nothing.
    ASSERT_EQ(form.Text("txtHospNum") + form.Text("txtLastName"), "100015GALANG");
    form.Press(Qt::Key_L, Qt::AltModifier);
    // All three numbers go back to the placeholder, so the save treats the entries as a new
    // person's.
    EXPECT_EQ(form.Text("txtHospNum") + '|' + form.Text("txtIDNum") + '|' + form.Text("txtHemoNum"),
              " A U T O | A U T O | A U T O ");
    EXPECT_EQ(form.Focus(), "txtLastName");
    form.Screenshot("-cleared");
    // Typing starts at once because the clear puts the focus on the last name.
    form.Type("santos\nana\n");
    form.Click("optFemale");
    form.Fill("txtBirthDate", "02141990\n");
    form.Fill("txtNationalityID", "1\n");
    form.Fill("txtReligionID", "2\n");
    ExpectSaveQuestions();
    ExpectMessage(Saved);
    form.Click("vkCmdSave");
    // Person 100015 must still have the old name: a number left behind by the clear would have let
    // the save overwrite it.
    EXPECT_EQ(Db().Value("SELECT PatientName FROM PATIENT_DATA..vwPersons WHERE HospNum = '100015'"),
              "GALANG, OSCAR MEDINA");
    // New numbers throughout, 100018 and 309B under registration 14, and the new name is stored
    // under 100018.
    EXPECT_EQ(Db().Value("SELECT CONCAT(HospNum, ' ', IdNum) FROM HEMODIALYSIS..tbHemoMaster WHERE HemoNum = '14'"),
              "100018 309B");
    EXPECT_EQ(Db().Value("SELECT PatientName FROM PATIENT_DATA..vwPersons WHERE HospNum = '100018'"), "SANTOS, ANA");
}

TEST_F(RegistrationWindow, RevokeNeedsNoChargesAndAFreshSignIn)
{
    frmRegistration charged(nullptr, Session(), {Mode::Edit, {"100001", "301B", "", PatientType::Out}});
    // Charges are checked first, so neither the question nor the sign-in is announced here.
    ExpectMessage("Cant revoke patient with hemo charges.!");
    Driver(charged).Click("vkRevoke");
    charged.close();

    // Not editable locks the boxes but leaves Revoke working.
    frmRegistration window(nullptr, Session(), {.How = Mode::Edit, .Patient = Pena, .IsEditable = false});
    Driver form(window);
    EXPECT_FALSE(form.IsEnabled("txtDoctorID"));
    const auto before = Db().Contents();
    ExpectMessageWith("Revoke this patient?", QMessageBox::Yes);
    // Escaping the sign-in after the Yes must stop the revoke, which the snapshot confirms.
    ExpectDialog("frmSignIn", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    form.Click("vkRevoke");
    EXPECT_TRUE(Db().Contents() == before);

    ExpectMessageWith("Revoke this patient?", QMessageBox::Yes);
    ExpectSignIn(Nurse);
    ExpectMessage("Patient Successfully Revoke");
    // Selects the patient in the main box so that the test can see the revoke clear the selection.
    Session().SelectPatient(Pena);
    form.Click("vkRevoke");
    EXPECT_FALSE(Session().BoxPatient().IsSelected());
    EXPECT_FALSE(form.IsOpen());
    // The registration is closed at the very moment of its revoke: both dates must be equal.
    EXPECT_EQ(Db().Value("SELECT RevokeUserName FROM HEMODIALYSIS..tbHemoMaster WHERE OPDStatus = 'R' "
                         "AND IdNum = '302B' AND DcrDate = RevokeDate"),
              "JOEL MERCADO");
    // The sign-in vouches for this one revoke and does not change who uses the program.
    EXPECT_EQ(Session().User().EmployeeCode, HeadNurse.Code);
    EXPECT_THAT(LogRemarks(), HasText("Click Revoke Button On Registration Entry;"));

    // The same code signed in for the revoke above, but Revoke is shown or hidden by the session's
    // user.
    Session().SetUser({Nurse.Code, ""});
    frmRegistration withoutRight(nullptr, Session(), {Mode::Edit, Pena});
    EXPECT_FALSE(Driver(withoutRight).IsVisible("vkRevoke"));
}

TEST_F(RegistrationWindow, OpeningForAnotherPatientStartsAfresh)
{
    app::Windows windows(Session());
    windows.LoadPatientList();
    Driver main(windows.Main());
    windows.OpenRegistration({"100012", "308B", "", PatientType::Out});
    // Looks the window up by object name among the main window's children and takes the last, the
    // one just opened.
    Driver first(*windows.Main().findChildren<QDialog*>("frmRegistration").last());
    // An unsaved entry, to show that nothing of it reaches the next patient's form.
    first.Fill("txtChiefComplain", "NOT HIS");

    windows.OpenRegistration(Tolentino);
    Driver form(*windows.Main().findChildren<QDialog*>("frmRegistration").last());
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(form.Text("txtChiefComplain"), "SHORTNESS OF BREATH");
    // For an admitted patient the person's own boxes are locked.
    EXPECT_FALSE(form.IsEnabled("txtBirthPlace") || form.IsEnabled("txtPWDID"));
    form.Screenshot("-admitted");

    // Another patient is selected before saving. The registration must still be the one the window
    // was opened for, and the selection is cleared afterwards.
    Session().SelectPatient(Pena);
    ExpectSaveQuestions();
    ExpectMessage(Saved);
    form.Click("vkCmdSave");
    // Reads as person 100011, type I, visit 20004 and doctor 103, so the save keeps the existing
    // visit and opens no new one.
    EXPECT_EQ(Db().Value("SELECT CONCAT(HospNum, PatientType, IdNum, '/', DoctorID) FROM HEMODIALYSIS..tbHemoMaster "
                         "WHERE HemoNum = '14'"),
              "100011I20004/103");
    EXPECT_FALSE(Session().BoxPatient().IsSelected());
}

TEST_F(RegistrationWindow, HiddenNewCommandLoadsTheChosenPersonsVisit)
{
    frmRegistration window(nullptr, Session(), NewAbad);
    Driver form(window);
    ExpectDialog("frmMasterSearch", [](Driver& search) { search.Fill("txtHospNum", "100015\n"); });
    form.Find<QAbstractButton>("cmdMaster").click();
    // The three texts run together: the person's number, a visit number still to be drawn and the
    // doctor's code 101.
    EXPECT_EQ(form.Text("txtHospNum") + form.Text("txtIDNum") + form.Text("txtDoctorID"), "100015 A U T O 101");
}

TEST_F(RegistrationWindow, DigitsTypedWhereARefusalSentTheFocusFillTheDateFromItsStart)
{
    frmRegistration window(nullptr, Session(), NewAbad);
    Driver form(window);
    ExpectMessage("Please enter the patient's Birthdate");
    form.Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form.Focus(), "txtBirthDate");
    ExpectMessage("Invalid date...");
    // There is no month 13, so Enter is refused and the focus stays in the box.
    form.Type("13011988\n");
    EXPECT_EQ(form.Focus(), "txtBirthDate");
    // The digits must replace the refused date from its first place and step over the slashes;
    // added behind it, they would not give 12/05/1988.
    form.Type("12051988");
    EXPECT_EQ(form.Text("txtBirthDate"), "12/05/1988");
}

TEST_F(RegistrationWindow, AMissingNationalityOpensItsBoxEvenOnAnAdmission)
{
    // Leaves a required entry empty in a box that is locked for an admission.
    Db().Execute("UPDATE PATIENT_DATA..tbMaster2 SET NationalityID = NULL WHERE HospNum = '100011'");
    frmRegistration window(nullptr, Session(), {.How = Mode::CurrentVisit, .Patient = Tolentino});
    Driver form(window);
    // The person's boxes are locked, so the window starts at the doctor.
    EXPECT_EQ(form.Focus(), "txtDoctorID");
    EXPECT_FALSE(form.IsEnabled("txtNationalityID"));
    ExpectMessage("Nationality is required.");
    form.Press(Qt::Key_S, Qt::AltModifier);
    // The refusal has to unlock the box as well as send the focus there, or the user could not
    // supply what the save asks for.
    EXPECT_EQ(form.Focus(), "txtNationalityID");
    form.Type("1\n");
    // Checks that the code typed was looked up, whatever name belongs to it.
    EXPECT_NE(form.Text("txtNationality"), "");
    form.Click("vkCmdClose");
}

} // namespace
} // namespace registration
