/*
 * Drives the patient search dialog by keys and clicks, and checks the request it hands back
 * together with the procedure calls and log rows left in the database. Each scenario passes a
 * script to one helper, which runs the dialog to its end and returns the result. Messages and
 * nested dialogs are announced before the step that raises them, so the order of the lines
 * matters. The apostrophe test opens no dialog: it queries the patient master and the spelling
 * procedure directly.
 */
#include "registration/PatientMaster.h"
#include "registration/frmMasterSearch.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QLineEdit>

namespace registration {
namespace {

using namespace test;

class MasterSearch : public ProgramTest
{
protected:
    // Whom the search hands over, with an empty patient for nobody.
    Request Search(const Answer& use)
    {
        // The script is set up first because the search returns only when its dialog has closed.
        // By then the script has run, so lambdas may capture the test's locals by reference.
        ExpectDialog("frmMasterSearch", use);
        return SearchPatientMaster(nullptr, Session()).value_or(Request());
    }
};

TEST_F(MasterSearch, NeedsALastNameAndAGenderAndAsksBeforeANamesake)
{
    const Request request = Search([&](Driver& search) {
        // Leaving the empty last name with Tab is refused: the focus stays in its box.
        search.Type("\t");
        EXPECT_EQ(search.Focus(), "txtName0");
        ExpectMessageWith("labels like Jr");
        search.Type("dela cruz jr\n");
        search.Fill("txtName0", "dela cruz \njuan\n");
        ExpectMessage("Please fill up the Gender!");
        search.Click("vkCommand1_0");
        EXPECT_FALSE(search.IsEnabled("vkCommand1_3"));

        // Choosing the gender runs the search by itself; no button is clicked before the rows are
        // read.
        search.Click("Option1_0");
        EXPECT_EQ(search.Column("grdPatient", "Hosp. No."), QStringList({"100017", "100001"}));
        search.Screenshot("-found");
        ExpectMessage("Invalid year of birth...");
        search.Fill("txtBirthYear", "9999\n");
        // Enter leads from the year to the month, so the keys 1975, Enter, 3 reach the procedure
        // as "1975.03", the month padded to two digits.
        search.Fill("txtBirthYear", "1975\n3");
        search.Click("vkCommand1_0");
        EXPECT_EQ(Db().CallsOf("sp_Adm_MasterPatientSearch").last(),
                  QStringList({"DELA CRUZ", "JUAN", "", "M", "", "1975.03", "0", "0"}));

        // Cancel leaves the search open, which is why the same button can be clicked again; only
        // Yes ends it with a new person.
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
            ExpectMessageWith("create a new hospital no. instead?", answer);
            search.Click("vkCommand1_3");
        }
    });
    EXPECT_EQ(request.How, Mode::NewPerson);
    EXPECT_EQ(request.Name.Last + request.Name.First + request.Sex, "DELA CRUZJUANM");
}

TEST_F(MasterSearch, ApostrophesInTheLastNameAreNotCompared)
{
    // Typed text matches from the start of the name, with apostrophes dropped on both sides:
    // SANTO'S D'ORO is compared as SANTOS DORO, which begins with SANTOS DO.
    const std::pair<const char*, const char*> storedAndTyped[] = {
        {"O'NEILL", "ONEILL"},     {"O'NEILL", "o'ne"},        {"O'NEILL", "O"},
        {"'T HART", "T HA"},       {"DELL'ORO", "DELLORO"},    {"SANTO'S D'ORO", "SANTOS DO"},
        {"SANTAN'NA", "SANTANNA"}, {"DE LA PE'A", "DE LA PEA"}};
    for (const auto& [stored, typed] : storedAndTyped) {
        // Each pass renames the same patient, so a count of 1 also shows that no other male
        // patient matches.
        Db().Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = '100003'", {stored});
        const db::Rows found = PatientMaster(Db()).Search({typed}, "M", "");
        EXPECT_EQ(found.Count(), 1) << typed;
        EXPECT_EQ(found.FirstOrNulls().Text(LastNameColumn), stored);
    }
    // The last pass left DE LA PE'A stored, compared as DE LA PEA, so a different final letter
    // finds nobody.
    EXPECT_TRUE(PatientMaster(Db()).Search({"DE LA PEB"}, "M", "").IsEmpty());

    // Nor when a name is checked for its spelling.
    const std::tuple<const char*, const char*, bool> spellings[] = {{"O'NEILL", "ONEILL", true},
                                                                    {"'T HART", "T HART", true},
                                                                    {"DELL'ORO", "DELLORO", true},
                                                                    {"SANTAN'NA", "SANTANNA", true},
                                                                    {"D'ALMEIDA-PEÑA", "DALMEIDA-PEÑA", true},
                                                                    {"O'NEILL", "ONEIL", false},
                                                                    {"O'NEILL", "ONEILLS", false}};
    // Unlike the search, the spelling check wants the whole name: for O'NEILL both ONEIL, one
    // letter short, and ONEILLS, one too many, are unknown.
    for (const auto& [stored, typed, isKnown] : spellings) {
        Db().Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = '100003'", {stored});
        EXPECT_EQ(!Db().Call("PATIENT_DATA..sp_Adm_ValidateLastName", {typed}).IsEmpty(), isKnown) << typed;
    }
    // The patient's last name is still O'NEILL from the loop above, so DELLORO can be known here
    // only through the middle name.
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET MiddleName = ? WHERE HospNum = '100003'", {"DELL'ORO"});
    for (const auto& [typed, isKnown] : {std::pair("DELLORO", true), std::pair("DELLOR", false)})
        EXPECT_EQ(!Db().Call("PATIENT_DATA..sp_Adm_ValidateLastName", {typed}).IsEmpty(), isKnown)
            << "middle " << typed;
}

TEST_F(MasterSearch, DeceasedAndOpenVisitsAreTurnedAway)
{
    const Request request = Search([&](Driver& search) {
        ExpectDialog("frmMessage", [](Driver& notice) {
            EXPECT_EQ(notice.Text("lblPatientName"), "ESTRELLA , RAMON U");
            notice.Screenshot();
            notice.Type("\n");
        });
        // Three Enters pass the name boxes, the space chooses the gender and so fills the list,
        // and the last Enter takes the current row. The notice then appears, and the list is
        // emptied.
        search.Type("estrella\n\n\n \n");
        EXPECT_EQ(search.RowCount("grdPatient"), 0);
        EXPECT_EQ(search.Focus(), "txtName0");
        ExpectMessage("You must choose a name from the list");
        search.FocusOn("grdPatient");
        search.Type("\n");

        search.Fill("txtName0", "o'neill");
        search.Click("vkCommand1_0");
        ExpectMessage("This patient is already register please verify at the list of patient ");
        search.DoubleClickRow("grdPatient", "O'NEILL");

        // After a search by the button the focus is on the list, so a bare Enter picks the row
        // found.
        search.Fill("txtName0", "galang\n");
        search.Click("vkCommand1_0");
        search.Type("\n");
    });
    EXPECT_EQ(request.How, Mode::PickedPerson);
    EXPECT_EQ(request.Patient.HospNum + request.Name.Middle, "100015MEDINA");
}

TEST_F(MasterSearch, UnpaidBillNeedsAValidatedUser)
{
    // The apostrophe, hyphen and Ñ must come through unchanged in both the balance dialog and its
    // report.
    Db().Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = '100014'", {"D'FAJARDO-PEÑA"});
    const auto scanAndAnswer = [&](const Answer& answer) {
        return Search([&](Driver& search) {
            ExpectMessage("Patient Card Does Not Exists!");
            search.Fill("txtHospNum", "100016\n");
            // displayText includes the blanks of the input mask: six dashes mean that the refused
            // number was cleared, and the next one is typed into the same box.
            EXPECT_EQ(search.Find<QLineEdit>("txtHospNum").displayText(), "------");
            ExpectDialog("frmBalanceCheck", answer);
            search.Type("100014\n");
        });
    };
    // Printing the report leaves the dialog open; Command2 then turns the patient away, and
    // nothing is logged.
    const Request refused = scanAndAnswer([&](Driver& dialog) {
        EXPECT_EQ(dialog.Text("lblPatientname"), "D'FAJARDO-PEÑA, LUCIA BELTRAN");
        ExpectReport(*this, "Balance Check Report", [](const QString& text) {
            EXPECT_THAT(text, HasText("Bayanihan Valley Medical Center"));
            EXPECT_THAT(text, HasText("D'FAJARDO-PEÑA, LUCIA BELTRAN"));
            EXPECT_THAT(text, HasText("Total balance | 2,300.00"));
        });
        dialog.Click("Command3");
        dialog.Click("Command2");
    });
    EXPECT_FALSE(refused.Patient.IsSelected());
    EXPECT_EQ(Db().Count("PATIENT_DATA..tbAdmitWithBalanceLog"), 0);

    // Registration goes on only after the question is answered Yes and a user is validated; the
    // log row pairs the patient, 100014, with that user, 1002.
    const Request allowed = scanAndAnswer([&](Driver& dialog) {
        ExpectMessageWith("allowed this patient to Register?", QMessageBox::Yes);
        ExpectValidation(Nurse);
        dialog.Click("Command1");
    });
    EXPECT_EQ(allowed.How, Mode::Card);
    EXPECT_EQ(Db().CallsOf("sp_Adm_SaveAdmitWithBalanceLogs"), QList<QStringList>({{"100014", "1002"}}));
}

TEST_F(MasterSearch, PreviousRecordsAreThoseOfTheCurrentRow)
{
    const Request request = Search([&](Driver& search) {
        // The trailing space chooses the gender and lists 100017 before 100001. Down moves to the
        // second row, so the records shown must be those of 100001.
        search.Type("dela cruz\n\n\n ");
        search.Press(Qt::Key_Down);
        ExpectDialog("frmClinicalInfo", [](Driver& records) {
            EXPECT_EQ(records.Text("txtHospNum") + records.Text("txtMiddleName"), "100001SANTOS");
            EXPECT_EQ(records.Column("grdConsultation", "Adm. #"), QStringList("301B"));
            records.Press(Qt::Key_Escape);
        });
        search.Click("vkCommand2");
    });
    // Looking at previous records chooses nobody.
    EXPECT_FALSE(request.Patient.IsSelected());
}

} // namespace
} // namespace registration
