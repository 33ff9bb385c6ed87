#include "support/ProgramTest.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace patients {
namespace {

using namespace test;

class RegisteredList : public ProgramTest
{
protected:
    static QString Box(Driver& main)
    {
        return QStringList{main.Text("txtHospNum"), main.Text("txtIDNum"), main.Text("txtPatInOut"),
                           main.Text("lblStatus")}
            .join('|');
    }

    void ExpectRevokeOfPena()
    {
        ExpectMessage("Are you sure you want to REVOKE this patient " + Session().BoxPatient().Name + " ?",
                      QMessageBox::Yes);
        ExpectValidation(Nurse);
    }
};

TEST_F(RegisteredList, KeysAndClicksSelectAPatientWhole)
{
    Driver& main = Start();
    EXPECT_EQ(main.Text("lblRecordTotal"), "Out of   10");
    EXPECT_EQ(main.Focus(), "txtSearch0");
    EXPECT_FALSE(main.IsVisible("fraLoad") || Session().BoxPatient().IsSelected());

    main.Press(Qt::Key_Down);
    EXPECT_EQ(Box(main), "100007|304B|O|PWD Patient");
    main.Screenshot("-list");
    main.Press(Qt::Key_Down);
    EXPECT_EQ(Box(main), "100005|20002|I|");
    EXPECT_EQ(main.Text("LblRecNo"), "2");
    main.ClickHeading("ListView1", "Hospital #");
    EXPECT_EQ(main.Text("LblRecNo"), "5");

    Db().FailAt("PWDID");
    ExpectMessage(PlannedFailure);
    main.Press(Qt::Key_Down);
    EXPECT_EQ(Box(main), "100006|20003|I|");

    main.ClickRow("ListView1", "301B", Qt::RightButton);
    EXPECT_EQ(Session().SelectedListIdNum(), "301B");
    EXPECT_TRUE(main.IsVisible("mnuEntries"));
    main.Find<QMenu>("mnuEntries").close();

    main.Fill("txtSearch0", "o'n\n");
    EXPECT_EQ(main.Column("ListView1", "Admission #"), QStringList{"303B"});
    EXPECT_EQ(main.Text("LblRecNo"), "0");
    main.Click("cmdPatientList");
    EXPECT_EQ(main.RowCount("ListView1"), 10);
    EXPECT_EQ(Box(main) + main.Text("txtSearch0"), "|||o'n");
}

// A search that finds nobody leaves the box, whose patient the main window's commands still act on.
TEST_F(RegisteredList, AccessKeyTakesTheBoxWithItsTextForTheNextName)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    for (const char* name : {"villa", "quimpo"}) {
        main.Press(Qt::Key_T, Qt::AltModifier);
        main.Type(QString(name) + '\n');
        EXPECT_EQ(main.Text("txtSearch0") + main.Focus(), QString(name) + "txtSearch0");
    }
    EXPECT_EQ(main.RowCount("ListView1"), 0);
    EXPECT_TRUE(main.IsVisible("fraPat"));
    EXPECT_EQ(main.Text("txtPatName") + main.Text("txtIDNum"), "PEÑA, MARIA LUISA ROBLES302B");
}

TEST_F(RegisteredList, TimerSearchKeepsTheOrderAndThePatientAndBringsTheBoxUpToDate)
{
    Driver& main = Start();
    auto& timer = main.Find<QTimer>("Timer1");
    EXPECT_EQ(timer.intervalAsDuration(), std::chrono::minutes(5));
    main.ClickHeading("ListView1", "Hospital #");
    main.ClickRow("ListView1", "302B");
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = '302B'");
    QMetaObject::invokeMethod(&timer, "timeout");
    EXPECT_EQ(main.Text("LblRecNo"), "2");
    EXPECT_EQ(Session().BoxPatient().BillingDate, "03/12/2025 10:30:00 AM");

    Session().SetCurrentPatient({"100014", "201B"});
    QMetaObject::invokeMethod(&timer, "timeout");
    EXPECT_EQ(Session().CurrentPatient().IdNum, "201B");
    main.ClickRow("ListView1", "302B");
    EXPECT_EQ(Session().CurrentPatient().IdNum, "302B");
}

TEST_F(RegisteredList, PatientRevokedElsewhereLeavesTheBoxWithTheNextSearch)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    main.Fill("txtSearch0", "o'n\n");
    EXPECT_EQ(main.Text("txtIDNum"), "302B");

    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET OPDStatus = 'R', DcrDate = GETDATE() WHERE IdNum = '302B'");
    main.Click("vkcmdSearch");
    ExpectMessage("Select a patient.");
    main.Click("cmdPostCharge");
}

TEST_F(RegisteredList, CommandsFollowTheRightsAndAMissingRowDenies)
{
    Driver& main = Start(Clerk);
    main.ClickRow("ListView1", "302B");
    for (const char* command : {"lblEdit", "lblReceivableEntry", "lblRevoke"}) {
        ExpectMessage(base::Question("Unauthorized user", "Information"));
        main.Click(command);
    }

    core::Rights rights;
    rights.Set(core::Right::ReceivableEntry, true);
    core::RightsStore(Db()).SaveUserSetting(Clerk.Code, rights);
    Session().ApplyUserRights();
    EXPECT_FALSE(main.IsVisible("lblEdit") || main.IsVisible("lblRevoke"));
    ExpectMessage("Unauthorized user");
    main.Click("lblReceivableEntry");
}

TEST_F(RegisteredList, ReceivableEntryLeavesTheMainButtonsToTheRights)
{
    Driver& main = Start();
    core::Rights rights = core::RightsStore(Db()).LoadUserSetting(HeadNurse.Code).value_or(core::Rights());
    rights.Set(core::Right::NurseActivity, false);
    core::RightsStore(Db()).SaveUserSetting(HeadNurse.Code, rights);
    Session().ApplyUserRights();

    ExpectDialog("frmPostReceivable", [](Driver& window) { window.Window().close(); });
    main.Click("lblReceivableEntry");
    EXPECT_FALSE(main.IsEnabled("cmdResultEntry"));
    EXPECT_THAT(LogRemarks(), HasText("Click Receivable Button Entry;"));
}

TEST_F(RegisteredList, CommandsRefuseThePatientInTheBox)
{
    Driver& main = Start();
    const auto before = Db().Contents();
    const std::tuple<QString, const char*, const char*> cases[] = {
        {"", "lblEdit", "to Edit Registration!"},  {"", "lblRevoke", "to Revoke Registration!"},
        {"", "lblDischarge", "Select a patient."}, {"301B", "lblRevoke", "with hemo charges"},
        {"301B", "lblDischarge", "not yet clear"}, {"20002", "lblDischarge", "Unable to discharge in-patient"}};
    for (const auto& [idNum, command, refusal] : cases) {
        if (!idNum.isEmpty())
            main.ClickRow("ListView1", idNum);
        ExpectMessageWith(refusal);
        main.Click(command);
    }
    // The list no longer shows the patient in the box, whom the discharge is for all the same.
    main.ClickRow("ListView1", "305B");
    main.Fill("txtSearch0", "o'n\n");
    ExpectDialog("frmDischargeMenu", [](Driver& window) {
        EXPECT_EQ(window.Text("lblPatient"), "SORIANO, ELENA MANALO  -  305B");
        window.Click("cmdOptions1");
    });
    main.Click("lblDischarge");

    main.Fill("txtSearch1", "100002\n");
    for (const char* command : {"lblEdit", "lblRevoke"}) {
        ExpectMessage("No patient found.");
        main.Click(command);
    }
    EXPECT_TRUE(Db().Contents() == before);
}

TEST_F(RegisteredList, EditChangesOnlyARegisteredVisit)
{
    Driver& main = Start();
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"302B", "", true},
        {"20001", "", false},
        {"302B", "UPDATE HEMODIALYSIS..tbHemoMaster SET isHemoRegister = 'N' WHERE IdNum = '302B'", false},
        {"303B", "DELETE FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = '303B'", true}};
    for (const auto& [idNum, change, isEditable] : cases) {
        main.ClickRow("ListView1", idNum);
        if (*change)
            Db().Execute(change);
        const bool expected = isEditable;
        const QString shown = QString("%1 %2").arg(idNum, change);
        ExpectDialog("frmRegistration", [&](Driver& form) {
            EXPECT_EQ(form.IsEnabled("Frame5"), expected) << shown;
            form.Click("vkCmdClose");
        });
        main.Click("lblEdit");
    }
}

TEST_F(RegisteredList, RevokeIsAllOrNothing)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    const auto before = Db().Contents();
    Db().FailAt("SP_Hemo_UserLogin_Update");
    ExpectRevokeOfPena();
    ExpectMessage(PlannedFailure);
    main.Click("lblRevoke");
    EXPECT_TRUE(Db().Contents() == before);

    ExpectRevokeOfPena();
    ExpectMessage("Successfully Revoke..");
    main.Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(
        Db().Count("HEMODIALYSIS..tbHemoMaster WHERE IdNum = '302B' AND OPDStatus = 'R' AND RevokeUserName = '1002'"),
        1);
    EXPECT_EQ(AuditTrail(), QStringList{"1002: Revoke Registration : 302B"});
    EXPECT_EQ(Box(main), "|||");
    EXPECT_THAT(LogRemarks(), HasText("Click Revoke Button;"));
    EXPECT_FALSE(main.Column("ListView1", "Admission #").contains("302B"));
}

TEST_F(RegisteredList, RevokeOfARegistrationEndedElsewhereWritesNothing)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET DcrDate = GETDATE() WHERE IdNum = '302B'");
    const auto before = Db().Contents();
    ExpectRevokeOfPena();
    ExpectMessage("No patient found.");
    main.Click("lblRevoke");
    EXPECT_TRUE(Db().Contents() == before);
}

TEST_F(RegisteredList, StaysQuickWithTenThousandPatients)
{
    Driver& main = Start();
    for (int doubling = 0; doubling < 10; ++doubling) {
        const QString suffix = QString("-%1B").arg(doubling);
        Db().Execute("INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, HospNum, IdNum, PatientType, AdmDate) "
                     "SELECT CONCAT(RegistrationID, ?), HospNum, CONCAT(RegistrationID, ?), PatientType, AdmDate "
                     "FROM HEMODIALYSIS..tbHemoMaster WHERE DcrDate IS NULL",
                     {suffix, suffix});
    }
    QElapsedTimer clock;
    clock.start();
    main.Click("vkcmdSearch");
    main.ClickHeading("ListView1", "Admission Date");
    main.FocusOn("ListView1");
    main.Press(Qt::Key_End);
    EXPECT_EQ(main.Text("LblRecNo"), "10240");
    EXPECT_LT(clock.elapsed(), 5000) << "generous, for a busy build machine";
}

using SearchingWindow = ProgramTest;

TEST_F(SearchingWindow, ListsByTypeRefusesTheRegisteredAndGivesBackOnlyTheUsersRights)
{
    Driver& main = Start(Nurse);
    main.ClickRow("ListView1", "304B");
    main.Click("cmdRegister");
    EXPECT_FALSE(main.IsEnabled("cmdPostCharge"));
    EXPECT_EQ(main.Column("ListView1", "ADMISSION #"), QStringList({"20002", "20003", "20004", "20001"}));
    main.ClickRow("ListView1", "20004");
    EXPECT_EQ(main.Text("txtIDNum") + main.Text("txtPatInOut") + main.Text("lblStatus"), "20004I");
    main.ClickRow("ListView1", "20002");
    QMetaObject::invokeMethod(&main.Find<QTimer>("Timer1"), "timeout");
    EXPECT_EQ(main.Text("txtIDNum") + Session().SelectedListIdNum(), "20002304B");

    main.Click("optPatientType1");
    main.Screenshot("-search");
    main.Fill("txtSearch0", "nobody");
    main.Fill("txtSearch2", "301B\n");
    EXPECT_EQ(Db().CallsOf("spKidney_GetPatient").last(), QStringList({"O", "", "", "301B"}));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_X}) {
        ExpectMessage("This patient is already registered as Hemodialysis patient.");
        main.Press(key);
        EXPECT_EQ(main.Text("txtIDNum") + Session().CurrentPatient().IdNum, "301B");
    }

    main.Fill("txtSearch0", "nobody\n");
    ExpectMessage("No Patient searched.");
    QTest::mouseClick(main.Find<QAbstractItemView>("ListView1").viewport(), Qt::LeftButton);
    main.FocusOn("ListView1");
    ExpectMessage("No patient found.");
    main.Type("\n");

    main.Click("cmdPatientList");
    EXPECT_TRUE(main.IsVisible("frmHemoPatients") && main.IsEnabled("cmdPostCharge"));
    EXPECT_FALSE(main.IsEnabled("cmdCash"));
    main.Click("cmdRegister");
    EXPECT_EQ(Db().CallsOf("spKidney_GetPatient").last(), QStringList({"I", "", "", ""}));
}

TEST_F(SearchingWindow, ADoubleClickOnAnEmptyListSaysThatNoPatientIsFound)
{
    Driver& main = Start();
    main.Click("cmdRegister");
    main.Click("optPatientType1");
    main.Fill("txtSearch0", "NOBODY\n");
    EXPECT_EQ(main.RowCount("ListView1"), 0);
    ExpectMessage("No patient found.");
    QTest::mouseDClick(main.Find<QAbstractItemView>("ListView1").viewport(), Qt::LeftButton);
}

} // namespace
} // namespace patients
