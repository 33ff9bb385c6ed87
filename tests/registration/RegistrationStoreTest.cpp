/*
 * Runs the loading, checking, saving and revoking of registrations against a test database with no
 * window in the way, then compares stored rows, audit rows and refusal texts. A typical case loads
 * a Registration for a Request, changes its Shown entries and saves it, where an empty text means
 * success. Loader and store are built anew for each Load and Save, so what carries over is the
 * database, the session and the Registration the test holds. Two cases compare whole snapshots of
 * the database to show that a save that stops leaves no trace.
 */
#include "registration/RegistrationStore.h"

#include "base/Dates.h"
#include "registration/EntryChecks.h"
#include "registration/PatientMaster.h"
#include "registration/RegistrationLoader.h"
#include "support/ProgramTest.h"

namespace registration {
namespace {

using namespace test;
using core::PatientType;

// The visit number is empty here, so a save has to draw one; the two requests below name an
// existing visit.
const Request PickedGalang{Mode::PickedPerson, {"100015", ""}, {"GALANG", "OSCAR", "MEDINA"}, "M"};
const Request EditOfPena{Mode::Edit, {"100002", "302B", "", PatientType::Out}};
const Request VisitOfNavarro{Mode::CurrentVisit, {"100012", "308B", "", PatientType::Out}};

class RegistrationSaving : public ProgramTest
{
protected:
    Registration Load(const Request& request) { return RegistrationLoader(Db()).Load(request); }

    // Borrows a stored person's entries but blanks the numbers and sets the account to AutoNumber,
    // so that a save must draw them all. On the untouched test data that gives 100018 for person
    // and account, 309B for the visit and 14 for the registration.
    Registration NewPerson()
    {
        Registration person = Load(PickedGalang);
        person.Number = {};
        person.Shown.Account.ID = AutoNumber;
        return person;
    }

    // The refusal's text, or nothing.
    QString Save(const Registration& registration)
    {
        // Shown goes in as the entries to store, while Old stays in the registration for
        // comparison. The user code 1002 is what audit rows begin with.
        const auto refusal = RegistrationStore(Session()).SaveRegistration(registration, registration.Shown, "1002");
        return refusal ? refusal->Text : QString();
    }

    QString Joined(const QString& columns, const QString& from)
    {
        // "A, B" becomes CONCAT(A, '|', B), so columns must be parted by exactly a comma and one
        // space. CONCAT turns a null into empty text, so one null column does not blank the whole
        // result.
        return Db().Value("SELECT CONCAT(" + QString(columns).replace(", ", ", '|', ") + ") FROM " + from);
    }
};

TEST_F(RegistrationSaving, NewVisitKeepsThePersonsContactsAndGetsAHistoryRow)
{
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET PWDID = 'P-1' WHERE HospNum = '100015'");
    // With the row gone, the religion read back at the end can only come from a row that the save
    // put in.
    Db().Execute("DELETE FROM PATIENT_DATA..tbMaster2 WHERE HospNum = '100015'");
    // The same person is registered twice, by picking and by card, and the visit number moves on
    // from 309B to 310B.
    for (const auto& [request, idNum] : {std::pair(PickedGalang, "309B"), {{Mode::Card, {"100015", ""}}, "310B"}}) {
        Registration visit = Load(request);
        // The spaces show where text is trimmed: the history row keeps " DIZZY ", the registration
        // holds "DIZZY". The apostrophe in the diagnosis must reach the table unharmed.
        visit.Shown.ChiefComplaint = " DIZZY ";
        visit.Shown.Diagnosis = "it's CKD";
        visit.Shown.Religion.ID = "2";
        EXPECT_EQ(Save(visit), "");
        EXPECT_EQ(Joined("Occupation, Email, CellNum, TelNum, PWDID, CivilStatus",
                         "PATIENT_DATA..tbMaster WHERE HospNum = '100015'"),
                  "ELECTRICIAN|oscar.galang@example.com|09005550115|555-0115|P-1|2");
        const QString ofVisit = QString(" WHERE IdNum = '%1'").arg(idNum);
        EXPECT_EQ(Joined("ChiefComplaints, Findings", "PATIENT_DATA..tbOutPatientHistory" + ofVisit),
                  " DIZZY |it's CKD");
        EXPECT_EQ(Joined("ChiefComplaints, HospPlan, AccountNum", "HEMODIALYSIS..tbHemoMaster" + ofVisit),
                  "DIZZY|C|100015");
    }
    EXPECT_EQ(Db().Value("SELECT ReligionID FROM PATIENT_DATA..tbMaster2 WHERE HospNum = '100015'"), "2");
    // A new visit is audited against an empty old name, and with the placeholder in place of the
    // visit number.
    EXPECT_THAT(AuditTrail(), testing::Contains("1002: Edit LastName :  TO GALANG (  A U T O  )"));
}

TEST_F(RegistrationSaving, LoadShowsNullsAsEmptyNamesSingleAndTheServersClock)
{
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = NULL, MiddleName = NULL, CivilStatus = NULL "
                 "WHERE HospNum = '100002'");
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET AdmDate = NULL WHERE IdNum = '302B'");
    // A day and an hour past the start, so the date and time shown cannot be mistaken for the
    // test's starting clock.
    const QDateTime now = StartOfTest.addDays(1).addSecs(3600);
    Db().SetClock(now);
    const Registration edit = Load(EditOfPena);
    const Entries& shown = edit.Shown;
    EXPECT_EQ(shown.Name.Last + '|' + shown.Name.First + '|' + shown.Name.Middle, "|MARIA LUISA|");
    // The default goes into Old as well as Shown, so a comparison of the two finds no change.
    EXPECT_EQ(shown.CivilStatus + '|' + edit.Old.CivilStatus, "Single|Single");
    EXPECT_EQ(shown.AdmissionDate, now.date());
    EXPECT_EQ(shown.AdmissionTime, base::FormatTime(now.time()));
}

TEST_F(RegistrationSaving, CivilStatusIsStoredAsItsPlaceAndShownAsItsText)
{
    // Carries the same numbers as the edit, to show that both ways of loading turn the stored
    // number into the same text.
    const Request pickedPena{Mode::PickedPerson, EditOfPena.Patient, {"PEÑA", "MARIA LUISA"}, "F"};
    for (const auto& [stored, shown] : {std::pair("0", "Child"), {"3", "Widow"}, {"5", "Divorced"}}) {
        Db().Execute("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = ? WHERE HospNum = '100002'", {stored});
        const Registration edit = Load(EditOfPena);
        EXPECT_EQ(edit.Shown.CivilStatus, shown);
        EXPECT_EQ(Load(pickedPena).Shown.CivilStatus, shown);
        // Saving the untouched text must give back the number it came from, for example "3" to
        // Widow and to "3" again.
        EXPECT_EQ(Save(edit), "");
        EXPECT_EQ(Db().Value("SELECT CivilStatus FROM PATIENT_DATA..tbMaster WHERE HospNum = '100002'"), stored);
    }
}

TEST_F(RegistrationSaving, CurrentVisitKeepsItsFindingsAndIsRegisteredOnce)
{
    const Registration visit = Load(VisitOfNavarro);
    EXPECT_EQ(Save(visit), "");
    EXPECT_EQ(Db().Value("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IdNum = '308B'"),
              "END-STAGE RENAL DISEASE");
    // The whole trail is compared, so an untouched visit must leave no row for a changed entry.
    EXPECT_EQ(AuditTrail(),
              QStringList("1002: Save / Edit Registration of Patient : NAVARRO, GLORIA ( 100012 - 308B )"));
    // The same loaded value is saved again; the store has to find the first registration in the
    // database and refuse.
    EXPECT_EQ(Save(visit), AlreadyRegistered().Text);
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbHemoMaster WHERE IdNum = '308B'"), 1);
}

TEST_F(RegistrationSaving, EditKeepsWhatWasNotTouchedAndAuditsWhatWas)
{
    Registration edit = Load(EditOfPena);
    edit.Shown.Doctor.ID = "103";
    edit.Shown.Account.ID = "VA";
    // The clock moves on to 03/13/2025, yet the procedure must still get 03/12/2025 10:30:00 AM,
    // the admission that was loaded.
    Db().SetClock(StartOfTest.addDays(1));
    EXPECT_EQ(Save(edit), "");
    EXPECT_EQ(Db().CallsOf("spHemo_SaveHemoMaster"),
              QList<QStringList>({{"100002", "302B", "10", "H", "VA", "O", "1002", "Y", "103", "", "", "", "Y",
                                   "00-000000102-7", "GM", "GOVERNMENT EMPLOYEE MEMBER", "03/12/2025 10:30:00 AM"}}));
    const QStringList rows{"1002: Edit Doctor : 102 TO 103 ( 302B )",
                           "1002: Save / Edit Registration of Patient : PEÑA, MARIA LUISA ( 100002 - 302B )"};
    // One save shows this pair of rows twice. The changed account has no row of its own here.
    EXPECT_EQ(AuditTrail(), rows + rows);
    EXPECT_EQ(Joined("AccountNum, DoctorID1", "PATIENT_DATA..tbOutPatient WHERE IdNum = '302B'"), "VA|103");
    // The history row holds the account from before the edit, HMO1, while the visit now has VA.
    EXPECT_EQ(Joined("IdNum, AccountNum", "HEMODIALYSIS..tbHemoMasterHistory"), "302B|HMO1");
}

TEST_F(RegistrationSaving, FailureAtAnyRequestLeavesNothing)
{
    // Called first so that anything the session does on first use stays out of the snapshots and
    // the count of requests.
    Session();
    // Both registrations are loaded before the first round, so no planned failure can hit the
    // loading.
    for (const Registration& registration : {NewPerson(), Load(EditOfPena)}) {
        const auto before = Db().Contents();
        // Fails the first request, then the second, and so on, until a save succeeds because the
        // failing place lies beyond its last request. A failure may come out as an exception or as
        // a refusal, and either way the contents must match the snapshot.
        for (int request = 1;; ++request) {
            Db().FailAt(request);
            try {
                if (Save(registration).isEmpty())
                    break;
            } catch (const db::Error& failure) {
                EXPECT_EQ(failure.Message(), PlannedFailure);
            }
            ASSERT_TRUE(Db().Contents() == before) << "request " << request;
        }
        Db().FailAt(0);
    }
    // These are the first free numbers, so the failed rounds before used none up.
    EXPECT_EQ(Joined("HospNum, IdNum, AccountNum", "HEMODIALYSIS..tbHemoMaster WHERE HemoNum = '14'"),
              "100018|309B|100018");
}

TEST_F(RegistrationSaving, MissingCounterStopsTheSave)
{
    Session();
    for (const auto& [table, text] : {std::pair("tbAdmLastNumber", "Unable to generate new OPD number."),
                                      {"tbAdmLastHospNum", "Unable to assign a new hospnum"}}) {
        // The first counter stays deleted in the second round. Getting the hospnum text there
        // shows that the person's number is drawn before the visit's.
        Db().Execute(QString("DELETE FROM PATIENT_DATA..") + table);
        const auto before = Db().Contents();
        EXPECT_EQ(Save(NewPerson()), text);
        EXPECT_TRUE(Db().Contents() == before);
    }
}

TEST_F(RegistrationSaving, RevokedNumberIsNeitherRevokedAgainNorReusedNorEdited)
{
    RegistrationStore store(Session());
    const Numbers first = Load(EditOfPena).Number;
    // A false result means the revoke went through; the second call on the same numbers has to be
    // refused.
    EXPECT_FALSE(store.Revoke(first, "SOMEBODY"));
    EXPECT_TRUE(store.Revoke(first, "SOMEBODY ELSE"));
    EXPECT_EQ(Save(Load({Mode::CurrentVisit, EditOfPena.Patient})), "");
    // The visit number is unchanged, but an edit now finds registration 14, not the revoked one.
    EXPECT_EQ(Load(EditOfPena).Number.HemoNum, "14");
}

TEST_F(RegistrationSaving, OpenVisitCountsBehindADischargedOneButNotWhenRevoked)
{
    const PatientMaster master(Db());
    EXPECT_EQ(master.FindCurrentVisit("100016").How, Mode::AfterVisit);
    EXPECT_FALSE(master.HasOpenVisit("100016"));
    // The new row names just the visit and the person, with no discharge given, and that is enough
    // to count as open.
    Db().Execute("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum) VALUES ('20009', '100016')");
    EXPECT_TRUE(master.HasOpenVisit("100016"));
    EXPECT_EQ(master.FindCurrentVisit("100016").Patient.IdNum, "20009");
    Db().Execute("UPDATE PATIENT_DATA..tbPatient SET Recordstatus = 'R' WHERE IdNum = '20009'");
    EXPECT_FALSE(master.HasOpenVisit("100016"));
}

TEST_F(RegistrationSaving, ChecksRefuseInTheirOrder)
{
    Entries entries;
    entries.IsClaimant = true;
    entries.AdmissionTime = "soon";
    entries.PwdExpiration = "12/  /    ";
    bool isRegistered = true;
    // Each step holds the refusal expected now and the mend that leads to the next one. Everything
    // is wrong from the start, so the order of the checks alone decides which text comes. A single
    // space passes as a first name, 02/29/1999 is refused because 1999 was no leap year, and an
    // empty admission time is accepted.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Last name should not be empty.", [&] { entries.Name.Last = "A"; }},
        {"First name should not be empty.", [&] { entries.Name.First = " "; }},
        {"Gender is required.", [&] { entries.Sex = "F"; }},
        {"Please enter the patient's Birthdate", [&] { entries.BirthDate = "02/29/1999"; }},
        {"Invalid date...", [&] { entries.BirthDate = "02/28/1999"; }},
        {"Zip code is required.", [&] { entries.Town.ID = "1"; }},
        {"CivilStatus is required.", [&] { entries.CivilStatus = "Child"; }},
        {"Nationality is required.", [&] { entries.Nationality.ID = "1"; }},
        {"Religion is required.", [&] { entries.Religion.ID = "1"; }},
        {"This patient is already registered as Hemodialysis patient.", [&] { isRegistered = false; }},
        {"Chief Complaint is required.", [&] { entries.ChiefComplaint = "A"; }},
        {"Medicare Details are required.", [&] { entries.PhicID = "1"; }},
        {"Invalid date...", [&] { entries.PwdExpiration = "  /  /    "; }},
        {"Invalid date...", [&] { entries.AdmissionTime.clear(); }},
    };
    // Captures by reference, so each call sees the entries and the registered flag as last mended.
    const auto check = [&] { return ValidateRegistrationEntries(entries, [&] { return isRegistered; }); };
    for (const auto& [text, mend] : steps) {
        // An empty Refusal stands in when nothing is refused, so a missing refusal fails the
        // comparison and does not read an empty optional.
        EXPECT_EQ(check().value_or(Refusal()).Why.Text, text);
        mend();
    }
    EXPECT_FALSE(check());
}

} // namespace
} // namespace registration
