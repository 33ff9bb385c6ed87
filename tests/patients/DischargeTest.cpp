#include "patients/frmClearPatient.h"
#include "patients/frmDischargeMenu.h"
#include "patients/frmHBPS.h"
#include "support/ProgramTest.h"

#include <QDateEdit>
#include <QLineEdit>

namespace patients {
namespace {

using namespace test;

const core::Patient Pena{"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out};
const core::Patient Soriano{"100008", "305B", "SORIANO, ELENA", core::PatientType::Out};
const core::Patient Villarosa{"100004", "20001", "VILLAROSA, CONSUELO", core::PatientType::In};

class PatientDischarge : public ProgramTest
{
protected:
    void Save(Driver& window, const QString& outcome)
    {
        ExpectMessageWith("about to be discharged", QMessageBox::Yes);
        ExpectValidation(Nurse);
        ExpectMessageWith(outcome);
        window.Click("cmdOptions0");
    }
};

TEST_F(PatientDischarge, IsAllOrNothingHappensOnceAndMovesThePatientToThePreviousOnes)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "305B");
    Db().SetClock(StartOfTest.addDays(1));
    const auto before = Db().Contents();
    ExpectDialog("frmDischargeMenu", [&](Driver& window) {
        const auto& day = window.Find<QDateEdit>("dtpDCR0");
        EXPECT_EQ(day.minimumDate(), QDate(2025, 3, 11));
        EXPECT_EQ(day.maximumDate(), QDate(2025, 3, 13));
        // A date outside the stay is refused as it is typed.
        ExpectMessage("The date must not be after 03/13/2025.");
        window.Fill("dtpDCR0", "03/14/2025");
        ExpectMessage("The date must not be before 03/11/2025.");
        window.Fill("dtpDCR0", "3/10/2025");
        window.Fill("dtpDCR0", "3/13/2025");
        window.Choose("cmbResult", "Improved");
        EXPECT_FALSE(window.IsVisible("fraExpired"));
        window.Choose("cmbDisposition", "Expired");
        window.Fill("dtpTOD", "4:15:00 am");
        window.Click("OptMDischarge1");
        window.Fill("txtRemarks", "son's wish");
        window.Screenshot("-filled");

        Db().FailAt("spSaveUserLogs");
        Save(window, QString("Error While Discharging Patient  ") + PlannedFailure);
        EXPECT_TRUE(Db().Contents() == before);
        Save(window, "Patient Successfully Discharged !");
    });
    main.Click("lblDischarge");
    EXPECT_EQ(Db().CallsOf("spDischargeHemoPatients").last(),
              QStringList({"100008", "305B", "03/13/2025 10:30:00 AM", "1002", "2", "5", "2", "son`s wish", "",
                           "03/13/2025 04:15:00 AM"}));
    EXPECT_EQ(Db().Value("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '305B'"),
              "03/13/2025 10:30:00 AM");
    EXPECT_FALSE(main.Column("ListView1", "Admission #").contains("305B"));
    EXPECT_EQ(main.Text("txtIDNum") + main.Text("txtPatName"), "");
    ExpectMessage("Select a patient.");
    main.Press(Qt::Key_G, Qt::AltModifier);

    // As from a list at another workstation that still shows the patient.
    frmDischargeMenu again(nullptr, Session(), Soriano);
    Driver second(again);
    Save(second, "already discharged");
    second.Click("cmdOptions1");
    EXPECT_EQ(AuditTrail(), QStringList{"1002: Discharge Patient : 305B"});
    ExpectDialog("frmPreviousPatient", [](Driver& window) {
        window.Click("optPatientType1");
        window.Type("sor\n");
        EXPECT_EQ(window.Column("mshflexList", "ADM. Num."), QStringList{"305B"});
        window.Click("cmdClose");
    });
    main.Click("mnuPrevious");
}

// Typed as a hand types it, Shift held for each colon and capital: the discharge is at the time typed.
TEST_F(PatientDischarge, IsAtTheTimeTypedOnTheKeyboard)
{
    frmDischargeMenu held(nullptr, Session(), Soriano);
    Driver window(held);
    window.Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(window.Focus(), "dtpDCR1");
    window.Type("02:05:09 PM");
    EXPECT_EQ(window.Text("dtpDCR1"), "02:05:09 PM");
    Save(window, "Patient Successfully Discharged !");
    EXPECT_EQ(Db().CallsOf("spDischargeHemoPatients").last().at(2), "03/12/2025 02:05:09 PM");
}

TEST_F(PatientDischarge, PendingRequestRefusesAndNoCloses)
{
    frmDischargeMenu held(nullptr, Session(), {"100009", "306B", "LACSON, BENITO"});
    ExpectMessageWith("Has Pending Request(s)!");
    Driver(held).Click("cmdOptions0");
    EXPECT_TRUE(held.isVisible());

    frmDischargeMenu admitted(nullptr, Session(), Villarosa);
    Driver window(admitted);
    EXPECT_EQ(window.Text("txtAdmDate") + ' ' + window.Text("txtADMTime"), "03/08/2025 10:30:00 AM");
    ExpectMessageWith("about to be discharged", QMessageBox::No);
    window.Click("cmdOptions0");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_THAT(Db().CallsOf("spDischargeHemoPatients"), testing::IsEmpty());
}

using DischargeNotices = ProgramTest;

TEST_F(DischargeNotices, AssistantAnnouncesThemUntilAllAreCleared)
{
    Driver& main = Start();
    const auto expectClearance = [&](const QString& idNum) {
        ExpectDialog("frmDischargeNotice", [idNum](Driver& list) { list.DoubleClickRow("lvwRequest", idNum); });
        ExpectDialog("frmClearPatient", [&](Driver& window) {
            EXPECT_FALSE(main.IsVisible("merlin"));
            EXPECT_EQ(window.Text("txtClearedBy") + window.Text("txtClearDate"), "(1001) AMELIA SANTOSFor clearing");
            window.Type("Dr. D'Souza agrees");
            window.Screenshot("-filled");
            ExpectValidation(Nurse);
            ExpectMessage("Patient has been cleared for discharge.");
            window.Click("cmdSave");
        });
    };
    expectClearance("20001");
    main.Click("mnuDischargeNotice");
    EXPECT_EQ(Db().CallsOf("spKidney_ClearPatientForDischarge"),
              QList<QStringList>({{"20001", "1002", "Dr. D`Souza agrees"}}));
    EXPECT_EQ(main.Text("merlin"), "You have discharge notice.");

    expectClearance("305B");
    main.Click("merlin");
    EXPECT_FALSE(main.IsVisible("merlin"));
    EXPECT_THAT(AuditTrail(), testing::IsEmpty());
}

TEST_F(DischargeNotices, ClearedOrMissingNoticeCannotBeSaved)
{
    for (const auto& [idNum, shown] : {std::pair("20003", "&CloseNO OUTSTANDING SUPPLIES"), {"999", "&Ignore"}}) {
        frmClearPatient clearance(nullptr, Session(), idNum);
        Driver window(clearance);
        EXPECT_FALSE(window.IsEnabled("cmdSave"));
        window.Fill("txtClearRemarks", "x");
        EXPECT_EQ(window.Text("cmdIgnore") + window.Text("txtClearRemarks"), shown);
    }
}

TEST_F(DischargeNotices, ClearanceThatComesSecondIsNotAnnouncedAsSaved)
{
    frmClearPatient clearance(nullptr, Session(), "20001");
    Driver window(clearance);
    window.Fill("txtClearRemarks", "second");
    NoticeStore(Session()).ClearForDischarge("20001", "1001", "first");

    ExpectValidation(Nurse);
    ExpectMessage("This patient has been cleared at another workstation. Your remarks were not saved.");
    window.Click("cmdSave");
    EXPECT_EQ(window.Text("txtClearRemarks"), "second");
    EXPECT_EQ(NoticeStore(Session()).LoadNoticePatient("20001")[0].Text("ClearRemarks"), "first");
}

class ProcessingSheet : public ProgramTest
{
protected:
    // Opens it modally, as the chart does.
    void Work(const core::Patient& patient, const Answer& steps)
    {
        ExpectDialog("frmHBPS", steps);
        frmHBPS(nullptr, Session(), patient).exec();
    }

    void Close(Driver& window, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"), answer);
        window.Click("Command1_2");
    }
};

TEST_F(ProcessingSheet, SavedNoticeComesBackAndTheFinalOneLocksIt)
{
    Work(Pena, [&](Driver& window) {
        window.Fill("txtRemarks", "it's fine");
        window.Fill("dtpOrderTime", "02:05 PM");
        window.Fill("dtpOperation", "");
        ExpectMessage("Invalid OPERATION DATE");
        window.Fill("txtMedDiagnosis", "ckd");
        window.Fill("txtOperation", "hd");
        window.Fill("txtMedicalFees", "dr. almeda 500");
        window.Screenshot("-filled");
        Close(window, QMessageBox::Cancel);

        const auto before = Db().Contents();
        Db().FailAt("spSaveUserLogs");
        ExpectValidation(Nurse);
        ExpectMessage(PlannedFailure);
        window.Click("Command1_0");
        EXPECT_TRUE(Db().Contents() == before);
        Db().SetClock(StartOfTest.addSecs(60));
        ExpectValidation(Nurse);
        window.Click("Command1_0");
    });
    QStringList sent{"302B",
                     Pena.Name,
                     "1002",
                     "03/12/2025 10:31:00 AM",
                     "03/12/2025 02:05:00 PM",
                     "03/12/2025 12:00:00 AM",
                     "",
                     "CKD",
                     "HD",
                     "DR. ALMEDA 500",
                     "IT'S FINE",
                     "S"};
    EXPECT_EQ(Db().CallsOf("spKidney_SendDcrNotice").last(), sent);

    Work(Pena, [&](Driver& window) {
        ExpectValidation(HeadNurse);
        window.Click("Command1_1");
    });
    sent[2] = "1001";
    sent.last() = "F";
    EXPECT_EQ(Db().CallsOf("spKidney_SendDcrNotice").last(), sent);
    EXPECT_EQ(Session().CurrentPatient().RoomID + ' ' + Session().CurrentPatient().AdmissionDate,
              "OPD 03/12/2025 10:30:00 AM");

    Work(Pena, [&](Driver& window) {
        EXPECT_FALSE(window.IsEnabled("Command1_0") || window.IsEnabled("Command1_1"));
        Close(window);
    });
    const QString text = ": Send Discharge Notice / Order to Patient : " + Pena.Name;
    EXPECT_EQ(AuditTrail(), QStringList({"1002" + text, "1001" + text}));
    EXPECT_THAT(ErrorOf([&] { NoticeStore(Session()).Send(Soriano, {}, "1001"); }), HasText("final"));
}

TEST_F(ProcessingSheet, RefusesWhatIsNoDateOrTime)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"dtpOrder", "13/01/2025", "Invalid ORDER DATE -> 13/01/2025 e.g (01/18/2002)"},
        {"dtpOperation", "02/30/2025", "Invalid OPERATION DATE02/30/2025 e.g (01/18/2002)"},
        {"dtpBill", "", "You Must fill up 'Bill Up To' textbox first..."},
        {"dtpBill", "03/", "Invalid BILL UP TO DATE -> 03/__/____ e.g (01/18/2002)"},
        {"dtpOperTime", "25:00", "Invalid Time..."}};
    Work(Villarosa, [&](Driver& window) {
        window.Fill("dtpOperation", "03122025");
        window.Fill("txtRemarks", "");
        window.Find<QLineEdit>("dtpOrder").clear();
        for (const auto& [name, typed, refusal] : cases) {
            auto& box = window.Find<QLineEdit>(name);
            const QString good = box.text();
            box.setText(typed);
            ExpectMessage(refusal);
            window.Click("Command1_1");
            EXPECT_EQ(window.Focus(), name);
            box.setText(good);
        }
        ExpectMessage(base::Critical("Invalid Time...", "10:30 AM"));
        ExpectMessage("Invalid Time...");
        window.Fill("dtpOperTime", "9x:15 am\n");
        EXPECT_EQ(window.Text("dtpOperTime"), "9:15 am");
        ExpectValidation();
        window.Click("Command1_1");
    });
    const QStringList sent = Db().CallsOf("spKidney_SendDcrNotice").value(0);
    EXPECT_EQ(sent.value(4) + '|' + sent.value(6), "|03/12/2025 09:15:00 AM");
    EXPECT_NE(Session().CurrentPatient().RoomID, "OPD");
}

} // namespace
} // namespace patients
