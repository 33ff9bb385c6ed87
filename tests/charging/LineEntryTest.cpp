/*
 * Drives the entry grid of the charge window by keys and clicks, and checks what the lines, the
 * total, the hint and the editor then hold. Typing goes through one editor, txtEntry, that moves
 * from cell to cell: Enter checks the cell and goes on through department, item, dosage, quantity
 * and, for a doctor's fee, the unit price, after which a blank line is ready. Messages and dialogs
 * are queued before the keys that raise them, since an Enter does not return until they are
 * answered.
 */
#include "charging/LineEntry.h"

#include "ChargeWindow.h"
#include "ui/EntryGrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>

namespace charging {
namespace {

using namespace test;

using ChargeEntry = ChargeWindow;

// Eight blank cells joined by seven separators: the line that waits for typing below the finished
// ones.
constexpr char Empty[] = "|||||||";

TEST_F(ChargeEntry, ASlipIsTypedByKeyboardAlone)
{
    Driver& window = Open(SeniorInPatient);
    EXPECT_TRUE(window.IsVisible("fmSenior"));
    EXPECT_THAT(window.Text("txtDoctor"), HasText("Dr. "));
    // Four Enters finish a plain line: the department, the item, a dosage left blank and the
    // quantity of 1 that is offered.
    window.Type("hd\n101\n\n\n");
    // The dot of b.id is dropped, and BID fills in a quantity of 2, which the last Enter only
    // confirms: 2 x 200 = 400. The x of x3 is dropped in the same way below.
    window.Type("km\n7001\nb.id\n\n");
    window.Type("md\n104\n\n\n750.50\n");
    // The text fist is not an item code, so it opens the drug list, where a bare Enter takes 8003.
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("ku\nfist\n\nx3\n");

    EXPECT_EQ(Line(0), "HD|101|HEMODIALYSIS, NEW DIALYZER||1|2750|2750|N");
    EXPECT_EQ(Line(1), "KM|7001|HEPARINEX 5,000 IU VIAL|BID|2|200|400|N");
    EXPECT_THAT(Line(2), HasText("D'SOUZA||1|750.50|750.5|N"));
    EXPECT_EQ(Line(3), "KU|8003|FISTULA NEEDLE 16G||3|50|150|N");
    EXPECT_EQ(Line(4), Empty);
    EXPECT_EQ(LineCount(), 5);
    // 2750 + 400 + 750.50 + 150.
    EXPECT_EQ(window.Text("txtTotal"), "4050.50");

    window.Click("vkcmdHelpCode");
    EXPECT_TRUE(window.Column("grdRevenue", "Code").contains("KM"));
    window.Screenshot("-typed");
    window.Click("fraDept");
    EXPECT_FALSE(window.IsVisible("fraDept"));
}

TEST_F(ChargeEntry, RefusedTextsNeverReachTheLine)
{
    Driver& window = Open(HmoMember);
    // Asks after each step whether the message has come, so that a missing refusal is reported
    // with the keys that should have raised it.
    const auto refused = [&](const QString& keys, const QString& message) {
        ExpectMessageWith(message);
        window.Type(keys);
        EXPECT_TRUE(NothingIsAwaited()) << keys;
    };
    refused("zz\n", "Department Code Not Exist!!!");
    refused("ks\n203\n", "CASH-BASIS");
    EXPECT_EQ(Line(0), "KS|||||||");
    window.Type("202\n\n");
    for (const char* quantity : {"0\n", "1/2\n", "1.2.3\n"})
        refused(quantity, "Quantity should be greater than Zero!");
    // The price is filled in with the item, but the amount stays blank until a quantity has been
    // accepted.
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR||1|177.00||N");
    refused("1\nks\n202\n", "Can't charge the same Service !");
    EXPECT_EQ(window.Text("txtEntry"), "");

    Press(Qt::Key_Home);
    refused("km\n9999\n", "Code Not Exists!");
    refused("7006\n", "CARNIVELL 1 G AMPULE has no stocks left.");
    // After No the line stays blank but 7004 is still in the editor, so the bare Enter further
    // down asks the same question again.
    ExpectMessageWith("is not under PNF List", QMessageBox::No);
    window.Type("7004\n");
    EXPECT_EQ(Line(1), "KM|||||||");
    ExpectMessageWith("is not under PNF List", QMessageBox::Yes);
    window.Type("\n");
    // An unknown dosage opens the list first, and closing that without a pick brings the message.
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    refused("zz\n", "Dosage code does not exist.");

    window.Type("od\n\nku\n8004\n\n");
    refused("3\n", "Available stockOnhand for this item is : (2) \r\n Please");
    refused("2\nku\n8004\n", "Can't charge the same Medicine/Supply !");
    EXPECT_EQ(window.Text("txtEntry"), ""); // so that the next Enter does not offer the same item again
    // An HMO member pays the in-patient price of stock even as an out-patient, so SellingPriceIn
    // is the one to set to zero.
    Db().Execute("UPDATE INVENTORY..tbInvent SET SellingPriceIn = 0 WHERE ItemID = '8002'");
    refused("8002\n\n\n", "Unable to proceed Zero Unit Price");
    EXPECT_EQ(window.Text("txtTotal"), "9097.00");
}

// The hint below the grid is that of the cell being edited, whatever the last Enter did, refused or not.
TEST_F(ChargeEntry, TheHintSpeaksOfTheCellBeingEdited)
{
    Driver& window = Open();
    const auto hint = [&] { return window.Text("lblMessage"); };
    EXPECT_EQ(hint(),
              "Type the Charging Code..(See Department Codes for the list) click View help Code to view List of Code");
    // The keys, the refusal that they meet, and what the hint then speaks of.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"hd\n", nullptr, "Service Code"},
        {"101\n", nullptr, "Dosage Code"},
        {"\n", nullptr, "how many quantity"},
        {"\n", nullptr, "to view list of code"}, // as a finished line leaves it
        {"hd\n101\n", "Can't charge the same Service !", "Service Code"},
        {nullptr, nullptr, "to view List of Code"}, // Home
        {"sm\n", "A patient discount cannot be entered as a charge.", "to view List of Code"},
        {"ks\n202\n\n0\n", "Quantity should be greater than Zero!", "how many quantity"},
        {"1\nmd\n101\n\n\n", nullptr, "total amount"},
        {"500\n", nullptr, "to view list of code"},
    };
    // The rows are one continuous session: each starts in the cell where the one before ended, so
    // they cannot be reordered or run alone. Null keys stand for Home.
    for (const auto& [keys, refusal, expected] : steps) {
        if (refusal)
            ExpectMessageWith(refusal);
        if (keys)
            window.Type(keys);
        else
            Press(Qt::Key_Home);
        EXPECT_THAT(hint(), HasText(expected)) << keys;
    }
    // The stat mark has no hint of its own, and leaves the one that was shown.
    Press(Qt::Key_Up, 3);
    // From the department cell, four Ends pass item, dosage and quantity and reach the stat mark.
    // Home then goes back to the quantity, whose hint is the one that must survive the return.
    Press(Qt::Key_End, 4);
    Press(Qt::Key_Home);
    const QString before = hint();
    Press(Qt::Key_End);
    ASSERT_EQ(window.Find<ui::EntryGrid>("mshflexEntry").CurrentCell().Column, entry_column::Stat);
    EXPECT_EQ(hint(), before);
}

// Within a line, Shift+Tab goes back a cell as Home does, and from the line's first cell out of the grid.
TEST_F(ChargeEntry, ShiftTabGoesBackACellAndFromTheFirstOutOfTheGrid)
{
    Driver& window = Open();
    window.Type("hd\n101\n");
    const auto& grid = window.Find<ui::EntryGrid>("mshflexEntry");
    // The way back from the dosage skips the description, which is not typed: first the item, then
    // the department.
    for (const int column : {entry_column::ItemCode, entry_column::Department}) {
        window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(grid.CurrentCell(), (base::Cell{0, column}));
        EXPECT_EQ(window.Focus(), "txtEntry");
    }
    EXPECT_EQ(window.Text("txtEntry"), "HD");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(window.Focus(), "txtEntry");
    EXPECT_EQ(Line(0), "HD|101|HEMODIALYSIS, NEW DIALYZER||1|2500||N");
}

TEST_F(ChargeEntry, AFinishedLineNeverKeepsAnOldAmountOrItem)
{
    Driver& window = Open();
    window.Type("km\n7001\ntid\n\n");
    Press(Qt::Key_Up);
    ExpectMessage("Department Code Not Exist!!!");
    window.Type("zz\n");
    // The same department typed again keeps the line as it was, 3 x 180 = 540. A different one
    // empties it, as lb does at the end of this test.
    window.Type("km\n");
    EXPECT_EQ(Line(0), "KM|7001|HEPARINEX 5,000 IU VIAL|TID|3|180|540|N");

    // A new item drops the dosage, quantity and stat mark of the old one: TID and 3 give way to a
    // blank dosage and 1 x 8.25.
    window.Type("7005\n");
    EXPECT_EQ(Line(0), "KM|7005|CALCIVERA 500 MG TABLET||1|8.25|8.25|");
    // QID makes the quantity 4, and 4 x 8.25 = 33.00.
    window.Type("qid\n");
    EXPECT_EQ(window.Text("txtTotal"), "33.00");
    ExpectMessageWith("Available stockOnhand");
    // The refused 501 leaves a quantity of 1, not the 4 from before, so the total falls to 8.25.
    window.Type("501\n");
    EXPECT_EQ(window.Text("txtTotal"), "8.25");

    // The dosage is tested against this line's item, whichever was looked up last.
    Db().Execute("UPDATE INVENTORY..tbInvent SET OnHand = 2 WHERE ItemID = '7005'");
    window.Type("1\nkm\n7003\nod\n\n");
    window.ClickCell("mshflexEntry", 0, 3);
    ExpectMessage(base::Critical("There is no enough stock left for CALCIVERA 500 MG TABLET. Remaining stock is 2. "
                                 "The system can't process the specified item.",
                                 "Notification"));
    window.Type("tid\n");
    EXPECT_EQ(Line(0), "KM|7005|CALCIVERA 500 MG TABLET|||8.25|0|N");

    Press(Qt::Key_Home, 2);
    window.Type("lb\n");
    EXPECT_EQ(Line(0), "LB|||||||");
}

TEST_F(ChargeEntry, StatAddsItsSurchargeAndNTakesItOff)
{
    Driver& window = Open();
    window.Type("md\n101\n\n\n1500\nks\n202\n\n2\n");
    const auto markStat = [&](const QString& keys) {
        Press(Qt::Key_Up);
        Press(Qt::Key_End, 4);
        window.Type(keys);
    };
    markStat("y\n");
    EXPECT_EQ(Line(1), "KS|202|OXYGEN, PER HOUR||2|150|330.00|Y");
    EXPECT_EQ(window.Text("txtTotal"), "1830.00");
    markStat("n\n");
    EXPECT_EQ(window.Text("txtTotal"), "1800.00");
    // Y is set once more so that the bad code has something to undo: q is refused, and the line
    // falls back to N and 300.
    markStat("y\n");
    ExpectMessage(base::Question("Invalid Stat Code!", "Information"));
    markStat("q\n");
    EXPECT_EQ(Line(1), "KS|202|OXYGEN, PER HOUR||2|150|300.00|N");
}

TEST_F(ChargeEntry, AFeeCanBeRaisedButNotLowered)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET AllowEditAmount = 1");
    Driver& window = Open();
    // The fee 5.0.0 is what meets this message, although it speaks of a quantity. The 2 typed
    // before it is accepted.
    ExpectMessage(base::Notice{"Quantity should be greater than Zero!", "Message"});
    window.Type("md\n101\n\n2\n5.0.0\n");
    window.Type("500\n");
    window.ClickCell("mshflexEntry", 0, 5);
    ExpectMessage("Quantity should be greater than original value!");
    // The fee already entered is the floor: 499 is refused and 500 is put back in the editor,
    // while 600 is taken and gives 2 x 600 = 1200.
    window.Type("499\n");
    EXPECT_EQ(window.Text("txtEntry"), "500");
    window.Type("600\n");
    EXPECT_EQ(window.Text("txtTotal"), "1200.00");
}

TEST_F(ChargeEntry, PackagesFillFromTheEntryLineAndLeaveANewOne)
{
    Driver& window = Open();
    window.Type("lb\n302\n");
    Press(Qt::Key_Home, 2);
    ExpectMessage(base::Information("You have selected HEMO RE-USE PACKAGE", "Notification"));
    window.Type("hd02\n");
    EXPECT_THAT(Line(0), HasText("CREATININE"));
    EXPECT_EQ(Line(3), "KU|8003|FISTULA NEEDLE 16G||2|45|90|N");
    EXPECT_EQ(Line(5), Empty);
    EXPECT_EQ(window.Text("txtTotal"), "2520.00");

    // With the lines of HD02 in the grid a second package is refused, and the picker stays open
    // until Escape. The five lines and the blank one are left as they were.
    ExpectDialog("frmListPackage", [&](Driver& picker) {
        picker.ClickRow("mshflexPackage", "AP02");
        ExpectMessageWith("don't mix");
        picker.Click("cmdOption1");
        picker.Press(Qt::Key_Escape);
    });
    window.Click("vkbtnHemoPckge");
    EXPECT_EQ(LineCount(), 6);
}

TEST_F(ChargeEntry, AnAdmissionPackageIsPickedByEnterAlone)
{
    Driver& window = Open(SeniorInPatient);
    window.Type("ks\n202\n\n\n");
    // Enter opens the first package, goes on to Accept and accepts.
    ExpectDialog("frmListPackage", [](Driver& picker) { picker.Type("\n\n\n"); });
    window.Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_THAT(Line(1), HasText("HD|101|HEMODIALYSIS, NEW DIALYZER"));
    EXPECT_THAT(Line(4), HasText("LB|301|COMPLETE BLOOD COUNT"));
    EXPECT_EQ(Line(5), Empty);
    EXPECT_EQ(window.Text("txtTotal"), "4265.00");
}

TEST_F(ChargeEntry, DeleteAlwaysLeavesAnEntryLine)
{
    Driver& window = Open();
    ExpectMessage(base::Information("Row cannot be deleted because there are no entries yet.", "Notification"));
    window.Click("vkCommand1_8");
    window.FocusOn("mshflexEntry");
    // The second line stops at its dosage, so the button is also tried on an unfinished line. Once
    // that is deleted, a blank line stands in its place.
    window.Type("hd\n101\n\n\nlb\n301\n");
    const base::Notice question = base::Question("Are you sure to delete the request?", "Confirmation");
    ExpectMessage(question, QMessageBox::No);
    window.Click("vkCommand1_8");
    EXPECT_THAT(Line(1), HasText("301"));
    ExpectMessage(question, QMessageBox::Yes);
    window.Click("vkCommand1_8");
    EXPECT_EQ(Line(1), Empty);

    Press(Qt::Key_Up);
    // No question is queued for Alt+C, unlike the button. With the last entry gone, one blank line
    // remains to type in.
    window.Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Line(0), Empty);
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(window.Text("txtTotal"), "0.00");
}

TEST_F(ChargeEntry, TheEditorLiesOverTheCellItEditsOnALongSlip)
{
    Driver& window = Open();
    for (const char* line : {"hd\n101\n", "hd\n102\n", "hd\n103\n", "ks\n202\n", "lb\n301\n", "lb\n302\n", "xr\n401\n",
                             "us\n501\n", "ct\n551\n", "pa\n601\n", "pa\n602\n"})
        window.Type(QString(line) + "\n\n");
    ASSERT_EQ(LineCount(), 12);
    const auto& grid = window.Find<QAbstractItemView>("mshflexEntry");
    // Compares the editor with the place where the grid now draws the cell, so an editor left
    // behind when the rows move is noticed. It is looked up on each call because it does not
    // outlive its cell.
    const auto editorLiesOver = [&](int row, int column) {
        const QWidget& editor = window.Find("txtEntry");
        return editor.isVisible() && editor.geometry() == grid.visualRect(grid.model()->index(row, column));
    };
    EXPECT_TRUE(editorLiesOver(11, entry_column::Department));
    window.Type("lb\n");
    EXPECT_TRUE(editorLiesOver(11, entry_column::ItemCode));
    Press(Qt::Key_Up);
    EXPECT_TRUE(editorLiesOver(10, entry_column::ItemCode));
    Press(Qt::Key_Home);
    EXPECT_TRUE(editorLiesOver(10, entry_column::Department));
}

TEST_F(ChargeEntry, ADoctorsNameNeverStandsBesideAnotherCode)
{
    Driver& window = Open();
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Type("alonzo\n"); });
    window.Click("cmdDoctor");
    EXPECT_THAT(window.Text("txtDoctorID") + window.Text("txtDoctor"), HasText("103DR. ALONZO,"));
    // No doctor has the code 0, so the name is emptied and gets the focus. The joined text equals
    // the bare widget name only if the name is blank.
    window.Fill("txtDoctorID", "0\n");
    EXPECT_EQ(window.Focus() + window.Text("txtDoctor"), "txtDoctor");
    window.Type("\n");
    EXPECT_EQ(window.Focus(), "txtEntry");
}

TEST_F(ChargeEntry, TheHiddenDiscountBoxRepricesStockLinesOnly)
{
    Driver& window = Open(SeniorInPatient);
    window.Type("ku\n8003\n\n2\nlb\n301\n\n\n");
    EXPECT_FALSE(window.IsVisible("chkDiscounted"));
    // The total starts at 2 x 50 + 385 = 485. The first click lowers the needles to 45 each, 475
    // in all, and the second restores them; the laboratory line keeps its 385.
    for (const char* total : {"475.00", "485.00"}) {
        window.Find<QCheckBox>("chkDiscounted").click();
        EXPECT_EQ(window.Text("txtTotal"), total);
    }
}

TEST_F(ChargeEntry, ARefusalShowsWhatTheLineNowHoldsReadyToBeTypedOver)
{
    Driver& window = Open(HmoMember);
    const auto editor = [&] { // made anew for each cell
        const auto& box = window.Find<QLineEdit>("txtEntry");
        return box.text() + '|' + box.selectedText();
    };
    ExpectMessageWith("Available stockOnhand for this item is : (2)");
    window.Type("ku\n8004\n\n3\n");
    // The quantity is back at 1 and wholly selected, so the 2 typed next replaces it instead of
    // making 12.
    EXPECT_EQ(editor(), "1|1");
    window.Type("2\n");

    Press(Qt::Key_Up);
    Press(Qt::Key_End, 4);
    ExpectMessage(base::Question("Invalid Stat Code!", "Information"));
    window.Type("x\n");
    EXPECT_EQ(editor(), "N|N");
    window.Type("y\n");
    EXPECT_TRUE(Line(0).endsWith("|Y")) << Line(0);
}

} // namespace
} // namespace charging
