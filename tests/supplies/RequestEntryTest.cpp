/*
 * Drives the request entry window by keys and clicks, as a nurse would, and checks the grid rows,
 * the messages and the rows that a save leaves in the database. The fixture opens the window for a
 * kind of request and a patient, and reads a grid line as its cells joined by '|'. Dialogs and
 * messages are announced before the keys or click that bring them up, since they are answered
 * while those run. Hospital settings are changed before the window opens. The cursor carries over
 * from one step to the next, so the keys of a test can't be reordered freely.
 */
#include "SupplyWindows.h"
#include "supplies/frmRequestEntry.h"

namespace supplies {
namespace {

using namespace test;

// A supplies line has seven cells: number, code, name, dosage (empty for supplies), quantity,
// amount and remark. A pharmacy line has an eighth that tells a generic from an item.
class RequestEntry : public SupplyWindows
{
protected:
    // Bautista is an in-patient, so a test that names no patient sees in-patient prices; DelaCruz
    // gives the out-patient ones.
    Driver& OpenEntry(RequestKind kind, const core::ChartPatient& patient = Bautista)
    {
        return Open<frmRequestEntry>(kind, patient);
    }
    QString Line(int row) { return SupplyWindows::Line("mshflexEntry", row); }
    int LineCount() { return Window().RowCount("mshflexEntry"); }

    // The message must be announced before the typing. The check afterwards catches the opposite
    // fault: keys that were accepted without a word would leave the message still awaited. The
    // keys are printed to tell one refusal from another within a test.
    void Refused(const QString& keys, const QString& message)
    {
        ExpectMessageWith(message);
        Window().Type(keys);
        EXPECT_TRUE(NothingIsAwaited()) << keys.toStdString();
    }

    // Reads back what was saved for Bautista (20002) in the order it was written. HD20 is left out
    // because the patient has that request before any test saves one, as the reprint list in the
    // menu's tests shows.
    QStringList Requests()
    {
        QStringList rows;
        for (const db::Row& row : Db().Rows(
                 "SELECT CONCAT(RequestNum, '|', RevenueID, '|', ItemID, '|', Dosage, '|', Quantity, '|', Amount, "
                 "'|', Remarks, '|', IsGeneric, '|', IsMedicine, '|', PatientType, '|', UserID) "
                 "FROM STATION..tbNurseCommunicationFile WHERE IdNum = '20002' AND RequestNum <> 'HD20' "
                 "ORDER BY CommunicationID"))
            rows << row.Text(0);
        return rows;
    }
};

TEST_F(RequestEntry, SuppliesAreTypedPricedAndNumbered)
{
    Driver& window = OpenEntry(RequestKind::CentralSupply);
    EXPECT_EQ(window.Window().windowTitle(), "Central Supply Request Entry");
    EXPECT_EQ(window.Text("lblMessage"), "Type Item Code or first 4 letters of Item Name then Press <Enter>....");
    // Each Enter closes one cell: code, quantity, remark. The one after the remark leads to the
    // next line. Three at 1320 make the 3960 below, and the remark is put in capitals.
    window.Type("8001\n3\nfor today\n");
    // Letters in place of a code open the pick list, and Enter there takes the row it stands on.
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("blood\n");
    EXPECT_EQ(window.Text("lblMessage"), "Type Quantity to request then Press <Enter>....");
    window.Type("2\n\n");
    EXPECT_EQ(Line(0), " 1|8001|DIALYZER, HIGH FLUX||3|3960|FOR TODAY");
    EXPECT_EQ(Line(1), " 2|8002|BLOOD LINE SET||2|770|");
    EXPECT_EQ(Line(2), " 3||||||");
    window.Screenshot("-typed");

    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_Up);
    window.Type("8001\n");
    EXPECT_EQ(Line(0), " 1|8001|DIALYZER, HIGH FLUX||3|3960|FOR TODAY") << "a line is no duplicate of itself";
}

TEST_F(RequestEntry, ARefusedCodeNeverMakesALine)
{
    // The test of the stock refusals runs with this setting at 1. With 0, the messages here come
    // from the rules on codes and quantities alone.
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = 0");
    Driver& window = OpenEntry(RequestKind::CentralSupply, DelaCruz);
    Refused("9999\n", "Code Not Exists!");
    // An unknown code stays in its cell but brings no name or price, and the line doesn't count as
    // having an item.
    EXPECT_EQ(Line(0), " 1|9999|||||");
    window.Press(Qt::Key_End);
    window.Press(Qt::Key_End);
    EXPECT_EQ(window.Text("lblMessage"), "Type Quantity to request then Press <Enter>....")
        << "End goes no further than the quantity";
    Refused("0\n", "Quantity should be greater than zero!");
    Refused("1/2\n", "Quantity should be greater than zero!");
    // The fraction is pasted and Enter is sent on its own, so it is the check on Enter that has to
    // refuse 1.5, however the text came into the editor.
    window.Paste("txtEntry", "1.5");
    Refused("\n", "Quantity should be greater than zero!");
    // The quantity is accepted even under the unknown code, but with no price the amount is 0, and
    // the Enter after the remark leads to no second line.
    window.Type("3\n\n");
    EXPECT_EQ(Line(0), " 1|9999|||3|0|");
    EXPECT_EQ(LineCount(), 1) << "a code never taken makes no line";
    window.Type("8002\n");
    EXPECT_EQ(Line(0), " 1|8002|BLOOD LINE SET||3|1050|") << "an out-patient's price, for the quantity there";
    EXPECT_EQ(LineCount(), 2);
    window.Press(Qt::Key_Down);
    window.Press(Qt::Key_Home);
    Refused("8002\n", "Can't Request the Same Supply!");
    EXPECT_EQ(Line(1), " 2||||||");
    EXPECT_EQ(window.Text("txtEntry"), "") << "the refused code goes from the editor with the cell";
    // Two at 45 make the 90 checked below. The cursor then stands past the quantity, and the Home
    // keys take it back to the code.
    window.Type("8003\n2\n");
    window.Press(Qt::Key_Home);
    window.Press(Qt::Key_Home);
    Refused("8002\n", "Can't Request the Same Supply!");
    // On a line already filled, a duplicate empties the code cell while name, quantity and amount
    // stay. The earlier refusal on an empty line couldn't show that.
    EXPECT_EQ(Line(1), " 2||FISTULA NEEDLE 16G||2|90|") << "the code alone goes";
}

TEST_F(RequestEntry, StockChecksRefuseWhatIsNotOnHand)
{
    // With 1 the entry compares against the stock on hand: an item with none is refused at its
    // code, and a quantity above the stock is refused at the quantity.
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = 1");
    Db().Execute("UPDATE INVENTORY..tbInvent SET OnHand = 0 WHERE LocationID = '21' AND ItemID = '8003'");
    Driver& window = OpenEntry(RequestKind::CentralSupply);
    Refused("8003\n", "FISTULA NEEDLE 16G has no stocks left. The system can't process the specified item.");
    EXPECT_EQ(Line(0), " 1||||||");
    window.Type("8004\n");
    // As long as no quantity is given, the amount cell shows the price of one.
    EXPECT_EQ(Line(0), " 1|8004|DOUBLE LUMEN CATHETER|||4200|") << "an in-patient's price";
    // Two are on hand, so 3 is refused. The quantity is put back to 1, and the amount must be
    // worked out again with it, 1 at 4200, or it would still belong to the refused figure.
    Refused("3\n",
            "Available stockOnhand for this item is : (2) \r\n Please enter quantity not greater than the stock");
    EXPECT_EQ(Line(0), " 1|8004|DOUBLE LUMEN CATHETER||1|4200|") << "the amount follows the quantity put back";
    // The limit itself is allowed: 2 out of 2 gives 8400.
    window.Type("2\n");
    EXPECT_EQ(Line(0), " 1|8004|DOUBLE LUMEN CATHETER||2|8400|");
}

TEST_F(RequestEntry, MedicinesTakeADosageAndAFreeLineItsOwnName)
{
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = 0");
    Driver& window = OpenEntry(RequestKind::Pharmacy);
    EXPECT_EQ(window.Window().windowTitle(), "Pharmacy Request Entry");
    window.Type("7001\n");
    EXPECT_EQ(window.Text("lblMessage"), "Type Dosage Code or first letters of Dosage Name then Press <Enter>....");
    // The dosage fills in the quantity: BID means 2 a day, and 2 at 200 make 400 before any
    // quantity is typed.
    window.Type("bid\n");
    EXPECT_EQ(Line(0), " 1|7001|HEPARINEX 5,000 IU VIAL|BID|2|400||0") << "the frequency is priced at once";
    // The cursor stands on the quantity that the dosage gave, so 3 replaces it and the amount
    // becomes 600.
    window.Type("3\n\n");
    EXPECT_EQ(Line(0), " 1|7001|HEPARINEX 5,000 IU VIAL|BID|3|600||0");
    // The unknown dosage zz first opens a search. Leaving that with Escape brings the message, and
    // the cursor stays on the dosage, where od is typed next.
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    ExpectMessage("Dosage Code Does not Exist !");
    // Code 00 stands for a line whose name is typed by hand, so the text after it is the name and
    // not a dosage.
    window.Type("00\nown ointment\nzz\n");
    EXPECT_TRUE(NothingIsAwaited());
    window.Type("od\n4\n25.50\nbring\n");
    EXPECT_EQ(Line(1), " 2|00|OWN OINTMENT|OD|4|0|BRING|");

    Refused("7007\n", "Record is inactive...please reenter...");
    Refused("7001\n", "Can't Request the Same Medicine!");
    EXPECT_EQ(window.Text("txtEntry"), "") << "the refused code goes from the editor";
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    // The name is enough to reach the list. The line then shows 100, the price of one, since
    // neither dosage nor quantity is there yet.
    window.Type("salinex\n");
    EXPECT_EQ(Line(2), " 3|7003|SALINEX 1 L BOTTLE|||100||0");
    window.Press(Qt::Key_End);
    window.Press(Qt::Key_End);
    EXPECT_EQ(window.Focus(), "txtEntry");
    EXPECT_EQ(window.Text("lblMessage"), "Type Quantity to request then Press <Enter>....")
        << "End stops where the amount takes no typing";
}

TEST_F(RequestEntry, ThePickListShowsThePriceThatTheLineTakesForThePatient)
{
    // One pick from the list per kind and patient. The price in the list and the amount on the
    // line are checked against each other: 180.00 in the list and BID, which is 2, must give 360.
    // Supplies need the quantity 1 typed, while a medicine gets its quantity from the dosage.
    struct Case
    {
        RequestKind Kind;
        core::ChartPatient Patient;
        QString Code;
        QString Keys; // after the pick, up to a whole line
        QString Price;
        QString Line;
    };
    for (const Case& pick : {
             Case{RequestKind::Pharmacy, Bautista, "7001", "bid\n", "200.00",
                  " 1|7001|HEPARINEX 5,000 IU VIAL|BID|2|400||0"},
             Case{RequestKind::Pharmacy, DelaCruz, "7001", "bid\n", "180.00",
                  " 1|7001|HEPARINEX 5,000 IU VIAL|BID|2|360||0"},
             Case{RequestKind::CentralSupply, Bautista, "8002", "1\n", "385.00", " 1|8002|BLOOD LINE SET||1|385|"},
             Case{RequestKind::CentralSupply, DelaCruz, "8002", "1\n", "350.00", " 1|8002|BLOOD LINE SET||1|350|"},
         }) {
        Driver& window = OpenEntry(pick.Kind, pick.Patient);
        ExpectDialog("frmListDrugs", [&](Driver& list) {
            // The row is looked up by code, as the order of the list isn't fixed here. Were the
            // code absent, indexOf would give -1 and value(-1) an empty text, so the check fails
            // instead of reading outside the list.
            const int row = static_cast<int>(list.Column("grdDispWindow", "Code").indexOf(pick.Code));
            EXPECT_EQ(list.Column("grdDispWindow", "Price").value(row), pick.Price) << pick.Patient.Name.toStdString();
            list.ClickRow("grdDispWindow", pick.Code);
            list.Type("\n");
        });
        // The leading Enter falls on the empty code cell and opens the whole list; the remaining
        // keys go to the line once the pick is made.
        window.Type("\n" + pick.Keys);
        EXPECT_EQ(Line(0), pick.Line);
    }
}

TEST_F(RequestEntry, AClaimantIsAskedAboutADrugOffTheFormulary)
{
    Driver& window = OpenEntry(RequestKind::Pharmacy, Pena);
    ExpectMessage(base::Question("FERRAVELL 100 MG AMPULE is not under PNF List. Do you want to Proceed?"),
                  QMessageBox::No);
    window.Type("7004\n");
    // No leaves the line empty. The question comes again when the same code is typed a second
    // time, so a refusal isn't remembered, and Yes then takes the drug at 480.
    EXPECT_EQ(Line(0), " 1|||||||");
    ExpectMessage(base::Question("FERRAVELL 100 MG AMPULE is not under PNF List. Do you want to Proceed?"),
                  QMessageBox::Yes);
    window.Type("7004\n");
    EXPECT_EQ(Line(0), " 1|7004|FERRAVELL 100 MG AMPULE|||480||0");
}

TEST_F(RequestEntry, GenericNamesNeedNoBrandAndAnItemGetsADosageAtOnce)
{
    // The setting lets a generic code such as 9101 stand on a line. Such a line has no price, so
    // its amount stays 0 and its last cell is 1.
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ByGeneric = 1, AllowZeroOnHand = 0");
    Driver& window = OpenEntry(RequestKind::Pharmacy);
    window.Type("9101\n");
    EXPECT_EQ(Line(0), " 1|9101|HEPARIN SODIUM(ANTICOAGULANT)|||0||1");
    // OD gives the quantity 1; the other two Enters accept it and pass the remark.
    window.Type("od\n\n\n");
    EXPECT_EQ(Line(0), " 1|9101|HEPARIN SODIUM(ANTICOAGULANT)|OD|1|0||1");
    window.Type("7003\n");
    EXPECT_EQ(Line(1), " 2|7003|SALINEX 1 L BOTTLE|PRN|1|100||") << "a line of an item names no generic";
    EXPECT_EQ(LineCount(), 3);
    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_Home);
    // An item typed over a generic must replace everything that came with it: OD becomes PRN, the
    // amount 0 becomes 1050, and the generic mark in the last cell is cleared.
    window.Type("7002\n");
    EXPECT_EQ(Line(0), " 1|7002|ERYTHROVAN 4,000 IU SYRINGE|PRN|1|1050||") << "nor does one that was generic before";
}

TEST_F(RequestEntry, F3AndDeleteRemoveLinesAndNumberThemAgain)
{
    Driver& window = OpenEntry(RequestKind::CentralSupply);
    ExpectMessage(base::Question("Cannot continue. No Data to delete !", "Information"));
    window.Click("vkcmdDelete");
    window.Type("8001\n1\n\n8002\n1\n\n8003\n1\n\n");
    ExpectMessage(base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE"));
    window.Click("vkcmdDelete");

    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_F3);
    EXPECT_EQ(LineCount(), 3);
    EXPECT_EQ(Line(1), "2|8003|FISTULA NEEDLE 16G||1|50|");
    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_Up);
    window.Press(Qt::Key_F3);
    EXPECT_EQ(Line(0), "1||||||") << "the first line is emptied, not removed";

    // The button refuses empty lines, so its question shows that the cursor is on the line of
    // 8003. That line goes, and the emptied first line and the trailing one remain.
    window.Press(Qt::Key_Up);
    ExpectMessage(base::Question("Are you sure to delete the request?", "MESSAGE"), QMessageBox::Yes);
    window.Click("vkcmdDelete");
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(Line(0), "1||||||");

    // A code without a quantity is already enough for the button to ask, and the single line must
    // survive its own deletion, as the grid needs a line to type on.
    Driver& single = OpenEntry(RequestKind::CentralSupply);
    single.Type("8001\n");
    ExpectMessage(base::Question("Are you sure to delete the request?", "MESSAGE"), QMessageBox::Yes);
    single.Click("vkcmdDelete");
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(0), "1||||||") << "the only line, though it is the first, is emptied";
}

TEST_F(RequestEntry, SaveSendsEachCompleteLineUnderOneNumberAndPrintsTheForm)
{
    Driver& window = OpenEntry(RequestKind::Pharmacy);
    window.Type("7001\nbid\n\nfor the night\n");
    // TID would give 3, but 6 is typed over it; at 12.50 each that makes the 75 saved below.
    window.Type("7005\ntid\n6\n\n");
    window.Type("7003\n"); // no dosage: not sent
    // The save asks for the user first, then reports success, then shows the printed form.
    ExpectValidation();
    ExpectMessage(base::Information("Successfully Saved...", "Hemodialysis"));
    ExpectReport(*this, "Print Pharmacy Request Form", [](const QString& text) {
        for (const char* part :
             {"PHARMACY REQUEST", "HD119", "BAUTISTA, RODEL", "7001 | HEPARINEX 5,000 IU VIAL | BID | 2 |",
              "7005 | CALCIVERA 500 MG TABLET | TID | 6", "FOR THE NIGHT", "DR. RICARDO ALMEDA", "AMELIA SANTOS",
              "Prepared by | Issued by | Received by"})
            EXPECT_THAT(text, HasText(part));
    });
    window.Click("vkCommand1");
    EXPECT_FALSE(window.IsOpen());
    // The counter stands at 118 before the save, so both lines go out as HD119. The third line,
    // without a dosage, is missing here.
    EXPECT_THAT(Requests(), testing::ElementsAre("HD119|PH|7001|BID|2|400|FOR THE NIGHT|0|Y|I|1001",
                                                 "HD119|PH|7005|TID|6|75||0|Y|I|1001"));
    EXPECT_EQ(Db().Count("STATION..tbNurseCommunicationFile WHERE RequestNum = 'HD119' AND RequestDate = ?",
                         {test::StartOfTest}),
              2);
    // Each saved line leaves its own entry in the audit trail, while the counter checked below
    // moves up by one for the whole save.
    EXPECT_THAT(AuditTrail(), testing::ElementsAre("1001: Request Medicine :7001", "1001: Request Medicine :7005"));
    EXPECT_THAT(LogRemarks(), HasText("Click Save Button On Pharmacy Requesting;"));
    EXPECT_EQ(Db().Value("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"), "119");
}

TEST_F(RequestEntry, WithoutFormsALineCarriesNoNumberAndTheCounterStays)
{
    // Must be set before the window opens, since the reprint button is already hidden when it
    // comes up.
    SetSetting("AllowPrintRequestForm = 0");
    Driver& window = OpenEntry(RequestKind::CentralSupply, DelaCruz);
    EXPECT_FALSE(window.IsVisible("cmdRePrint"));
    window.Type("8002\n2\n\n");
    ExpectValidation();
    ExpectMessage("Successfully Saved...");
    window.Click("vkcmdSave");
    const QList<QStringList> calls = Db().CallsOf("spKidney_AppendKidneyLogBook");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].size(), 18);
    // Of these three arguments the last is the request number, passed as a single blank when no
    // form is printed. The counter below must therefore stay at 118.
    EXPECT_EQ(calls[0].mid(9, 3), (QStringList{"CS", "101", " "})) << "an out-patient's doctor";
    EXPECT_EQ(calls[0].mid(15), (QStringList{"KS", "N", "0"}));
    EXPECT_EQ(Db().Value("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"), "118");
}

TEST_F(RequestEntry, ChecksComeInEachWindowsOrderAndAFailureSavesNothing)
{
    Driver& supplies = OpenEntry(RequestKind::CentralSupply, Soriano);
    // Soriano's bill is closed, yet the empty supplies window complains about the missing lines
    // first. The pharmacy window, just as empty, goes straight to the closed bill.
    ExpectMessage(base::Question("Cannot continue. No Data to save !", "Information"));
    supplies.Click("vkcmdSave");
    supplies.Type("8002\n2\n\n");
    ExpectMessage(base::Information("Patient's bill has been closed.  Please verify with Billing section.", "MESSAGE"));
    supplies.Click("vkcmdSave");

    Driver& medicines = OpenEntry(RequestKind::Pharmacy, Soriano);
    ExpectMessage(base::Information("Patient's bill has been closed.  Please verify with Billing section.", "MESSAGE"));
    medicines.Click("vkCommand1");

    Driver& window = OpenEntry(RequestKind::Pharmacy);
    window.Type("7001\nod\n\n\n7005\nod\n\n\n");
    // Leaving the user check with Escape gives up the save without a message; the window stays and
    // its lines can be saved again.
    ExpectDialog("frmUserValidation", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    window.Click("vkCommand1");
    // The save is made to fail at the writing of the user log. Request rows, counter and logs must
    // all be undone together, so the whole contents of the database are compared, not just the
    // request table.
    const auto before = Db().Contents();
    Db().FailAt("spSaveUserLogs");
    ExpectValidation();
    ExpectMessage(QString("Error While Saving Pharmacy Requests  ") + PlannedFailure);
    window.Click("vkCommand1");
    EXPECT_TRUE(window.IsOpen());
    // Two lines entered and the empty one after them: a failed save leaves the entry ready for
    // another try.
    EXPECT_EQ(LineCount(), 3);
    EXPECT_EQ(Db().Contents(), before);
}

} // namespace
} // namespace supplies
