/*
 * Takes the return of issued medicines and supplies from the pick of an item, through its
 * quantity, to the send, then looks at the two windows that follow it: the pending returns, where
 * a request can be revoked, and the list of posted items with its credit memos. An item comes from
 * the list of what still stands on the charge slips and is never typed. Sending asks for the user,
 * writes the requests and the billing adjustment under one credit memo number, and either does all
 * of it or nothing. The expected numbers, such as 5004, rest on the test data, so a changed data
 * set moves them.
 */
#include "SupplyWindows.h"
#include "base/Numbers.h"
#include "supplies/frmListPosted.h"
#include "supplies/frmPendingReturnedItems.h"
#include "supplies/frmReturn.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>

namespace supplies {
namespace {

using namespace test;

class Return : public SupplyWindows
{
protected:
    Driver& OpenReturn(RequestKind kind) { return Open<frmReturn>(kind, Bautista); }
    // The cells are charge slip, code, name, quantity issued, quantity returned, a number that the
    // pick brings along, credit and a last cell that stays empty in these tests.
    QString Row(int row) { return Line("flexMSEntry", row); }

    // Picks the issued item from the list that Enter on the code opens.
    void Pick(const QString& code)
    {
        // The cursor must be on the code cell of a free row, since Enter elsewhere doesn't open
        // the list.
        ExpectDialog("frmIssuedItems", [=](Driver& list) {
            list.ClickRow("grdDispWindow", code);
            list.Type("\n");
        });
        Window().Type("\n");
    }

    // The first three requests belong to the test data; whatever comes after them was sent by the
    // test.
    QStringList Requests()
    {
        QStringList rows;
        for (const db::Row& row :
             Db().Rows("SELECT CONCAT(RevenueID, '|', ItemID, '|', ChargeSlip, '|', QtyIssued, '|', "
                       "Quantity, '|', Amount, '|', CreditMemo, '|', Reason, '|', RecordStatus) "
                       "FROM INVENTORY..tbPharmaCommunication WHERE CommunicationID > 3 "
                       "ORDER BY CommunicationID"))
            rows << row.Text(0);
        return rows;
    }
};

TEST_F(Return, IssuedItemsArePickedAndNoMoreThanWasIssuedGoesBack)
{
    Driver& window = OpenReturn(RequestKind::Pharmacy);
    EXPECT_EQ(window.Window().windowTitle(), "Post Returned Medicines");
    EXPECT_EQ(window.Text("lblPatInfo_2"), " BAUTISTA, RODEL LUNA");
    EXPECT_EQ(window.Text("lblPatInfo_5"), " 5004");
    EXPECT_FALSE(window.IsEnabled("cmdPrintSave"));
    window.Type("7001");
    EXPECT_EQ(Row(0), "|||||||") << "a code is picked, never typed";

    Pick("7001");
    // Of the four vials one came back under a credit memo, so three stand, and the amount waits for a quantity.
    EXPECT_EQ(Row(0), "C2001K|7001|HEPARINEX 5,000 IU VIAL 5,000 IU/ML|3||116||");
    ExpectMessage(base::Exclamation("Quantity returned is greater than quantity issued.", "Notification"));
    // Three stand, so 4 is refused and the cursor stays on the quantity. In the next entry the
    // second point is dropped: 2..5 becomes 2.5, which at 200 each credits 500.00.
    window.Type("4\n");
    window.Type("2..5\n");
    EXPECT_EQ(Row(0), "C2001K|7001|HEPARINEX 5,000 IU VIAL 5,000 IU/ML|3|2.5|116|500.00|");
    EXPECT_EQ(window.Text("lblPatInfo_6"), " 500.00");
    EXPECT_TRUE(window.IsEnabled("cmdPrintSave"));

    // The second row picks the item of the first. One item may stand on one row only, or the two
    // quantities could together exceed what was issued.
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        list.ClickRow("grdDispWindow", "7001");
        list.Type("\n");
    });
    ExpectMessage(base::Information("Drug code is already in line  1.", "Notification"));
    window.Type("\n");
    EXPECT_EQ(Row(1), "|||||||") << "a refused pick leaves the row as it was";

    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_End);
    // The arrow first rounds what is in the cell and then counts: 2.5 becomes 2, and one more
    // makes 3.
    window.Click("UpDown_Up");
    EXPECT_EQ(window.Text("txtEntry"), "3") << "2.5 rounds to 2, as halves go to the even";
    window.Click("UpDown_Down");
    EXPECT_EQ(window.Text("txtEntry"), "2");
    // Only Enter stores a quantity. Going down with 2 in the editor leaves the 2.5 and its credit
    // on the row.
    window.Press(Qt::Key_Down);
    EXPECT_EQ(Row(0), "C2001K|7001|HEPARINEX 5,000 IU VIAL 5,000 IU/ML|3|2.5|116|500.00|") << "moving stores nothing";
    ExpectDialog("frmIssuedItems", [](Driver& list) { list.Press(Qt::Key_Escape); });
    window.Press(Qt::Key_End);
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(NothingIsAwaited()) << "End on a quantity goes to the next row's code";
    window.Press(Qt::Key_Up);
    window.Screenshot("-picked");

    window.Press(Qt::Key_Up);
    // Clearing the row must also take its credit out of the total, which falls from 500.00 to
    // 0.00.
    ExpectMessage(base::Question("Are you sure to delete the item?", "Confirmation"), QMessageBox::Yes);
    window.Click("cmdClearRow");
    EXPECT_EQ(Row(0), "|||||||");
    EXPECT_EQ(window.Text("lblPatInfo_6"), " 0.00");
}

TEST_F(Return, OnlyWhatStillStandsOnASlipIsOffered)
{
    // The three heparin vials left of C2001K are cancelled, as the charge window does it.
    Db().Call("INVENTORY..Client_AppendStockCard",
              {"100005", "20002", "7001", "", "C2001K", -3, -600, "1001", "BID", "20", "ICU1", "PH", "D", "I"});
    OpenReturn(RequestKind::Pharmacy);
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        // Of the four vials one had come back and three are now cancelled. Nothing of 7001 stands,
        // so it isn't offered at all, while 7005 still has its ten.
        EXPECT_EQ(list.Column("grdDispWindow", "Code"), QStringList{"7005"});
        EXPECT_EQ(list.Column("grdDispWindow", "Qty. Issued"), QStringList{"10"});
        EXPECT_EQ(list.Text("lblHint"),
                  "Help Tip: what still stands of each item on the patient's charge slips, less "
                  "what was cancelled or returned. Enter or a double click selects; Esc cancels.");
        list.Press(Qt::Key_Escape);
    });
    Window().Type("\n");
}

// Two workstations have picked the calcium tablets of C2001K. Once one has sent its return, the other's is refused
// while that one is pending, whether it asks for the whole issue again or for a part that would still fit what stands.
struct TwoReturns
{
    // Becomes part of the test's name through PrintTo, so it may hold only letters, digits and
    // underscores, and must differ from case to case.
    const char* Name;
    const char* Sent; // by the first window, and what it credits
    const char* SentCredit;
    const char* Asked; // by the other, refused
    const char* AskedCredit;
};

// GoogleTest finds this by the type of the argument, which is why it stands in the same namespace
// as the struct. Without it the parameter would be printed as raw bytes, which make no usable test
// name.
void PrintTo(const TwoReturns& returns, std::ostream* out)
{
    *out << returns.Name;
}

class TwoWindows : public Return, public testing::WithParamInterface<TwoReturns>
{
};

TEST_P(TwoWindows, CannotEachSendAReturnOfTheSameItem)
{
    const TwoReturns& sent = GetParam();
    Driver& first = OpenReturn(RequestKind::Pharmacy);
    ReturnItem(*this, first, "7005", sent.Sent);
    // Built directly with a Driver of its own, so that both windows are open together. Its rows
    // have to be read through that Driver, since Row() looks at the window that the fixture
    // opened.
    frmReturn otherWindow(nullptr, Session(), RequestKind::Pharmacy, Bautista);
    Driver other(otherWindow);
    // Both windows pick before either sends. The check for a pending return at the pick finds
    // nothing yet, so the send has to look again.
    ReturnItem(*this, other, "7005", sent.Asked);
    const QString row =
        QString("C2001K|7005|CALCIVERA 500 MG TABLET 500 MG|10|%1|390|%2|").arg(sent.Asked, sent.AskedCredit);
    EXPECT_EQ(other.Row("flexMSEntry", 0).join('|'), row);

    ExpectReturnValidation();
    first.Click("cmdPrintSave");
    // The second user is asked for as well; the refusal comes after that and names the quantity
    // and credit memo of the return that got in first.
    ExpectReturnValidation();
    ExpectMessage(base::Exclamation(QString("Row  1 can't be sent: a return of %1 of CALCIVERA 500 MG TABLET 500 MG on "
                                            "charge slip C2001K is pending under credit memo 5004. Nothing was sent.")
                                        .arg(sent.Sent),
                                    "Notification"));
    other.Click("cmdPrintSave");
    // Only the first window's request is there. The database holds the credit as a bare number, so
    // 125.00 is turned into 125 before comparing.
    EXPECT_THAT(Requests(),
                testing::ElementsAre(QString("PC|7005|C2001K|10|%1|%2|5004|TAKEN OFF BY THE DOCTOR|")
                                         .arg(sent.Sent, base::NumberText(base::LeadingNumber(sent.SentCredit)))));
    // The first send took 5004. Had the refused one drawn a number before its check, this would
    // read 5005.
    EXPECT_EQ(Db().Value("SELECT LastNumber FROM INVENTORY..tbClientCreditMemo"), "5004") << "nothing was drawn";
    // The refused row stays as it was, with its quantity selected, so the user can correct it
    // without picking again.
    EXPECT_EQ(other.Row("flexMSEntry", 0).join('|'), row);
    EXPECT_EQ(other.Text("lblPatInfo_6"), QString(" ") + sent.AskedCredit);
    EXPECT_TRUE(other.IsEnabled("cmdPrintSave"));
    EXPECT_EQ(other.Focus(), "txtEntry");
    EXPECT_EQ(other.Find<QLineEdit>("txtEntry").selectedText(), sent.Asked) << "to be typed over";
}

// Ten tablets at 12.50 make 125.00. In the second case 2 and 4 together are less than the ten
// issued, so a check on quantities alone would let the second return through; it is the pending
// one that must stop it.
const TwoReturns BothReturns[] = {{"TheWholeIssueTwice", "10", "125.00", "10", "125.00"},
                                  {"APartThatWouldStillFit", "2", "25.00", "4", "50.00"}};

INSTANTIATE_TEST_SUITE_P(Return, TwoWindows, testing::ValuesIn(BothReturns), testing::PrintToStringParamName());

// Ten of them were billed 125.00 on C2001K, and a package line pays for two more.
TEST_F(Return, TheTabletsChargedAloneGoBackFirstAtWhatTheyWereBilledAndThePackagesForNothing)
{
    // Adds the two tablets paid by the package, which raises the quantity issued from 10 to 12.
    CoverTwoCalciumTablets(*this);
    Driver& window = OpenReturn(RequestKind::Pharmacy);
    ReturnItem(*this, window, "7005", "12");
    // Only the first ten earn a credit, at 12.50 each: 6 give 75.00, while 11 and 12 stop at
    // 125.00. The quantities jump up and down so that a credit built on the previous one, and not
    // on the quantity alone, would show.
    for (const auto& [quantity, credit] : {std::pair("12", "125.00"),
                                           {"6", "75.00"},
                                           {"11", "125.00"},
                                           {"3", "37.50"},
                                           {"10", "125.00"},
                                           {"12", "125.00"}}) {
        // Each Enter on the quantity moves on to the next row, so the cursor is brought back up
        // and to the quantity before the next figure.
        window.Press(Qt::Key_Up);
        window.Press(Qt::Key_End);
        window.Type(QString(quantity) + "\n");
        EXPECT_EQ(Row(0), QString("C2001K|7005|CALCIVERA 500 MG TABLET 500 MG|12|%1|388|%2|").arg(quantity, credit));
    }
    EXPECT_EQ(window.Text("lblPatInfo_6"), " 125.00");
    window.Screenshot("-package");
    ExpectReturnValidation();
    window.Click("cmdPrintSave");
    // All twelve go back in one request, with the credit of the ten that were billed.
    EXPECT_THAT(Requests(), testing::ElementsAre("PC|7005|C2001K|12|12|125|5004|TAKEN OFF BY THE DOCTOR|"));

    // Once the pharmacy has them, nothing of the item stands to be offered again.
    ProcessReturns(*this);
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        EXPECT_EQ(list.Column("grdDispWindow", "Code"), QStringList{"7001"});
        list.Press(Qt::Key_Escape);
    });
    window.Type("\n");
}

TEST_F(Return, APendingReturnOfTheSameSlipCannotBeAskedTwice)
{
    OpenReturn(RequestKind::CentralSupply);
    EXPECT_EQ(Window().Window().windowTitle(), "Post Returned Supplies");
    // Supplies item 8002 already has a return pending in the test data. It is still listed, and
    // the refusal comes when it is picked.
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        list.ClickRow("grdDispWindow", "8002");
        list.Type("\n");
    });
    ExpectMessage(base::Information("Pending return request was detected for this item with the same chargeslip.",
                                    "Notification"));
    Window().Type("\n");
    EXPECT_EQ(Row(0), "|||||||");
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        list.ClickRow("grdDispWindow", "8003");
        list.Type("\n");
    });
    Window().Click("cmdEntry");
    // Lets anything that the click left in the event queue run, so that the row is read after the
    // pick.
    QCoreApplication::processEvents();
    EXPECT_EQ(Row(0), "C2002K|8003|FISTULA NEEDLE 16G PIECE|5||194||") << "the button picks as Enter does";
}

TEST_F(Return, SendAsksEveryRowItsQuantityAndSendsTheRestUnderOneFreshCreditMemo)
{
    Driver& window = OpenReturn(RequestKind::Pharmacy);
    Pick("7001");
    window.Type("1\n");
    // The second row gets its item but an empty quantity. It is the one that the send later has to
    // ask about.
    Pick("7005");
    window.Type("\n");
    // Another workstation used the number on the screen in the meantime.
    Db().Execute("UPDATE INVENTORY..tbClientCreditMemo SET LastNumber = 5004");
    // The counter now says 5004 and a stock card already bears 5005, so the next free number is
    // 5006. Relying on the screen, or on the counter alone, would give two returns the same
    // number.
    Db().Execute("UPDATE INVENTORY..tbInvStockCard SET CreditMemoNum = '5005' WHERE SequenceNumber = 1");

    // Leaving the access code with Escape brings a question; No to it gives up the send and writes
    // nothing.
    ExpectDialog("frmTransaction_UserValidation", [](Driver& dialog) {
        EXPECT_EQ(dialog.Window().windowTitle(), "Access Code Entry") << "as its band says";
        dialog.Press(Qt::Key_Escape);
    });
    ExpectMessage(base::Question("Selected transaction(s) will not be saved. \nAre you sure you want to return this "
                                 "medicine(s)?",
                                 "Confirmation"),
                  QMessageBox::No);
    window.Click("cmdPrintSave");
    EXPECT_TRUE(Requests().isEmpty());

    ExpectReturnValidation("EXCESS QUANTITY");
    // The row without a quantity stops the send with a question. No passes over that row and sends
    // the others; here the one vial goes at 200.
    ExpectMessage(
        base::Critical("Row  2 can't be saved. Please enter the quantity to be returned. Do you want to enter "
                       "the quantity now?",
                       "Confirmation"),
        QMessageBox::No);
    window.Click("cmdPrintSave");
    EXPECT_THAT(Requests(), testing::ElementsAre("PC|7001|C2001K|3|1|200|5006|EXCESS QUANTITY|"));
    // The same send writes a billing adjustment under the same number, with the reason as its
    // remark.
    EXPECT_EQ(Db().Value("SELECT CONCAT(Amount, ' ', Quantity, ' ', Remarks) FROM BILLING..tbBillAdjustInfo "
                         "WHERE Refnum = '5006'"),
              "200 1 EXCESS QUANTITY");
    // After a send the window is ready for another return: the next number is shown, the rows are
    // empty and the send button is disabled.
    EXPECT_EQ(window.Text("lblPatInfo_5"), " 5007");
    EXPECT_EQ(Row(0), "|||||||");
    EXPECT_FALSE(window.IsEnabled("cmdPrintSave"));

    ExpectDialog("frmIssuedItems", [](Driver& list) { list.Press(Qt::Key_Escape); });
    window.Type("\n");
    EXPECT_TRUE(NothingIsAwaited()) << "the next return begins on the first row";
}

TEST_F(Return, TheCloseBoxAsksOnlyAboutUnsavedRowsAndCloseAsksFirst)
{
    Driver& window = OpenReturn(RequestKind::Pharmacy);
    window.Window().close();
    EXPECT_FALSE(window.IsOpen()) << "nothing entered, nothing asked";

    OpenReturn(RequestKind::Pharmacy);
    Pick("7001");
    Window().Type("1\n");
    const base::Notice unsaved = base::Question("You have unsaved entry.  Do you wish to exit?", "Confirmation");
    // No to the question must stop the closing and keep the row.
    ExpectMessage(unsaved, QMessageBox::No);
    Window().Window().close();
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_EQ(Row(0), "C2001K|7001|HEPARINEX 5,000 IU VIAL 5,000 IU/ML|3|1|116|200.00|");

    // The Close button asks twice when a row is unsaved: first whether to leave, then the same
    // question as the close box. Both need a Yes.
    ExpectMessage(base::Question("Are you sure to leave this window?", "Confirmation"), QMessageBox::Yes);
    ExpectMessage(unsaved, QMessageBox::Yes);
    Window().Click("cmdClose");
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(Return, AFailedSendSendsNothingAndKeepsTheRows)
{
    Driver& window = OpenReturn(RequestKind::CentralSupply);
    Pick("8003");
    window.Type("2\n");
    // The failure is placed at the billing adjustment. Nothing of the return may remain then,
    // neither a request nor a used number, hence the comparison of the whole database.
    const auto before = Db().Contents();
    Db().FailAt("sp_Nurse_Append_tbBillAdjustInfo");
    ExpectReturnValidation();
    ExpectMessageWith(PlannedFailure);
    window.Click("cmdPrintSave");
    EXPECT_EQ(Db().Contents(), before);
    EXPECT_EQ(Row(0), "C2002K|8003|FISTULA NEEDLE 16G PIECE|5|2|194|100.00|");
    EXPECT_TRUE(window.IsEnabled("cmdPrintSave"));

    // The planned failure happens once, so the same rows go through on the second try without
    // being picked again.
    ExpectReturnValidation();
    window.Click("cmdPrintSave");
    // The earlier credit memo keeps its own remark: a new return must not write over the cards of
    // an old one.
    EXPECT_EQ(Db().Value("SELECT Remarks FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = '5001'"),
              "DISCONTINUED BY THE DOCTOR");
    // The number is still 5004, so the failed try used none up. Two needles at 50 make the 100.
    EXPECT_THAT(Requests(), testing::ElementsAre("CC|8003|C2002K|5|2|100|5004|TAKEN OFF BY THE DOCTOR|"));
    const QStringList call = Db().CallsOf("sp_Nurse_Save_CreditMemo_CommunicationFile").last();
    EXPECT_EQ(call.size(), 13);
}

TEST_F(Return, OnlyAPendingRequestIsRevokedAndOthersShowInRed)
{
    // The values come with the blanks that the labels of the return window put in front; the list
    // needs the number without them, or it would find no rows.
    Driver& window = Open<frmPendingReturnedItems>(PendingHeader{.IdNum = " 20002 ", .PName = " BAUTISTA, RODEL"});
    EXPECT_EQ(window.Text("lblPatInfo_9"), "20002");
    EXPECT_EQ(window.Column("grdPending", "Status"), (QStringList{"REVOKED", "PENDING", "PROCESSED"}));
    // Across the whole row, on the list's own background.
    const QAbstractItemModel& list = *window.Find<QAbstractItemView>("grdPending").model();
    for (int row = 0; row < list.rowCount(); ++row) {
        // An invalid colour stands for none set: the PENDING row in the middle has no ink of its
        // own, and the other two are red in each column.
        const QColor ink = row == 1 ? QColor() : QColor(255, 0, 0);
        for (int column = 0; column < list.columnCount(); ++column) {
            EXPECT_EQ(list.index(row, column).data(Qt::ForegroundRole).value<QColor>(), ink) << row << column;
            EXPECT_FALSE(list.index(row, column).data(Qt::BackgroundRole).isValid()) << row << column;
        }
    }
    // No row shows the focus until one is chosen, and the one that shows it is the one that Revoke acts on.
    const auto& shown = window.Find<QAbstractItemView>("grdPending");
    EXPECT_EQ(window.Focus(), "grdPending");
    EXPECT_FALSE(shown.currentIndex().isValid());
    ExpectMessage(base::Information("Please select item to revoke.", "Notification"));
    // The shortcut reaches Revoke without a chosen row. It has to refuse rather than take the
    // first row.
    window.Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_FALSE(shown.currentIndex().isValid()) << "nor after the message";
    window.Press(Qt::Key_Down);
    EXPECT_EQ(shown.currentIndex().row(), 0);
    ExpectMessage(base::Information("Sorry, you can't revoke this item. It's no longer pending.", "Notification"));
    window.Press(Qt::Key_R, Qt::AltModifier);

    window.ClickRow("grdPending", "PROCESSED");
    ExpectMessage(base::Information("Sorry, you can't revoke this item. It's no longer pending.", "Notification"));
    window.Click("cmdRevoke");

    window.ClickRow("grdPending", "PENDING");
    // The status changes behind the window's back while its list still says PENDING. Revoke must
    // read it again after the user check, refuse, and then show the list as it now is.
    Db().Execute("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = 'P' WHERE CreditMemo = '5002'");
    ExpectReturnValidation();
    ExpectMessage(base::Information("Sorry, you can't revoke this item. It's no longer pending.", "Notification"));
    window.Click("cmdRevoke");
    EXPECT_EQ(window.Column("grdPending", "Status"), (QStringList{"REVOKED", "PROCESSED", "PROCESSED"}));

    // An empty status is what the list shows as PENDING. The refresh is needed before that row can
    // be clicked again.
    Db().Execute("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = '' WHERE CreditMemo = '5002'");
    window.Click("cmdRefresh");
    window.ClickRow("grdPending", "PENDING");
    ExpectReturnValidation();
    ExpectMessage(base::Information("You have successfully revoked BLOOD LINE SET.", "Notification"));
    window.Click("cmdRevoke");
    // Revoking keeps the request and marks it R, not posted.
    EXPECT_EQ(Db().Value("SELECT CONCAT(RecordStatus, isPosted) FROM INVENTORY..tbPharmaCommunication "
                         "WHERE CreditMemo = '5002'"),
              "R0");
    window.Screenshot();
}

TEST_F(Return, ThePostedListTotalsByKindAndReprintsACreditMemo)
{
    Driver& supplies = Open<frmListPosted>(RequestKind::CentralSupply, QString("20002"));
    EXPECT_EQ(supplies.Window().windowTitle(), "List of Posted Supplies");
    // The total is what was posted less what came back: 1,070.00 - 50.00 = 1,020.00 here, and
    // 925.00 - 200.00 = 725.00 for medicines.
    EXPECT_EQ(supplies.Text("lblTotalPosted"), "1,070.00");
    EXPECT_EQ(supplies.Text("lblAdjusted"), "50.00");
    EXPECT_EQ(supplies.Text("lblTotal"), "1,020.00");

    Driver& medicines = Open<frmListPosted>(RequestKind::Pharmacy, QString("20002"));
    EXPECT_EQ(medicines.Text("lblTotalPosted"), "925.00");
    EXPECT_EQ(medicines.Text("lblTotalReturn"), "200.00");
    EXPECT_EQ(medicines.Text("lblTotal"), "725.00");
    // A credit memo belongs to a return, so there is nothing to print until a returned row is
    // chosen.
    EXPECT_FALSE(medicines.IsEnabled("cmdPrint"));
    medicines.ClickRow("flexMSHList", "Returned");
    ExpectReport(*this, "Reprint Credit Memo Slip", [](const QString& text) {
        for (const char* part :
             {"CREDIT MEMO", "5001", "BAUTISTA, RODEL LUNA",
              "HEPARIN SODIUM 5,000 IU/ML (HEPARINEX 5,000 IU VIAL) (ANTICOAGULANT) | C2001K | 1 | 200.00",
              "Total | 200.00", "DISCONTINUED BY THE DOCTOR", "AMELIA SANTOS | JOEL MERCADO"})
            EXPECT_THAT(text, HasText(part));
    });
    medicines.Click("cmdPrint");
    EXPECT_EQ(Db().Count("INVENTORY..tbInvCreditMemoPrint WHERE RefNum = '5001'"), 1) << "erased, then made again";
    medicines.Screenshot();

    // The message comes up while the window opens, so it has to be announced before Open is
    // called.
    ExpectMessage(base::Information("Patient number not found.", "Notification"));
    Open<frmListPosted>(RequestKind::Pharmacy, QString("99999"));
}

} // namespace
} // namespace supplies
