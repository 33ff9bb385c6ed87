/*
 * Drives the entry window for cancelling a request, mostly from the search dialog to the saved
 * result, and checks what the database then holds. Cancel answers the dialog and hands back a
 * driver for the window that opens, Boxes reads its fields, and Billed sums what is left of a
 * charge. Dialogs and messages are announced to the fixture before the step that raises them,
 * because they come up while that step is still running. Two of the tests put two windows on one
 * request, where only the first to save may post a reversal.
 */
#include "assessment/frmCancellation.h"
#include "charging/ChargeCanceller.h"
#include "support/ProgramTest.h"

#include <QLineEdit>
#include <QMainWindow>

namespace assessment {
namespace {

using namespace test;

class RequestCancellation : public ProgramTest
{
protected:
    RequestCancellation() { m_owner.resize(900, 600); }

    // Picks the request shown with this text after the search, and leaves its entry window open.
    Driver& Cancel(const QString& searchKind, const QString& search, const QString& row)
    {
        ExpectDialog("frmCancelList", [=](Driver& list) {
            list.Choose("cmbSearch", searchKind);
            list.Fill("txtSearch", search + "\n");
            list.ClickRow("grdTable", row);
            list.Click("cmdSelect");
        });
        OpenCancellation(&m_owner, Session());
        // Windows closed earlier can still be children of the owner, so only a visible one counts.
        // The new driver replaces the old one in m_entry, and a reference from an earlier call
        // must not be used after that.
        for (frmCancellation* window : m_owner.findChildren<frmCancellation*>()) {
            if (window->isVisible())
                return m_entry.emplace(*window);
        }
        throw std::logic_error("no request was opened");
    }

    // Works on m_entry, which Cancel or the test itself has to fill first. Empty boxes still give
    // their bars, so a blank window reads as eight of them.
    QString Boxes()
    {
        QStringList texts;
        for (const char* box : {"txtSname", "txtFname", "txtMname", "txtAdmNo", "txtHospNo", "txtRoomNo", "txtRefNum",
                                "txtExam", "txtAmount"})
            texts << m_entry->Text(box);
        return texts.join('|');
    }

    // A reversal is a line of its own with a negative amount, so 385 and -385 under the same slip
    // and item sum to 0.
    QString Billed(const QString& refNum, const QString& item)
    {
        return Db().Value("SELECT SUM(Amount) FROM BILLING..vwPatientCharges WHERE RefNum = ? AND ItemID = ?",
                          {refNum, item});
    }

    QWidget m_owner;
    std::optional<Driver> m_entry;
};

TEST_F(RequestCancellation, TheSearchListsWhatCanBeCancelledAndAnswersTheRequestsNumber)
{
    ExpectDialog("frmCancelList", [](Driver& list) {
        EXPECT_EQ(list.Window().windowTitle(), "Search Request to Cancel");
        EXPECT_FALSE(list.IsEnabled("cmdSelect"));
        // Typed into the dialog and not into a named box, which shows that the search has the
        // focus from the start.
        list.Type("dela\n");
        EXPECT_EQ(list.Text("txtSearch"), "DELA");
        EXPECT_EQ(list.Column("grdTable", "Charge Slip"), QStringList({"C1007K"}));
        list.Choose("cmbSearch", "Charge Slip #");
        list.Fill("txtSearch", "c100\n");
        EXPECT_EQ(list.RowCount("grdTable"), 2);
        list.Fill("txtSearch", "zz\n");
        EXPECT_FALSE(list.IsEnabled("cmdSelect"));
        list.Click("cmdClose");
    });
    OpenCancellation(&m_owner, Session());
    EXPECT_EQ(m_owner.findChild<frmCancellation*>(), nullptr);
}

TEST_F(RequestCancellation, AnInPatientsRequestIsReversedSoThatItsChargeNetsToZero)
{
    Driver& entry = Cancel("Patient", "villa", "C1008K");
    EXPECT_EQ(Boxes(), "VILLAROSA|CONSUELO|YAP|20001|100004|201|C1008K|COMPLETE BLOOD COUNT|385.00");
    entry.Screenshot();
    entry.Click("cmdSave");
    EXPECT_FALSE(entry.IsOpen());
    EXPECT_EQ(Billed("C1008K", "301"), "0");
    EXPECT_EQ(Db().CallsOf("spGlobal_SaveCharges").value(0).join('|'),
              "I|20001|100004|C1008K|LB|301|0|-385||1001|201|D|");

    // A cancelled request is neither listed nor loaded again.
    ExpectDialog("frmCancelList", [](Driver& list) {
        list.Fill("txtSearch", "villa\n");
        EXPECT_EQ(list.RowCount("grdTable"), 0);
        list.Click("cmdClose");
    });
    OpenCancellation(&m_owner, Session());
}

// A cash slip is cancelled by marking its record with C and posts no charge; a slip of charges
// gets a reversal. For that one 1000 is typed over the amount shown, and 900 left of C1007K means
// that 1900 stood before.
TEST_F(RequestCancellation, ACashSlipCancelsTheCashiersRecordAndTheBoxesAreWhatIsPosted)
{
    Driver& entry = Cancel("Charge Slip #", "OR", "OR5004");
    EXPECT_EQ(Boxes(), "SORIANO|ELENA|MANALO|305B|100008|OPD|OR5004|HEMODIALYSIS, NEW DIALYZER|3050.00");
    entry.Click("cmdSave");
    EXPECT_EQ(Db().Value("SELECT CancelClass FROM BILLING..tbCashCommunication WHERE RefNum = 'OR5004'"), "C");
    EXPECT_TRUE(Db().CallsOf("spGlobal_SaveCharges").isEmpty());

    Driver& visit = Cancel("Patient", "dela", "C1007K");
    EXPECT_EQ(Db().CallsOf("spGlobal_OutMaster").last(), QStringList({"O", "301B"}));
    visit.Fill("txtAmount", "1000");
    visit.Click("cmdSave");
    EXPECT_EQ(Billed("C1007K", "102"), "900");
}

TEST_F(RequestCancellation, ASecondOpeningShowsItsOwnRequestAndClosingAsksWhileANameIsShown)
{
    // The first window is still open with its request when the second is asked for, yet one window
    // is visible afterwards and it shows the second request.
    Cancel("Patient", "villa", "C1008K");
    Driver& entry = Cancel("Patient", "dela", "C1007K");
    EXPECT_EQ(std::ranges::count_if(m_owner.findChildren<frmCancellation*>(), &QWidget::isVisible), 1);
    EXPECT_EQ(entry.Text("txtRefNum"), "C1007K");

    ExpectMessage(base::Question("Abandon current entry?"), QMessageBox::No);
    entry.Click("cmdClose");
    EXPECT_TRUE(entry.IsOpen());
    ExpectMessage(base::Question("Abandon current entry?"), QMessageBox::Yes);
    entry.Click("cmdClose");
    EXPECT_FALSE(entry.IsOpen());
}

// Listed here, and cancelled at another workstation before this one chose it: the entry says so when it loads the
// request, and again at Cancel Request, which writes nothing.
TEST_F(RequestCancellation, ARequestCancelledElsewhereSinceItWasListedIsSaidToBeSo)
{
    const base::Notice cancelled = base::Exclamation("This request is no longer open. Nothing was posted.");
    core::Session otherDesk(Db(), {}, {"1002", "MARIA REYES"});
    QWidget otherOwner;
    // The other desk does its whole cancellation inside this handler, between the choice of the
    // row and the click on cmdSelect, so the list still offers a request that is closed by then.
    ExpectDialog("frmCancelList", [&](Driver& list) {
        list.Fill("txtSearch", "villa\n");
        list.ClickRow("grdTable", "C1008K");
        frmCancellation elsewhere(&otherOwner, otherDesk);
        elsewhere.LoadRequest("1");
        elsewhere.show();
        Driver(elsewhere).Click("cmdSave");
        list.Click("cmdSelect");
    });
    ExpectMessage(cancelled);
    OpenCancellation(&m_owner, Session());
    // Cancel cannot be used here, as it plays the dialog itself, so the window is looked up by
    // hand and put into m_entry for Boxes.
    const QList<frmCancellation*> windows = m_owner.findChildren<frmCancellation*>();
    const auto open = std::ranges::find_if(windows, &QWidget::isVisible);
    ASSERT_NE(open, windows.end());
    Driver& entry = m_entry.emplace(**open);
    EXPECT_EQ(Boxes(), "||||||||");
    entry.Screenshot("-cancelled-elsewhere");

    const auto before = Db().Contents();
    // Drops the calls the other desk made, or the checks below would find its reversal and take it
    // for one of this window's.
    Db().ForgetRequests();
    ExpectMessage(cancelled);
    entry.Click("cmdSave");
    EXPECT_TRUE(entry.IsOpen());
    EXPECT_TRUE(Db().Contents() == before);
    EXPECT_TRUE(Db().CallsOf("spKidney_CancelRequest").isEmpty());
    EXPECT_EQ(Db().CallsOf("spGlobal_SaveCharges").size(), 0);
    // A second reversal would have brought this to -385.
    EXPECT_EQ(Billed("C1008K", "301"), "0");
    entry.Click("cmdClose");
    EXPECT_FALSE(entry.IsOpen());
}

TEST_F(RequestCancellation, AReversalIsRefusedBeyondWhatStandsOfTheCharge)
{
    const QString fromZeroTo = "The amount to cancel must be from 0.00 to 385.00, what still stands of COMPLETE BLOOD "
                               "COUNT on charge slip C1008K.";
    // One value above the 385 that stands and one below zero, so both ends of the range are tried.
    for (const char* typed : {"3850", "-100"}) {
        Driver& entry = Cancel("Patient", "villa", "C1008K");
        entry.Fill("txtAmount", typed);
        ExpectMessage(base::Exclamation(fromZeroTo));
        entry.Click("cmdSave");
        EXPECT_TRUE(entry.IsOpen());
        EXPECT_EQ(entry.Focus(), "txtAmount");
        EXPECT_EQ(entry.Find<QLineEdit>("txtAmount").selectedText(), typed);
        EXPECT_EQ(Billed("C1008K", "301"), "385") << typed;
        EXPECT_EQ(Db().Count("HEMODIALYSIS..tbKidneyRequest WHERE CancelDate IS NULL AND RefNum = 'C1008K'"), 1);
        ExpectMessage(base::Question("Abandon current entry?"), QMessageBox::Yes);
        entry.Click("cmdClose");
    }

    // Once the charge window has cancelled the line, nothing of it is left for the request to reverse.
    const core::Patient patient{.HospNum = "100004", .IdNum = "20001", .Type = core::PatientType::In, .RoomID = "201"};
    // This cancels the charge line alone and leaves the request open, so it can still be found and
    // chosen while nothing is left to reverse.
    for (const db::Row& row : charging::PostedCharges(Db(), patient).Get_Charges()) {
        const auto charge = charging::PostedCharge::OfChargeRow(row);
        if (charge.Slip == "C1008K" && charge.ItemCode == "301") {
            EXPECT_FALSE(charging::ChargeCanceller(Session(), patient, {}).Cancel({charge}, {"1002", "Wrong item"}));
        }
    }
    ASSERT_EQ(Billed("C1008K", "301"), "0");
    Driver& entry = Cancel("Patient", "villa", "C1008K");
    ExpectMessage(base::Exclamation("Nothing of COMPLETE BLOOD COUNT on charge slip C1008K is left to cancel."));
    entry.Click("cmdSave");
    EXPECT_TRUE(entry.IsOpen());
    EXPECT_EQ(Billed("C1008K", "301"), "0");
    // Covers the whole test: neither the refusals nor the cancelling of the charge line went
    // through this procedure.
    EXPECT_TRUE(Db().CallsOf("spGlobal_SaveCharges").isEmpty());
}

// A package line on the same slip that holds the same test pays for its own, which bills nothing.
TEST_F(RequestCancellation, AReversalTakesNothingOfWhatAPackageLinePaysFor)
{
    // The covered line carries the same 385. Were it counted, 770 would stand and the 500 typed
    // below would be accepted; the limit has to stay at 385.
    Db().Execute("INSERT INTO HEMODIALYSIS..tbKidneyCharges (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, "
                 "Quantity, Amount, PackageID, IsCovered) VALUES ('100004', '20001', 'C1008K', 'LB', '301', "
                 "'COMPLETE BLOOD COUNT', 1, 385, 'HD01', 1)");
    Driver& entry = Cancel("Patient", "villa", "C1008K");
    entry.Fill("txtAmount", "500");
    ExpectMessage(base::Exclamation("The amount to cancel must be from 0.00 to 385.00, what still stands of COMPLETE "
                                    "BLOOD COUNT on charge slip C1008K."));
    entry.Click("cmdSave");
    EXPECT_TRUE(entry.IsOpen());
    // Sums BilledAmount and not Amount, which Billed adds up, because the covered line has an
    // Amount of its own.
    EXPECT_EQ(Db().Value("SELECT SUM(BilledAmount) FROM BILLING..vwPatientCharges WHERE RefNum = 'C1008K' AND "
                         "ItemID = '301'"),
              "385");
    EXPECT_TRUE(Db().CallsOf("spGlobal_SaveCharges").isEmpty());
}

TEST_F(RequestCancellation, TwoWorkstationsThatLoadedTheSameRequestReverseItOnce)
{
    frmCancellation first(&m_owner, Session());
    frmCancellation second(&m_owner, Session());
    for (frmCancellation* window : {&first, &second}) {
        window->LoadRequest("1");
        window->show();
    }
    Driver(first).Click("cmdSave");
    EXPECT_FALSE(first.isVisible());

    Driver late(second);
    // The second window still shows what it loaded, so the refusal has to come from a look at the
    // database when it saves.
    EXPECT_EQ(late.Text("txtRefNum"), "C1008K");
    ExpectMessage(base::Exclamation("This request is no longer open. Nothing was posted."));
    late.Click("cmdSave");
    EXPECT_TRUE(late.IsOpen());
    EXPECT_EQ(Billed("C1008K", "301"), "0");
    EXPECT_EQ(Db().CallsOf("spGlobal_SaveCharges").size(), 1);
}

} // namespace
} // namespace assessment
