/*
 * Drives the charge slip window through the main window's F1 key and checks which slip number is
 * announced, shown and stored. The fixture opens the dialog with a script to run inside it, and a
 * script registers an expected message before the action that raises it. The counter in
 * tbKidneyChargeSlip is the state the tests share with the window: reading it back tells whether a
 * step moved it.
 */
#include "charging/frmChargeSlipNo.h"
#include "support/ProgramTest.h"

namespace charging {
namespace {

using namespace test;

class SlipSequenceWindow : public ProgramTest
{
protected:
    void Open(const Answer& answer)
    {
        Driver& main = Start();
        ExpectDialog("frmChargeSlipVerification", answer);
        main.Press(Qt::Key_F1);
    }

    void ExpectAvailable(const QString& number)
    {
        ExpectMessage(base::Information("Available Charge Slip Number : " + number, "Message"));
    }

    QString NextSlip() { return Db().Value("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip"); }
};

TEST_F(SlipSequenceWindow, TheNextSlipGetsTheFreeNumberThatIsAnnounced)
{
    Open([this](Driver& dialog) {
        EXPECT_EQ(dialog.Text("txtChargeSlip"), "1010");
        EXPECT_EQ(dialog.Text("lblEmployeeName"), "AMELIA SANTOS");
        // The box shows 1010 from the start, but the announcement comes with the first key typed.
        ExpectAvailable("1010");
        dialog.Type("x");
        EXPECT_EQ(NextSlip(), "1010");

        // C01004K is free, but the slip would be C1004K.
        ExpectAvailable("1009");
        // The leading zero drops out of the lookup: 01004 is treated as 1004, and 1009 is offered
        // instead.
        dialog.Fill("txtChargeSlip", "01004\n");
        EXPECT_EQ(dialog.Text("txtChargeSlip"), "1009");
        EXPECT_EQ(NextSlip(), "1009");

        dialog.Fill("txtChargeSlip", "2000");
        ExpectAvailable("2000");
        dialog.Click("cmdSave");
    });
    // The procedure gets the number before the wanted one: 1999 is sent, and the counter then
    // reads 2000.
    EXPECT_EQ(Db().CallsOf("Update_Chargeslip").last(), QStringList({"1001", "1999"}));
    EXPECT_EQ(NextSlip(), "2000");
}

TEST_F(SlipSequenceWindow, ARefusalOrAFailureLeavesTheCounterAlone)
{
    const QString invalid = "Invalid Chargeslip Number!";
    // 3000 differs from the numbers typed below, so a stray write would show at the end.
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET ChargeSlip = 3000");
    Open([&](Driver& dialog) {
        for (const QString typed : {"12/3", "1.5"}) {
            ExpectMessage(invalid);
            dialog.Fill("txtChargeSlip", typed + "\n");
        }

        dialog.Fill("txtChargeSlip", "1004");
        Db().FailAt("Update_Chargeslip");
        ExpectMessageWith(PlannedFailure);
        dialog.Click("cmdSave");
        // A failed save keeps the typed number in its box.
        EXPECT_EQ(dialog.Text("txtChargeSlip"), "1004");

        dialog.Fill("txtEmployeeID", "1002"); // has no counter row
        ExpectMessage(invalid);
        dialog.Fill("txtChargeSlip", "1004\n");

        // An emptied box is refused at Save with the same message as a malformed number.
        dialog.Press(Qt::Key_A, Qt::ControlModifier);
        dialog.Press(Qt::Key_Delete);
        ExpectMessage(invalid);
        dialog.Click("cmdSave");
    });
    EXPECT_EQ(NextSlip(), "3000");
}

TEST_F(SlipSequenceWindow, NamesTheEmployeeTyped)
{
    Db().Execute("DELETE FROM HEMODIALYSIS..tbKidneyChargeSlip");
    Db().Execute("UPDATE PASSWORD..tbPasswordMaster SET MiddleName = NULL WHERE EmployeeID = '1002'");
    Open([this](Driver& dialog) {
        EXPECT_EQ(dialog.Text("txtChargeSlip"), "");
        dialog.Fill("txtEmployeeID", " 1002\n");
        ExpectMessageWith("There is no employee number record");
        // An unknown number leaves the last name found on the label.
        dialog.Fill("txtEmployeeID", "9\n");
        EXPECT_EQ(dialog.Text("lblEmployeeName"), "JOEL MERCADO");
        dialog.Press(Qt::Key_Escape);
    });
}

TEST_F(SlipSequenceWindow, TheLargeNumberClosesOnEnter)
{
    ExpectDialog("frmChargeSlipNo", [](Driver& dialog) {
        EXPECT_EQ(dialog.Text("lblChargeSlip"), "OP55555555");
        dialog.Type("\n");
    });
    ShowChargeSlipNo(nullptr, "OP55555555");
}

} // namespace
} // namespace charging
