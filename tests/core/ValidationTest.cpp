/*
 * Plays a user's keystrokes and clicks into the validation dialogs and the look-up lists, then
 * checks what the opening call hands back and what the database was asked. An ExpectDialog handler
 * has to stand ready before the call that opens its dialog, because that call returns once the
 * dialog has closed. In the same way ExpectMessage comes before the key or click that raises the
 * message. Both fixture names are aliases of ProgramTest, so they group the tests by name and
 * share no state between them.
 */
#include "core/LookUps.h"
#include "core/frmTransaction_UserValidation.h"
#include "support/ProgramTest.h"

namespace core {
namespace {

using namespace test;

using UserValidation = ProgramTest;
using LookUps = ProgramTest;

TEST_F(UserValidation, AdmitsOnlyTheDepartmentsUsersAndNeverSendsTheTypedCode)
{
    ExpectDialog("frmUserValidation", [&](Driver& dialog) {
        EXPECT_FALSE(dialog.IsVisible("txtReason"));
        // Enter after the ID leaves the focus in txtUserID, so the tab that begins the next keys
        // is what leads on from it.
        dialog.Type("2001\n");
        EXPECT_EQ(dialog.Focus(), "txtUserID");
        ExpectMessage(base::Information("Unauthorized User for this department", "Message"));
        dialog.Type("\tother\n");
        // The blanks round 1002 must go: the result below holds the bare ID.
        dialog.Fill("txtUserID", " 1002 \tnurse\n");
    });
    EXPECT_EQ(ValidateUser(nullptr, Session()).value().UserID, "1002");
    // Earlier tries may have called the procedure too, so the last call is the one for 1002. Its
    // code argument has 12 characters and starts with 5B, where the typed code has five.
    const QStringList sent = Db().CallsOf("sp_Check_User_Department_Access").last();
    EXPECT_EQ(sent[2], "9");
    EXPECT_TRUE(sent[1].startsWith("5B") && sent[1].size() == 12) << sent[1];
}

TEST_F(UserValidation, AnyWayOutButSuccessValidatesNobody)
{
    ExpectDialog("frmUserValidation", [&](Driver& dialog) {
        ExpectMessage("Please Enter Reason for Cancellation");
        // A right ID and code are not enough under Reason::Required; the dialog stays open and
        // asks for the reason.
        dialog.Type("1001\tkidney\n");
        ExpectMessage("Please Enter Reason for Cancellation");
        // Two blanks count as no reason, so the same message comes again.
        dialog.Type("  \n");
        EXPECT_EQ(dialog.Focus(), "txtReason"); // where the reason is still to be typed
        dialog.Window().close();
    });
    EXPECT_FALSE(ValidateUser(nullptr, Session(), Reason::Required));

    ExpectDialog("frmUserValidation", [&](Driver& dialog) {
        // A database failure shows its message and leaves the dialog open, which is why Escape is
        // still needed to get out.
        Db().FailAt(1);
        ExpectMessage(PlannedFailure);
        dialog.Type("1001\tkidney\n");
        dialog.Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(ValidateUser(nullptr, Session()));

    // The reason comes back trimmed and without its apostrophe.
    ExpectValidation(HeadNurse, " doctor's order ");
    EXPECT_EQ(ValidateUser(nullptr, Session(), Reason::Required).value().Reason, "doctors order");
}

TEST_F(UserValidation, ReturnNeedsAReasonOfSixLettersAndARefusalCloses)
{
    QString remark;
    ExpectDialog("frmTransaction_UserValidation", [&](Driver& dialog) {
        // The remark is abc12, a line break and deñ. It has ten characters, yet it is refused:
        // digits, the line break and ñ do not count as letters, which leaves a, b, c, d and e, one
        // short of six.
        dialog.Type("1002\nnurse\tabc12\ndeñ");
        ExpectMessage(base::Critical("Please enter more than 5 letters.", "Notification"));
        dialog.Click("cmdOK");
        EXPECT_EQ(dialog.Focus(), "txtRemarks");

        ExpectDialog("frmCMRemarks", [](Driver& list) { list.Press(Qt::Key_Escape); });
        dialog.Click("Command1");
        // Picking the same remark twice must add it once. The Reason below holds it a single time,
        // after a comma, and the typed line break has become two blanks.
        for (int twice = 0; twice < 2; ++twice) {
            ExpectDialog("frmCMRemarks", [&](Driver& list) {
                remark = list.Row("grdDispWindow", 1).value(1);
                list.Press(Qt::Key_Down);
                list.Type("\n");
            });
            dialog.Click("Command1");
        }
        dialog.Click("cmdOK");
    });
    const Validation validation = ValidateTransaction(nullptr, Session()).value();
    EXPECT_EQ(validation.Reason, "abc12  deñ, " + remark);
    EXPECT_EQ(Db().CallsOf("sp_Check_User_Department_Access").last()[2], "KS");

    ExpectDialog("frmTransaction_UserValidation", [&](Driver& dialog) {
        ExpectDialog("frmCMRemarks", [](Driver& list) { list.Press(Qt::Key_Escape); });
        dialog.Click("Command1");
        EXPECT_EQ(dialog.Text("txtRemarks"), "") << "leaving the list hands back no earlier remark";
        ExpectMessage("Unauthorized user for this department(KS-Visual Korvan - Kidney Service)");
        // The refusal closes this dialog by itself, so no key to leave it follows; ValidateUser's
        // dialog lets the user try again.
        dialog.Fill("txtUserID", "1002\nwrong\n");
    });
    EXPECT_FALSE(ValidateTransaction(nullptr, Session()));
}

TEST_F(LookUps, CodeLookUpAsksAgainForEachKeyAndReturnsTheSecondColumn)
{
    QStringList asked;
    const auto query = [&](const QString& criteria) {
        asked << criteria;
        return Db().Call("HEMODIALYSIS..spKidney_SearchRevenue", {"0", criteria});
    };
    // X is asked for first as the starting text, then each key asks again with all that was typed
    // so far, in capitals. Enter picks the row, and its second column is LB.
    ExpectDialog("frmSearch", [](Driver& list) { list.Type("la\n"); });
    EXPECT_EQ(PickCode(nullptr, Session(), {"Revenue Codes", query, "X"}), "LB");
    EXPECT_EQ(asked, QStringList({"X", "L", "LA"}));

    ExpectDialog("frmSearch", [](Driver& list) {
        // Two presses reach row 1, and the box then shows that row's first column. Closing the
        // window still picks nothing.
        list.Press(Qt::Key_Down);
        list.Press(Qt::Key_Down);
        EXPECT_EQ(list.Text("txtSearch"), list.Row("grdDispWindow", 1).value(0));
        list.Window().close();
    });
    EXPECT_FALSE(PickCode(nullptr, Session(), {"Revenue Codes", query}));
}

TEST_F(LookUps, MachineListNarrowsInTheBoxAndAnyKeyInTheListPicks)
{
    // Gives machines 2 and 3 a description that zx finds, so the list has two rows and the second
    // one is ZX 3.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMachine SET Description = CONCAT('ZX ', Code) WHERE Code IN (2, 3)");
    ExpectDialog("frmSearcher", [](Driver& list) {
        list.Type("zx");
        EXPECT_EQ(list.Column("grdDispWindow", "Code"), QStringList({"2", "3"}));
        list.Press(Qt::Key_Down);
        list.Press(Qt::Key_Down);
        list.Type("q");
    });
    EXPECT_EQ(PickMachine(nullptr, Db()).value().Description, "ZX 3");
}

} // namespace
} // namespace core
