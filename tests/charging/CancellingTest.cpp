/*
 * Drives the charge window through cancelling charges that were posted as single items, as a
 * package line or as a package loaded item by item. A test posts or opens a slip, registers the
 * messages and dialogs it expects, and only then makes the click or key press that raises them. It
 * then compares what the slip bills, what is on hand in stock and what the audit trail says.
 * Several tests do a second workstation's work inside the validation dialog, between the user's
 * answer and the write. The parameterized part at the end runs returns and cancellations in
 * different orders over one slip.
 */
#include "ChargeWindow.h"
#include "assessment/frmCancellation.h"
#include "base/Numbers.h"
#include "charging/ChargeCanceller.h"
#include "supplies/SupplyWindows.h"
#include "supplies/frmReturn.h"
#include "support/Reports.h"

#include <QAbstractItemView>
#include <QTableView>

namespace charging {
namespace {

using namespace test;

constexpr char AlreadyZero[] = "Can't Cancel this Charges. The Total Amount is already Zero!";
constexpr char HasResult[] = "Can't Cancel this Charges. You have already entered a result for this charge!";
constexpr char CancelQuestion[] = "Are you sure you want to Cancel this Charge?";

class ChargeCancelling : public ChargeWindow
{
protected:
    // As slip C1009K of a patient who has no other, and then lists it.
    Driver& Post(const QString& keys)
    {
        // The keys must leave the window ready to be saved, because the slip is saved and the list
        // of charges opened straight after them. A test that loads a package item by item has to
        // register the "You have selected" message before it calls this.
        Driver& window = Open(HmoMember);
        window.Type(keys);
        Save();
        window.Click("vkCommand1_3");
        return window;
    }

    void ExpectCancellation()
    {
        // The two are registered in the order in which the window raises them: first the question,
        // then the user validation. The remark given here reaches the charging procedure, as the
        // first test's joined arguments show.
        ExpectMessage(CancelQuestion, QMessageBox::Yes);
        ExpectValidation(Nurse, "Entered by mistake");
    }

    void Cancel(const QString& list, const QString& cell)
    {
        // The row is selected before anything is registered, so the question and the validation
        // belong to the button's click and not to the selection. The cell may be any text that
        // finds the row, such as an item code or an amount.
        Window().ClickRow(list, cell);
        ExpectCancellation();
        Window().Click("vkcmdOption_1");
    }

    void ExpectRefusal(const QString& cell, const QString& message, const QString& list = "mshflexList")
    {
        // Only the refusal is registered, neither the question nor the validation: these refusals
        // come before the user is asked anything. A refusal that comes after the questions has to
        // be set up by hand, as the test of another workstation's cancellation does.
        Window().ClickRow(list, cell);
        ExpectMessage(base::Critical(message, "Message"));
        Window().Click("vkcmdOption_1");
    }

    // While the user answers for the cancellation, another workstation does its work.
    void CancelWhile(const QString& cell, const std::function<void()>& meanwhile)
    {
        // The other work runs once the question is answered but before the user is validated, so
        // whatever the window read on selecting the row is out of date by the time it writes. The
        // lambda keeps its own copy of the function, since the dialog runs it later.
        Window().ClickRow("mshflexList", cell);
        ExpectMessage(CancelQuestion, QMessageBox::Yes);
        ExpectDialog("frmUserValidation", [meanwhile](Driver& dialog) {
            meanwhile();
            dialog.Type("1001\tkidney\tWrong item\n");
        });
        Window().Click("vkcmdOption_1");
    }

    void CancelPackage(const QString& package)
    {
        // Unlike Cancel, this registers nothing. The double click itself starts the cancellation,
        // so the caller must first register the package question and whatever follows it.
        Window().Choose("SSTab1", "Pac&kage Charges");
        Window().DoubleClickRow("mshflexPackage", package);
    }

    // This comes before the question and validation of ExpectCancellation, so a full package
    // cancellation registers this one first. Where the package is refused, the refusal takes the
    // place of those two.
    void ExpectPackageQuestion() { ExpectMessage("Are you sure you want to Cancel this Package?", QMessageBox::Yes); }

    // So many blood line sets of the patient's slip go back through the return window, for what it offers, and the
    // supply room processes them; with no credit expected, the list of issued items no longer offers the set.
    void ReturnSets(const QString& quantity, const QString& credit)
    {
        // The return window lives only for this call and, where a credit is expected, the return
        // is processed before the end. So no return is left pending that would make a later
        // cancellation of the slip be refused.
        supplies::frmReturn returns(nullptr, Session(), supplies::RequestKind::CentralSupply, Pena);
        Driver window(returns);
        if (credit.isEmpty()) {
            ExpectDialog("frmIssuedItems", [](Driver& list) {
                EXPECT_THAT(list.Column("grdDispWindow", "Code"), testing::Not(testing::Contains("8002")));
                list.Press(Qt::Key_Escape);
            });
            // Enter on the empty entry opens the list of issued items, so the check on that list
            // has to be registered first.
            return window.Type("\n");
        }
        ReturnItem(*this, window, "8002", quantity);
        EXPECT_EQ(window.Row("flexMSEntry", 0).value(supplies::return_column::Amount), credit);
        ExpectReturnValidation(*this);
        window.Click("cmdPrintSave");
        ProcessReturns(*this);
    }
};

// The slip holds a laboratory service, a medicine and a third item. The medicine is reversed in
// the stock card without a call to spKidney_UpdateCharging, while the service goes through that
// procedure, so the single call counted at the end is the service's.
TEST_F(ChargeCancelling, ALineIsCancelledOnceAndShowsOnTheReprint)
{
    // Read before the slip is posted, so the issue and its reversal together must bring the count
    // back to this number.
    const int heparin = OnHand("7001");
    Driver& window = Post("lb\n301\n\n\nkm\n7001\nbid\n\nks\n202\n\n\n");
    EXPECT_FALSE(window.IsVisible("vkcmdOption_1"));
    Cancel("mshflexList", "7001");
    EXPECT_EQ(OnHand("7001"), heparin);
    EXPECT_EQ(Db().Count("INVENTORY..tbInvStockCard WHERE RefNum = 'C1009K' AND ItemID = '7001' AND PackageID = ''"), 2)
        << "the issue and its reversal, both under no package";
    EXPECT_TRUE(Db().CallsOf("spKidney_UpdateCharging").isEmpty());
    Cancel("mshflexList", "301");
    EXPECT_EQ(Db().CallsOf("spKidney_UpdateCharging").value(0).join('|'),
              "100002|302B|301|413|1|03/12/2025 10:30:00 AM|LB|1002|O|C|OPD|C1009K||Entered by mistake|");
    // The reversal of the heparin is now the list's last row, and the remark still names the line cancelled.
    EXPECT_THAT(window.Row("mshflexList", window.RowCount("mshflexList") - 1).join('|'), HasText("|7001|"));
    EXPECT_EQ(AuditTrail().last(), "1001: Cancel Request : C1009K - 301");
    EXPECT_EQ(Db().CallsOf("spKidney_UpdateCharging").size(), 1);
    // The rows are found by their amounts: the two cancelled lines, and the medicine's reversal,
    // which cannot be cancelled in its turn.
    for (const char* amount : {"413.00", "400.00", "-400.00"})
        ExpectRefusal(amount, AlreadyZero);
    // The three lines came to 990.00; less 413.00 and 400.00, the untouched line's 177.00 is left.
    EXPECT_EQ(window.Text("txtTotal"), "177.00");
    window.Screenshot("-cancelled");

    ExpectReport(*this, "RE-Print ChargeSlip", [](const QString& text) {
        for (const char* part : {"Hemodialysis Slip No.: C1009K", "REPRINT COPY", "-413.00", "Total | 177.00"})
            EXPECT_THAT(text, HasText(part));
    });
    window.Click("vkcmdOption_0");
    EXPECT_EQ(AuditTrail().last(), "1001: Re-Print Chargeslip : C1009K");
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(window.Focus(), "txtEntry");
    EXPECT_FALSE(window.IsVisible("vkcmdOption_0"));
}

// Two separate bars: a result on the slip stops the cancellation with a message, and a missing
// right disables the button. The package list has no button to disable, so there the double click
// asks its question first and is then refused.
TEST_F(ChargeCancelling, NeedsTheRightAndASlipWithoutAResult)
{
    Driver& window = Open();
    window.Click("vkCommand1_3");
    ExpectRefusal("C1004K", HasResult);

    // The right is taken away while the window is already open, and the same button has just been
    // clicked. It can only become disabled if the window reads the setting again afterwards, and
    // NULL has to count as no right.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoUserSetting SET isCancelCharges = NULL");
    window.FocusOn("mshflexEntry");
    window.Type("hp\nhd01\n\n\n");
    Save();
    window.Click("vkCommand1_3");
    window.Type("\n");
    EXPECT_TRUE(window.IsEnabled("vkcmdOption_0"));
    EXPECT_FALSE(window.IsEnabled("vkcmdOption_1"));
    ExpectPackageQuestion();
    ExpectMessageWith("enough rights");
    CancelPackage("HD01");
}

// Nothing is changed in the settings here. The clerk is signed in before the window opens, and
// selecting a row enables the reprint but leaves the cancel button disabled.
TEST_F(ChargeCancelling, WithoutARightsRowTheButtonStaysAsTheLoadLeftIt)
{
    Start(Clerk);
    Driver& window = Open();
    window.Click("vkCommand1_3");
    window.ClickRow("mshflexList", "C1004K");
    EXPECT_TRUE(window.IsEnabled("vkcmdOption_0"));
    EXPECT_FALSE(window.IsEnabled("vkcmdOption_1"));
}

TEST_F(ChargeCancelling, ARowWithoutASlipIsNeitherReprintedNorCancelled)
{
    // The row is written straight into the table because posting gives a charge its slip. It
    // carries a package so that it turns up both in the list of charges and under the package tab,
    // and both ways to it are tried.
    Db().Execute("INSERT INTO HEMODIALYSIS..tbKidneyCharges (HospNum, IdNum, RefNum, RevenueID, ItemID, Quantity, "
                 "Amount, PackageID) VALUES ('100002', '302B', '', 'KS', '202', 1, 150, 'HD02')");
    Driver& window = Open(HmoMember);
    window.Click("vkCommand1_3");
    window.ClickRow("mshflexList", "202");
    for (const char* button : {"vkcmdOption_1", "vkcmdOption_0"})
        window.Click(button);
    window.Choose("SSTab1", "Pac&kage Charges");
    window.ClickRow("mshflexPackage", "HD02");
    window.ClickRow("mshflexPackageList", "202");
    window.Click("vkcmdOption_1");
    // No message was registered for the clicks above. The empty audit trail and the unchanged
    // amount show that they did nothing, rather than failing halfway.
    EXPECT_EQ(AuditTrail(), QStringList());
    EXPECT_EQ(Billed(""), "150");
}

TEST_F(ChargeCancelling, PackageTabShowsEveryCellWhole)
{
    Driver& window = Post("hp\nhd02\n\n\n");
    window.Choose("SSTab1", "Pac&kage Charges");
    // The package is selected first so that the list of its items has rows to measure.
    window.ClickRow("mshflexPackage", "HD02");
    for (const char* name : {"mshflexPackage", "mshflexPackageList"}) {
        // QTableView declares sizeHintForColumn protected, while QAbstractItemView has it public.
        // The cast to the base makes the call possible, and as the function is virtual it still
        // gives the table's own measure.
        auto& list = window.Find<QTableView>(name);
        for (int column = 0; column < list.model()->columnCount(); ++column)
            EXPECT_LE(static_cast<QAbstractItemView&>(list).sizeHintForColumn(column), list.columnWidth(column))
                << name << " " << list.model()->headerData(column, Qt::Horizontal).toString();
    }
}

TEST_F(ChargeCancelling, APackageLineReversesOnlyTheItemsThatStillStand)
{
    // Two blood line sets go out, one alone and one in the package, and one dialyzer. At the end
    // the dialyzer is back and one set is still out, which is why the last check takes one from
    // the second number.
    const std::array stock{OnHand("8001"), OnHand("8002")};
    Driver& window = Post("ku\n8002\n\n\nhp\nhd01\n\n\n");
    // No dialog is registered for this click: a right click opens the breakdown for a package line
    // only.
    window.ClickRow("mshflexList", "8002", Qt::RightButton); // the current line, and no package
    window.ClickRow("mshflexList", "HD01");
    ExpectDialog("frmListPackageCharges", [](Driver& breakdown) {
        EXPECT_EQ(breakdown.RowCount("grdExams"), 6);
        breakdown.Press(Qt::Key_Escape);
    });
    window.ClickRow("mshflexList", "HD01", Qt::RightButton);
    window.ClickRow("mshflexList", "8002");
    ExpectDialog("frmListPackageCharges", [](Driver& breakdown) { breakdown.Press(Qt::Key_Escape); });
    window.ClickRow("mshflexList", "HD01", Qt::RightButton); // not the current line, but the one under the mouse

    window.Choose("SSTab1", "Pac&kage Charges");
    window.ClickRow("mshflexPackage", "HD01");
    Cancel("mshflexPackageList", "8002");
    // The six items of the package and the one reversal just made.
    EXPECT_EQ(window.RowCount("mshflexPackageList"), 7);
    window.Screenshot("-package");

    window.Choose("SSTab1", "&Individual Charges");
    window.ClickRow("mshflexList", "HD01");
    // The failure is planned for the writing of the audit log, after the user has been validated.
    // The database must then be just as it was, so the reversal and its log entry have to stand or
    // fall together.
    const auto before = Db().Contents();
    Db().FailAt("spSaveUserLogs");
    ExpectCancellation();
    ExpectMessage(PlannedFailure);
    window.Click("vkcmdOption_1");
    EXPECT_TRUE(Db().Contents() == before);

    // A package whose definition has lost an amount is not reversed in part.
    const char* amountOf8003 = "UPDATE HEMODIALYSIS..tbHemoPackage SET Amount = %1 WHERE ItemID = '8003'";
    Db().Execute(QString(amountOf8003).arg("NULL"));
    const auto unchanged = Db().Contents();
    ExpectCancellation();
    ExpectMessageWith("Item 8003 of package HD01 has no quantity or no amount");
    window.Click("vkcmdOption_1");
    EXPECT_TRUE(Db().Contents() == unchanged);
    // The amount is put back because the cancellation that follows must go through.
    Db().Execute(QString(amountOf8003).arg(90));

    Cancel("mshflexList", "HD01");
    // The package line's call passes 14 arguments, where the joined text in the first test shows
    // 15 for a single service.
    EXPECT_EQ(Db().CallsOf("spKidney_UpdateCharging").last().size(), 14);
    EXPECT_EQ(Billed("C1009K"), "385"); // the blood line that was charged by itself
    EXPECT_EQ(OnHand("8001"), stock[0]);
    EXPECT_EQ(OnHand("8002"), stock[1] - 1);
}

// Both tabs hold a current row, 202 in the hidden list and the newest package item in the visible
// one. The audit entry for 7001 shows that the list in front decides.
TEST_F(ChargeCancelling, TheItemThatTheKeyboardReachesIsTheOneCancelled)
{
    Driver& window = Post("ks\n202\n\n\nhp\nhd02\n\n\n");
    window.ClickRow("mshflexList", "202");
    window.Choose("SSTab1", "Pac&kage Charges");
    window.ClickRow("mshflexPackage", "HD02");
    window.FocusOn("mshflexPackageList"); // its newest item is current, and the package line is in the other list
    ExpectCancellation();
    // Alt+N does what a click on the cancel button does, but leaves the focus in the list.
    window.Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(AuditTrail().last(), "1001: Cancel Request : C1009K - 7001");
    EXPECT_FALSE(window.IsVisible("mshflexList"));
}

// The needles stand on the slip three times: five charged alone for 250.00, some loaded with HD02,
// and some inside the HD01 line.
TEST_F(ChargeCancelling, DoubleClickCancelsAPackageHoweverItWasCharged)
{
    const int needles = OnHand("8003");
    ExpectMessageWith("You have selected");
    Post("hp\nhd01\n\n\nku\n8003\n\n5\nhd02\n");

    // The same needles stand on the slip twice more, and that must not let this line be credited again.
    Cancel("mshflexList", "250.00");
    ExpectRefusal("250.00", AlreadyZero);

    // Once the 250.00 is gone the slip bills 7,830. HD02, loaded item by item, takes off 2,520 and
    // leaves 5,310, which is the price of the HD01 line and goes with it.
    for (const auto& [package, billed] : {std::pair("HD02", "5310"), {"HD01", "0"}}) {
        ExpectPackageQuestion();
        ExpectCancellation();
        CancelPackage(package);
        EXPECT_EQ(Billed("C1009K"), billed);
    }
    EXPECT_EQ(OnHand("8003"), needles);
    // A package with nothing left still asks its own question. It is refused after that, before
    // the charge question and the validation.
    ExpectPackageQuestion();
    ExpectMessage(AlreadyZero);
    CancelPackage("HD02");
}

// Only the treatment gets a result, yet the needles typed before it are refused as well, so the
// result has to be looked up for the slip and not for the selected line.
TEST_F(ChargeCancelling, AResultBarsItsWholeSlipWhicheverLineWasTypedFirst)
{
    Post("ku\n8003\n\n\nhd\n101\n\n\n");
    // Posting the treatment made the request. Its number is read back because opening the result
    // entry needs it.
    const QString request =
        Db().Value("SELECT MAX(RequestNum) FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = 'C1009K'");
    Db().Call("HEMODIALYSIS..Client_OpenResultEntry", {HmoMember.HospNum, HmoMember.IdNum, request});
    for (const char* item : {"101", "8003"})
        ExpectRefusal(item, HasResult);
}

// HD01 as one line and loaded item by item on one slip: each dialyzer is cancelled from the list that shows it alone.
TEST_F(ChargeCancelling, APackageLinesItemIsItsOwnUnitAndTheChargedTwinIsCancelledAmongTheCharges)
{
    // The slip starts at 9,810: 5,310 for the package line and 4,500 for the loaded items.
    // Cancelling the loaded treatment of 2,500 leaves 7,310, the loaded dialyzer of 1,200 leaves
    // 6,110, and the package line leaves 800.
    ExpectMessageWith("You have selected");
    Post("hp\nhd01\n\n\nhd01\n");
    Cancel("mshflexList", "101");
    EXPECT_EQ(Billed("C1009K"), "7310");
    // Two dialyzers are out at this point, the package line's and the loaded one. Each must come
    // back once, so cancelling the package line at the end adds no third.
    const int dialyzers = OnHand("8001");

    // Where the slip holds its package as a line, a package's list of items shows the units that the line pays for:
    // one goes back into stock and credits nothing.
    Window().Choose("SSTab1", "Pac&kage Charges");
    Window().ClickRow("mshflexPackage", "HD01");
    Cancel("mshflexPackageList", "8001");
    EXPECT_EQ(Billed("C1009K"), "7310");
    EXPECT_EQ(OnHand("8001"), dialyzers + 1);

    Window().Choose("SSTab1", "&Individual Charges");
    Cancel("mshflexList", "8001");
    EXPECT_EQ(Billed("C1009K"), "6110");
    Cancel("mshflexList", "HD01");
    EXPECT_EQ(Billed("C1009K"), "800");
    EXPECT_EQ(OnHand("8001"), dialyzers + 2);
}

// The same slip, its package line's treatment cancelled from the package's list first: the reversal is of the unit
// that the line pays for, bills nothing, and leaves the loaded treatment standing in the list of charges.
TEST_F(ChargeCancelling, APackageLinesOwnTreatmentIsReversedAsItsOwnUnitAndNotAsItsBilledTwin)
{
    ExpectMessageWith("You have selected");
    Post("hp\nhd01\n\n\nhd01\n");
    ASSERT_EQ(Billed("C1009K"), "9810");
    // Each row reads as amount, package, whether the package line covers it, and whether it has
    // been reversed. In ChargeID order the earlier rows keep their places and a new reversal comes
    // last, so later checks can go by position.
    const auto treatments = [this] {
        QStringList rows;
        for (const db::Row& row : Db().Rows("SELECT Amount, PackageID, IsCovered, IsReversed FROM "
                                            "HEMODIALYSIS..tbKidneyCharges WHERE RefNum = 'C1009K' AND ItemID = '101' "
                                            "ORDER BY ChargeID"))
            rows << QString("%1 %2 %3 %4").arg(row.Number(0)).arg(row.Text(1), row.Text(2), row.Text(3));
        return rows;
    };
    Window().Choose("SSTab1", "Pac&kage Charges");
    Window().ClickRow("mshflexPackage", "HD01");
    Cancel("mshflexPackageList", "101");
    EXPECT_EQ(Billed("C1009K"), "9810");
    // The covered unit, the loaded one, and the covered unit's reversal under its package.
    EXPECT_EQ(treatments(), (QStringList{"2500 HD01 1 1", "2500 HD01 0 0", "-2500 HD01 1 0"}));

    Window().Choose("SSTab1", "&Individual Charges");
    Cancel("mshflexList", "101");
    // The loaded treatment bills its own 2,500, so this time the total falls, from 9,810 to 7,310.
    EXPECT_EQ(Billed("C1009K"), "7310");
    EXPECT_EQ(treatments().value(1), "2500 HD01 0 1");
    EXPECT_EQ(treatments().value(3), "-2500 HD01 0 0");
}

// HD02 loaded item by item and HD01 as one line hold a blood line set each; the loaded one comes back first.
TEST_F(ChargeCancelling, APackageIsCancelledForWhatStandsOfItsLinesOnceOneOfThemCameBack)
{
    // The slip bills 2,520 for HD02 and 5,310 for HD01. The return credits 350.00, the set's price
    // within HD02 and not the 385.00 it costs alone, so the cancellation of HD02 has 2,170 left to
    // credit.
    ExpectMessageWith("You have selected");
    Post("hd02\nhp\nhd01\n\n\n");
    ASSERT_EQ(Billed("C1009K"), "7830");
    const int sets = OnHand("8002");
    ReturnSets("1", "350.00");

    ExpectPackageQuestion();
    ExpectCancellation();
    CancelPackage("HD02");
    EXPECT_EQ(Billed("C1009K"), "5310");
    EXPECT_EQ(OnHand("8002"), sets + 1) << "the loaded set came back by its return alone";
    ExpectPackageQuestion();
    ExpectCancellation();
    CancelPackage("HD01");
    EXPECT_EQ(Billed("C1009K"), "0");
    EXPECT_EQ(OnHand("8002"), sets + 2);
    ExpectPackageQuestion();
    ExpectMessage(base::Critical(AlreadyZero, "Message"));
    CancelPackage("HD02");
}

// While the user answers for a package's cancellation, another workstation cancels one of its lines: the package
// still goes, for what is left of it.
TEST_F(ChargeCancelling, APackageThatAnotherWindowCancelledInPartMeanwhileGoesForWhatIsLeft)
{
    ExpectMessageWith("You have selected");
    Post("hd02\n");
    ASSERT_EQ(Billed("C1009K"), "2520");
    const int sets = OnHand("8002");
    ExpectPackageQuestion();
    ExpectMessage(CancelQuestion, QMessageBox::Yes);
    // The other window's question and validation are registered inside the dialog, once the outer
    // question has been answered, so that they serve the inner cancellation. That one takes 350
    // off the 2,520, and the outer one must then credit 2,170 and put no second set into stock.
    ExpectDialog("frmUserValidation", [this](Driver& dialog) {
        charging::frmCharge other(nullptr, Session(), HmoMember);
        Driver otherWindow(other);
        otherWindow.Click("vkCommand1_3");
        otherWindow.ClickRow("mshflexList", "8002");
        ExpectCancellation();
        otherWindow.Click("vkcmdOption_1");
        dialog.Type("1001\tkidney\tWrong package\n");
    });
    CancelPackage("HD02");
    EXPECT_EQ(Billed("C1009K"), "0");
    EXPECT_EQ(OnHand("8002"), sets + 1);
}

TEST_F(ChargeCancelling, WhatIsLeftOfAPackageLoadedTwiceIsCancelledAtOnce)
{
    // One message for each of the two loads.
    ExpectMessageWith("You have selected");
    ExpectMessageWith("You have selected");
    Post("hd02\nhd02\n");
    Cancel("mshflexList", "8002");
    // One question and one validation must do for everything that is left of both loads.
    ExpectPackageQuestion();
    ExpectCancellation();
    CancelPackage("HD02");
    EXPECT_EQ(Billed("C1009K"), "0");
}

TEST_F(ChargeCancelling, AFreeOrRepricedPackageItemGoesBackIntoStockOnce)
{
    // A second department on the supplies' shelf (the sample's CS) must not hide the items from their package either.
    ASSERT_EQ(Db().Value("SELECT LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = 'CS'"), "200");
    // With an amount of 0 a cancelled item cannot be told from a standing one by its money. The
    // refusals that follow have to rest on the quantities.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoPackage SET Amount = 0 WHERE ItemID = '8002'");
    const std::array stock{OnHand("8002"), OnHand("8003")};
    Driver& window = Post("hp\nhd02\n\n\nku\n8002\n\n\n");
    const auto showItems = [&] {
        window.Choose("SSTab1", "Pac&kage Charges");
        window.ClickRow("mshflexPackage", "HD02");
    };
    showItems();
    Cancel("mshflexPackageList", "8002");
    // The item's own row, and its reversal, found by its quantity of -1.
    for (const char* row : {"8002", "-1"})
        ExpectRefusal(row, AlreadyZero, "mshflexPackageList");

    // The price changes after the slip was posted. The needles must still be matched with their
    // reversal, so that they come back into stock once and are then refused.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoPackage SET Amount = 80 WHERE ItemID = '8003'");
    window.Choose("SSTab1", "&Individual Charges");
    Cancel("mshflexList", "HD02");
    showItems();
    ExpectRefusal("8003", AlreadyZero, "mshflexPackageList");
    EXPECT_EQ(OnHand("8002"), stock[0] - 1);
    EXPECT_EQ(OnHand("8003"), stock[1]);
    EXPECT_EQ(Billed("C1009K"), "385");
}

// The dialyzer was charged by itself for 1,320 and enters the package's definition only
// afterwards. Being in the definition is not enough to be credited with the package: its charge
// must stay on the slip.
TEST_F(ChargeCancelling, AnItemThatJoinedThePackageLaterIsNotCreditedWithIt)
{
    Post("hp\nhd02\n\n\nku\n8001\n\n\n");
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoPackage SET PackageCode = 'HD02' WHERE ItemID = '8001'");
    Cancel("mshflexList", "HD02");
    EXPECT_EQ(Billed("C1009K"), "1320");
}

TEST_F(ChargeCancelling, StatAndFractionalAmountsAreCreditedExactly)
{
    // A price with four decimals makes amounts that do not end at two: 0.75 of 8.3333 is 6.249975.
    // The reversals have to credit the unrounded amounts, or a remainder would show in the last
    // check, whose tolerance of 1e-9 only allows for floating point.
    Db().Execute("UPDATE INVENTORY..tbInvent SET SellingPriceIn = 8.3333 WHERE ItemID = '7005'");
    Driver& window = Open(HmoMember);
    window.Type("ks\n202\n\n1.5\n");
    // The keys go back up to the line already typed and to its last column, for the y that the
    // next typing begins with.
    Press(Qt::Key_Up);
    Press(Qt::Key_End, 4);
    window.Type("y\nkm\n7005\nod\n.75\n");
    Save();
    EXPECT_EQ(base::FormatAmount(Billed("C1009K").toDouble()), "298.30");
    for (const char* item : {"202", "7005"}) {
        Cancel("mshflexList", item);
        ExpectRefusal(item, AlreadyZero);
    }
    EXPECT_NEAR(Billed("C1009K").toDouble(), 0, 1e-9);
}

// The line still stands when the user is asked, so the refusal can only come from a second check
// after the validation. The slip must end at 0 and not below it, as it would if the charge were
// credited twice.
TEST_F(ChargeCancelling, AnotherWorkstationsCancellationIsSeenAfterTheQuestions)
{
    Driver& window = Post("ku\n8003\n\n\n");
    window.ClickRow("mshflexList", "8003");
    ExpectMessage(CancelQuestion, QMessageBox::Yes);
    ExpectDialog("frmUserValidation", [&](Driver& dialog) {
        const auto charge = PostedCharge::OfChargeRow(PostedCharges(Db(), HmoMember).Get_Charges()[0]);
        // The canceller is called directly, without a window, as another user. Its result is false
        // when the cancellation went through.
        EXPECT_FALSE(ChargeCanceller(Session(), HmoMember, {}).Cancel({charge}, {"1002", "First"}));
        dialog.Type("1001\tkidney\tToo late\n");
    });
    ExpectMessage(AlreadyZero);
    window.Click("vkcmdOption_1");
    EXPECT_EQ(Billed("C1009K"), "0");
}

// No row is clicked: choosing the tab must put the focus on the package list with its one row
// current, so that Enter starts the cancellation.
TEST_F(ChargeCancelling, APackageListReachedByKeyboardActsOnItsOnlyRowAtOnce)
{
    Driver& window = Post("hp\nhd02\n\n\n");
    window.Choose("SSTab1", "Pac&kage Charges");
    ExpectPackageQuestion();
    ExpectCancellation();
    window.Type("\n");
    EXPECT_EQ(Billed("C1009K"), "0");
}

// In intensive care, with medicines on C2001K and supplies on C2002K, of which some came back or are coming back.
const core::Patient IntensiveCare{.HospNum = "100005",
                                  .IdNum = "20002",
                                  .Name = "BAUTISTA, RODEL",
                                  .Type = core::PatientType::In,
                                  .RoomID = "ICU1",
                                  .RoomClassID = "E"};

// The location is part of the search because supplies and medicines are kept in different places,
// here 200 and 20.
int OnHandAt(ProgramTest& test, const QString& location, const QString& item)
{
    return test.Db()
        .Value("SELECT OnHand FROM INVENTORY..tbInvent WHERE LocationID = ? AND ItemID = ?", {location, item})
        .toInt();
}

// Gives quantity and billed amount as one text, with issues positive and reversals and returns
// negative. Covered rows count in the quantity but add 0 to the amount, so "2 0" means two items
// that the package pays for. Without matching rows the sums are NULL and the text is not "0 0", so
// that text also proves that the item was on the slip.
QString StandsOnSlip(ProgramTest& test, const QString& slip, const QString& item)
{
    return test.Db().Value("SELECT CONCAT(SUM(Quantity), ' ', SUM(CASE WHEN IsCovered = 1 THEN 0 ELSE Amount END)) "
                           "FROM INVENTORY..tbInvStockCard "
                           "WHERE RefNum = ? AND ItemID = ?",
                           {slip, item});
}

// A processed return only lessens what is reversed, whereas a pending one stops the cancellation
// altogether until it is processed or revoked.
TEST_F(ChargeCancelling, AStockLineReversesWhatStandsAndWaitsForAPendingReturn)
{
    const int heparin = OnHandAt(*this, "20", "7001");
    Driver& window = Open(IntensiveCare);
    window.Click("vkCommand1_3");
    // One of the four vials came back under credit memo 5001: the three left are reversed, and go back into stock.
    Cancel("mshflexList", "800.00");
    EXPECT_EQ(StandsOnSlip(*this, "C2001K", "7001"), "0 0");
    EXPECT_EQ(OnHandAt(*this, "20", "7001"), heparin + 3);
    ExpectRefusal("800.00", AlreadyZero);

    // One of the two blood line sets waits to be taken back under 5002.
    const auto before = Db().Contents();
    // The line is refused whole, although only one of its two sets is waiting.
    ExpectRefusal("770.00", "Can't Cancel this Charges. A return of 1 BLOOD LINE SET on this slip is pending under "
                            "credit memo 5002. Revoke it first, or cancel what is left once it is processed.");
    EXPECT_TRUE(Db().Contents() == before);
    // This stands for revoking the credit memo. With nothing pending any more, both sets of the
    // 770.00 line are reversed.
    Db().Execute("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = 'R' WHERE CreditMemo = '5002'");
    Cancel("mshflexList", "770.00");
    EXPECT_EQ(StandsOnSlip(*this, "C2002K", "8002"), "0 0");
}

TEST_F(ChargeCancelling, ACoveredItemComesBackForNothingAndItsPackageDoesNotRestockItAgain)
{
    const core::ChartPatient abad{.IdNum = "304B", .HospNum = "100007", .RoomID = "OPD", .RoomClassID = "A"};
    supplies::frmReturn returns(nullptr, Session(), supplies::RequestKind::CentralSupply, abad);
    Driver window(returns);
    // The set belongs to a package line, which pays for it, so its return is entered, and then
    // stored, with a credit of 0.
    ReturnItem(*this, window, "8002", "1");
    EXPECT_EQ(window.Row("flexMSEntry", 0).join('|'), "C1006K|8002|BLOOD LINE SET SET|1|1|58|0.00|");
    ExpectReturnValidation(*this, "NOT USED");
    window.Click("cmdPrintSave");
    EXPECT_EQ(Db().Value("SELECT CONCAT(Quantity, ' ', Amount) FROM INVENTORY..tbPharmaCommunication "
                         "WHERE ChargeSlip = 'C1006K'"),
              "1 0");

    Open({.HospNum = "100007", .IdNum = "304B", .Type = core::PatientType::Out, .RoomID = "OPD", .RoomClassID = "A"});
    Window().Click("vkCommand1_3");
    // The pending return is of one item inside the package, and it bars the cancellation of the
    // whole package line.
    ExpectRefusal("HD01", "Can't Cancel this Charges. A return of 1 BLOOD LINE SET on this slip is pending under "
                          "credit memo 5004. Revoke it first, or cancel what is left once it is processed.");

    ProcessReturns(*this);
    // Read after the return has been processed, so the set is already counted as back. The
    // cancellation must add the dialyzer and leave the sets alone.
    const std::array stock{OnHandAt(*this, "200", "8001"), OnHandAt(*this, "200", "8002")};
    Cancel("mshflexList", "HD01");
    EXPECT_EQ(Billed("C1006K"), "0");
    EXPECT_EQ(OnHandAt(*this, "200", "8001"), stock[0] + 1);
    EXPECT_EQ(OnHandAt(*this, "200", "8002"), stock[1]) << "it is back in stock already";
    EXPECT_EQ(StandsOnSlip(*this, "C1006K", "8002"), "0 0");
}

// Narrows the sum to one item of the slip, for slips that also bill other things.
QString BilledFor(ProgramTest& test, const QString& slip, const QString& item)
{
    return test.Db().Value("SELECT SUM(BilledAmount) FROM BILLING..vwPatientCharges WHERE RefNum = ? AND ItemID = ?",
                           {slip, item});
}

// Six of the ten calcium tablets billed 125.00 on C2001K come back, and the pharmacy takes them.
void ReturnSixTablets(ProgramTest& test)
{
    // Each tablet was billed 12.50, so six of them are worth 75.00. The return is processed before
    // the function ends, and the caller finds it settled.
    supplies::frmReturn returns(nullptr, test.Session(), supplies::RequestKind::Pharmacy, Bautista);
    Driver window(returns);
    ReturnItem(test, window, "7005", "6");
    EXPECT_EQ(window.Row("flexMSEntry", 0).value(supplies::return_column::Amount), "75.00");
    ExpectReturnValidation(test);
    window.Click("cmdPrintSave");
    ProcessReturns(test);
}

// Of the ten billed tablets six came back for 75.00, so the line reverses the other four for 50.
// The two covered by a package are the same item on the same slip and must not be drawn into it.
TEST_F(ChargeCancelling, AStockLineAfterAReturnGivesBackWhatIsLeftOfItsBill)
{
    CoverTwoCalciumTablets(*this);
    const int tablets = OnHandAt(*this, "20", "7005");
    ReturnSixTablets(*this);
    Open(IntensiveCare).Click("vkCommand1_3");
    Cancel("mshflexList", "125.00");
    EXPECT_EQ(Db().Value("SELECT CONCAT(Quantity, ' ', Amount) FROM INVENTORY..tbInvStockCard "
                         "WHERE RefNum = 'C2001K' AND ItemID = '7005' AND MovementCode = 'D'"),
              "-4 -50");
    EXPECT_EQ(StandsOnSlip(*this, "C2001K", "7005"), "2 0") << "the package's two stand, and bill nothing";
    // Six tablets by the return and four by the cancellation.
    EXPECT_EQ(OnHandAt(*this, "20", "7005"), tablets + 10);
    ExpectRefusal("125.00", AlreadyZero);
}

TEST_F(ChargeCancelling, AReturnSentWhileTheLineIsCancelledLeavesItWhatIsLeft)
{
    CoverTwoCalciumTablets(*this);
    Open(IntensiveCare).Click("vkCommand1_3");
    // The line is chosen while all ten tablets stand, and six come back during the validation.
    // Reversing the ten first seen would leave the quantity at -4 instead of the covered 2.
    CancelWhile("125.00", [this] { ReturnSixTablets(*this); });
    EXPECT_EQ(StandsOnSlip(*this, "C2001K", "7005"), "2 0");
}

// The return was entered for six while twelve tablets stood on the slip. The cancellation takes
// the ten billed ones, so only the two covered are left, and they are worth nothing.
TEST_F(ChargeCancelling, AReturnPickedBeforeItsLineWasCancelledIsSentForWhatStandsThen)
{
    CoverTwoCalciumTablets(*this);
    supplies::frmReturn returns(nullptr, Session(), supplies::RequestKind::Pharmacy, Bautista);
    Driver returnWindow(returns);
    ReturnItem(*this, returnWindow, "7005", "6");
    Open(IntensiveCare).Click("vkCommand1_3");
    Cancel("mshflexList", "125.00"); // at another workstation

    // The validation is registered before the message because the quantities are checked again
    // only after it.
    ExpectReturnValidation(*this);
    ExpectMessage(base::Exclamation("Row  1 can't be sent: only 2 of CALCIVERA 500 MG TABLET 500 MG on charge slip "
                                    "C2001K can still be returned, for 0.00. Nothing was sent.",
                                    "Notification"));
    returnWindow.Click("cmdPrintSave");
    // No row is clicked first: after the refusal the window has to stand on the quantity that
    // needs correcting.
    returnWindow.Type("2\n");
    EXPECT_EQ(returnWindow.Row("flexMSEntry", 0).value(supplies::return_column::Amount), "0.00");
    ExpectReturnValidation(*this);
    returnWindow.Click("cmdPrintSave");
    EXPECT_EQ(Db().Value("SELECT CONCAT(Quantity, ' ', Amount) FROM INVENTORY..tbPharmaCommunication "
                         "WHERE CreditMemo = '5004'"),
              "2 0");
}

// A return uses up the needles charged alone before it touches the package's: five at 50.00 and
// one at 45.00 make 295.00. That leaves nothing of the 250.00 line, and one needle at 45.00 for
// the package's cancellation.
TEST_F(ChargeCancelling, NeedlesChargedAloneGoBackBeforeThoseOfALoadedPackageEachAtWhatItWasBilled)
{
    ExpectMessageWith("You have selected");
    Post("ku\n8003\n\n5\nhd02\n"); // five needles at 50.00, and two more at 45.00 with the package's other items
    ASSERT_EQ(BilledFor(*this, "C1009K", "8003"), "340");
    supplies::frmReturn returns(nullptr, Session(), supplies::RequestKind::CentralSupply, Pena);
    Driver returnWindow(returns);
    ReturnItem(*this, returnWindow, "8003", "6");
    EXPECT_EQ(returnWindow.Row("flexMSEntry", 0).value(supplies::return_column::Amount), "295.00");
    ExpectReturnValidation(*this);
    returnWindow.Click("cmdPrintSave");
    ProcessReturns(*this);

    ExpectRefusal("250.00", AlreadyZero);
    ExpectPackageQuestion();
    ExpectCancellation();
    CancelPackage("HD02");
    EXPECT_EQ(BilledFor(*this, "C1009K", "8003"), "0");
    EXPECT_EQ(StandsOnSlip(*this, "C1009K", "8003"), "0 0");
}

// 100.00 of C1008K's blood count, charged 385.00, is reversed through its charge request.
void ReverseBloodCountInPart(ProgramTest& test)
{
    // The owner is declared before the window that has it as parent, so it is destroyed after it.
    // The other way round, it would try to delete a child that lives on the stack.
    QWidget owner;
    assessment::frmCancellation request(&owner, test.Session());
    request.LoadRequest("1");
    request.show();
    Driver window(request);
    window.Fill("txtAmount", "100");
    window.Click("cmdSave");
    EXPECT_EQ(BilledFor(test, "C1008K", "301"), "285");
}

// The list still shows the line at 385.00, and by that amount it is found, but only the remaining
// 285 may be credited.
TEST_F(ChargeCancelling, AServiceReversedInPartByItsRequestIsCancelledForWhatIsLeft)
{
    ReverseBloodCountInPart(*this);
    Open(SeniorInPatient).Click("vkCommand1_3");
    Cancel("mshflexList", "385.00");
    EXPECT_EQ(BilledFor(*this, "C1008K", "301"), "0");
    // The fourth and fifth arguments are the amount and the quantity.
    EXPECT_EQ(Db().CallsOf("spKidney_UpdateCharging").value(0).mid(3, 2), QStringList({"285", "1"}));
    ExpectRefusal("385.00", AlreadyZero);
}

// The 100.00 is reversed during the validation, after the line was chosen at 385.00. Crediting the
// amount first seen would leave the blood count at -100.
TEST_F(ChargeCancelling, ARequestReversedWhileItsLineIsCancelledLeavesItWhatIsLeft)
{
    Open(SeniorInPatient).Click("vkCommand1_3");
    CancelWhile("385.00", [this] { ReverseBloodCountInPart(*this); });
    EXPECT_EQ(BilledFor(*this, "C1008K", "301"), "0");
}

// One slip of the HMO member holds a blood line set charged alone, for 385.00, and one inside package HD01, whose line
// pays for it, for 5,310.00. Whatever the order in which sets are returned and lines cancelled, the slip bills what
// stands.
struct Turn
{
    enum Kind { Return, Cancel } What;
    const char* Of;           // how many sets go back, or the line cancelled
    const char* Outcome = ""; // a return's credit, empty where nothing is offered; a cancellation's refusal
};

// Left without a credit, the turn takes the early way out of ReturnSets: it checks that the set is
// no longer offered and returns nothing.
Turn Returned(const char* sets, const char* credit = "")
{
    return {Turn::Return, sets, credit};
}

// Left without a refusal, the turn expects the cancellation to go through.
Turn Cancelled(const char* line, const char* refusal = "")
{
    return {Turn::Cancel, line, refusal};
}

// These are the cells by which the two lines are found in the list of charges. The package's code
// also picks its entry among the packages listed at the end.
constexpr char Alone[] = "8002";
constexpr char Package[] = "HD01";

struct Order
{
    const char* Name;
    std::vector<Turn> Turns;
    const char* Billed; // by the slip at the end
    int SetsOut;        // not back in stock at the end
};

// GoogleTest finds this through the namespace of Order, and the suite below takes its test names
// from what it prints. Each Name must therefore be unique and made of letters, digits or
// underscores.
void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.Name;
}

class InAnyOrder : public ChargeCancelling, public testing::WithParamInterface<Order>
{
protected:
    void CancelLine(const QString& cell, const QString& refusal)
    {
        // The window is opened anew for each cancellation, so its list shows what the turns before
        // it have done.
        Open(HmoMember).Click("vkCommand1_3");
        if (refusal.isEmpty())
            return Cancel("mshflexList", cell);
        ExpectRefusal(cell, refusal);
    }
};

TEST_P(InAnyOrder, TheSlipBillsWhatStandsAndNothingForWhatCameBack)
{
    // Read before posting. Two sets then go out, and SetsOut says how many of them are still
    // missing when the turns are over.
    const int sets = OnHandAt(*this, "200", "8002");
    Post("ku\n8002\n\n\nhp\nhd01\n\n\n");
    ASSERT_EQ(Billed("C1009K"), "5695");
    for (const Turn& turn : GetParam().Turns) {
        if (turn.What == Turn::Return)
            ReturnSets(turn.Of, turn.Outcome);
        else
            CancelLine(turn.Of, turn.Outcome);
    }
    EXPECT_EQ(Billed("C1009K"), GetParam().Billed);
    EXPECT_EQ(OnHandAt(*this, "200", "8002"), sets - GetParam().SetsOut);
    // A return's credit is a row of its own, under no package: the package lists what its own rows still bill.
    const bool isPackageCancelled = std::ranges::any_of(GetParam().Turns, [](const Turn& turn) {
        return turn.What == Turn::Cancel && QString(turn.Of) == Package && QString(turn.Outcome).isEmpty();
    });
    EXPECT_EQ(PackagesListed()[Package], isPackageCancelled ? "0.00" : "5310.00");
}

// A returned set is taken from the one charged alone as long as that stands, for 385.00, and after
// that from the package, for 0.00. So in "ReturnedThenAlone" the return uses up the lone set, its
// line is refused, and the package's set stays out. In "AloneThenReturned" the lone set is back
// already, and the return brings in the package's set for nothing, with 5,310 still billed.
const Order Orders[] = {
    {"ReturnedThenAloneThenPackage",
     {Returned("1", "385.00"), Cancelled(Alone, AlreadyZero), Cancelled(Package)},
     "0",
     0},
    {"ReturnedThenPackageThenAlone",
     {Returned("1", "385.00"), Cancelled(Package), Cancelled(Alone, AlreadyZero)},
     "0",
     0},
    {"AloneThenReturnedThenPackage", {Cancelled(Alone), Returned("1", "0.00"), Cancelled(Package)}, "0", 0},
    {"AloneThenPackageThenNothingToReturn", {Cancelled(Alone), Cancelled(Package), Returned("1")}, "0", 0},
    {"PackageThenReturnedThenAlone",
     {Cancelled(Package), Returned("1", "385.00"), Cancelled(Alone, AlreadyZero)},
     "0",
     0},
    {"PackageThenAloneThenNothingToReturn", {Cancelled(Package), Cancelled(Alone), Returned("1")}, "0", 0},
    {"BothReturnedOneByOne", {Returned("1", "385.00"), Returned("1", "0.00")}, "5310", 0},
    {"BothReturnedAtOnceThenPackage", {Returned("2", "385.00"), Cancelled(Package)}, "0", 0},
    {"ReturnedThenAlone", {Returned("1", "385.00"), Cancelled(Alone, AlreadyZero)}, "5310", 1},
    {"AloneThenReturned", {Cancelled(Alone), Returned("1", "0.00")}, "5310", 0},
};

INSTANTIATE_TEST_SUITE_P(Returns, InAnyOrder, testing::ValuesIn(Orders), testing::PrintToStringParamName());

TEST_F(ChargeCancelling, ACancellationIsMarkedYellowGreenWithNavyTextAcrossItsRow)
{
    Driver& window = Post("ks\n202\n\n\nlb\n301\n\n\n");
    Cancel("mshflexList", "202");
    // The colours are read from the model and not from the screen, so the check does not depend on
    // selection or style.
    const QAbstractItemModel& list = *window.Find<QAbstractItemView>("mshflexList").model();
    QStringList looks;
    for (int row = 0; row < list.rowCount(); ++row) {
        for (int column = 0; column < list.columnCount(); ++column) {
            const QModelIndex cell = list.index(row, column);
            // Column 1 holds the item's code, which labels the look of every cell in its row.
            // Where the model gives no colour, the default QColor is named #000000, so that value
            // in the expected list means "not set" and not black.
            looks << QString("%1 %2 %3")
                         .arg(list.index(row, 1).data().toString(),
                              cell.data(Qt::BackgroundRole).value<QColor>().name(),
                              cell.data(Qt::ForegroundRole).value<QColor>().name());
        }
    }
    // A row that looks the same throughout shrinks to one entry. A single cell with another colour
    // would add an entry and fail the comparison.
    looks.removeDuplicates();
    EXPECT_EQ(looks, QStringList({"202 #000000 #000000", "301 #000000 #000000", "202 #ddf728 #000080"}));
}

} // namespace
} // namespace charging
