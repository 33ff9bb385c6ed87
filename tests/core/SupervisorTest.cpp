/*
 * Tests the windows behind the supervisor's password, which are the editor of user rights and the
 * audit trail, and the log row of a run. OpenBehindTheGate is the usual way in: it registers the
 * password dialog and the window, then clicks the menu item, and the work handed to it runs while
 * that click is under way. Choose loads an employee into the editor and Save stores the ticks; the
 * results are read from the screen and from the database.
 */
#include "core/UserLog.h"
#include "support/ProgramTest.h"

namespace core {
namespace {

using namespace test;

class Supervisor : public ProgramTest
{
protected:
    // The work has to close its window at the end, or the click on the menu item does not return.
    void OpenBehindTheGate(Driver& main, const QString& item, const QString& window, const Answer& work)
    {
        ExpectDialog("frmDeletePassword", [](Driver& gate) { gate.Type("super\n"); });
        ExpectDialog(window, work);
        main.Click(item);
    }

    // The code and Enter open the search window, and the Enter typed there takes the employee it
    // found.
    void Choose(Driver& editor, const QString& employeeCode)
    {
        ExpectDialog("frmUserSearching", [](Driver& search) { search.Type("\n"); });
        editor.Fill("txtSeach", employeeCode + '\n');
    }

    void Save(Driver& editor)
    {
        ExpectMessage(base::Information("User Settings Successfully Saved! ", "Message"));
        editor.Click("cmdSave");
    }
};

TEST_F(Supervisor, GateTakesOnlyTheExactPassword)
{
    Driver& main = Start();
    ExpectDialog("frmDeletePassword", [&](Driver& gate) {
        // Upper case, a trailing blank and an empty entry all fail: the password is compared as it
        // stands, and the gate stays open for another try.
        for (const char* wrong : {"SUPER\n", "super \n", "\n"}) {
            ExpectMessage("Password not valid!");
            gate.Fill("txtPassword", wrong);
        }
        gate.Press(Qt::Key_Escape);
    });
    ExpectMessage(base::Critical("Access denied"));
    main.Click("mnuUserSetting");
}

TEST_F(Supervisor, EachBoxSavesItsOwnRight)
{
    // Box on the form and column in the table. Both names go into the look-ups as they are, so
    // their spelling has to match the form and the table.
    const std::pair<QString, QString> rights[] = {{"chkRegister", "isRegister"},
                                                  {"chkCashAssessment", "isCashAssessment"},
                                                  {"chkNurseActivity", "isNurseActivity"},
                                                  {"chkPostCharge", "isPostCharge"},
                                                  {"chkCsr", "isCSRReqeust"},
                                                  {"chkPh", "isPHRequest"},
                                                  {"chkMaintenance", "isMaintenance"},
                                                  {"chkReports", "isReports"},
                                                  {"chkReceivable", "isReceivableEntry"},
                                                  {"chkRevokeRegister", "isRevokeRegister"},
                                                  {"chkPatientLedger", "isPatientLedger"},
                                                  {"chkCancelCharges", "isCancelCharges"},
                                                  {"chkEditREgister", "isEditRegister"},
                                                  {"chkReturnMedSup", "isAllowReturnPostMedicineSupplies"}};
    OpenBehindTheGate(Start(), "mnuUserSetting", "frmUserSetting", [&](Driver& editor) {
        for (const auto& [box, column] : rights) {
            const QString granted = "HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = '1003' AND " + column + " = 1";
            // Earlier rounds have left their own rights granted, so 0 here also shows that none of
            // those saves touched this column: in the second round isRegister is already 1 and
            // isCashAssessment still 0.
            EXPECT_EQ(Db().Count(granted), 0) << column;
            Choose(editor, "1003");
            EXPECT_FALSE(editor.IsChecked(box)) << box;
            editor.Click(box);
            Save(editor);
            EXPECT_EQ(Db().Count(granted), 1) << column;
        }
        editor.Click("cmdClose");
    });
}

TEST_F(Supervisor, EditorNeverSavesOneEmployeesTicksForAnother)
{
    Driver& main = Start();
    OpenBehindTheGate(main, "mnuUserSetting", "frmUserSetting", [&](Driver& editor) {
        EXPECT_FALSE(editor.IsEnabled("cmdSave"));
        Choose(editor, "1001");
        EXPECT_TRUE(editor.IsChecked("chkPostCharge"));
        editor.Screenshot("-filled");

        ExpectDialog("frmUserSearching", [](Driver& search) {
            search.Fill("txtSearchName", "san\n");
            EXPECT_EQ(search.RowCount("mshflexList"), 2) << "SANCHEZ is of another department";
            search.DoubleClickRow("mshflexList", "SANDOVAL , TRINA");
        });
        editor.Fill("txtSeach", "\n");
        // The ticks of 1001 were loaded just before; if they stayed, a save would give them to the
        // employee chosen now.
        EXPECT_FALSE(editor.IsChecked("chkPostCharge")) << "no rights row";

        Choose(editor, "1001");
        editor.Click("chkPostCharge");
        Db().FailAt(1);
        ExpectMessage(PlannedFailure);
        editor.Click("cmdSave");
        // A failed save must keep the ticks and the employee, so that the next Save can store them
        // without a new choice.
        EXPECT_TRUE(editor.IsChecked("chkRegister"));
        Save(editor);
        EXPECT_FALSE(editor.IsEnabled("cmdSave")) << "a second save would remove every right";
        editor.Click("cmdClose");
    });
    // The main window follows the rights just saved for 1001 without a restart: the one unticked
    // is gone, the other remains.
    EXPECT_FALSE(main.IsEnabled("cmdPostCharge"));
    EXPECT_TRUE(main.IsEnabled("cmdRegister"));
}

TEST_F(Supervisor, AuditTrailShowsOnlyTheLatestSearch)
{
    Db().Execute("DELETE FROM CLINICAL_AREA..tbUserLogs");
    Driver& main = Start();
    UserLog log(Session());
    log.SaveAuditTrail_UserLogFile("1001", "Save Charges for Patient: O'NEILL");
    log.SaveAuditTrail_UserLogFile("1002", "Revoke Registration : 301B");
    // A log entry takes its time from the database's clock, so setting it back makes one for 11
    // March. It is set right again before the window opens, whose search begins with today.
    Db().SetClock(StartOfTest.addDays(-1));
    log.SaveAuditTrail_UserLogFile("1002", "Yesterday");
    Db().SetClock(StartOfTest);

    OpenBehindTheGate(main, "mnuUserLogs", "frmTrails", [this](Driver& trails) {
        trails.Fill("txtUserID", "1001\n");
        EXPECT_EQ(trails.Row("ListView1", 0),
                  QStringList({"03/12/2025 10:30:00 AM", "Save Charges for Patient: O'NEILL"}));
        trails.Fill("txtUserID", " 1002 \n");
        EXPECT_EQ(trails.Column("ListView1", "Remarks #"), QStringList{"Revoke Registration : 301B"});
        trails.FocusOn("dptStart");
        trails.Type("3/11/2025");
        trails.Fill("txtUserID", "1002\n");
        // The start date is sent as midnight, so the entry of 10:30 AM on that day falls within
        // the search.
        EXPECT_EQ(Db().CallsOf("LoadUserLogs").last().first(), "03/11/2025 12:00:00 AM");
        EXPECT_THAT(trails.Column("ListView1", "Remarks #"), testing::Contains("Yesterday"));
        trails.Screenshot("-filled");
        trails.Press(Qt::Key_Escape);
    });
}

TEST_F(Supervisor, RemarksGrowOnTheRunsOwnLogInRow)
{
    UserLog log(Session());
    // Written before this run has a log-in row, so it must not appear in the one opened next.
    log.Remark("Earlier run;");
    log.OpenLogInRow();
    log.Update_LogFile("Open Charge Entry; ");
    // The user changes and a new UserLog is made, yet the remark goes to the same row: which row
    // it is does not depend on the object, and the update still names 1001, who opened it.
    Session().SetUser({"1002", "JOEL MERCADO"});
    UserLog(Session()).Remark("Exit program;");
    EXPECT_EQ(LogRemarks(), "LogIn:Open Charge Entry; Exit program;");
    EXPECT_EQ(Db().CallsOf("SP_Hemo_UserLogin_Update").last(), QStringList{"1001"});
}

} // namespace
} // namespace core
