/*
 * Tests the way from the save commands to the database: the checks, the user's validation, the
 * posting of each line to its department's store, and the printing and clearing afterwards.
 * Posting is one transaction, so a failure inside it must leave the database unchanged and the
 * grid filled, while a failure after the commit cannot take the slip back. The tests read this
 * from database contents, recorded procedure calls, the audit trail and the rows left in the grid.
 * The unit's slip counter starts at 1009, so the first slip is C1009K unless a test changes the
 * numbering.
 */
#include "ChargeWindow.h"
#include "base/EntryRules.h"
#include "charging/ChargePoster.h"
#include "charging/SlipSequence.h"
#include "support/Reports.h"

#include <QLineEdit>
#include <QTableView>

#include <functional>

namespace charging {
namespace {

using namespace test;
using testing::Not;

using ChargeSaving = ChargeWindow;

// Eight lines that between them take the different roads of posting: service, medicine, supply,
// laboratory, x-ray, pulmonary, doctor's fee and a package charged as one line.
constexpr char EveryKindOfLine[] = "hd\n102\n\n\nkm\n7001\nbid\n\nku\n00123\n\n4\nlb\n301\n\n\nxr\n401\n\n\n"
                                   "pa\n601\n\n\nmd\n101\n\n\n500\nhp\nhd02\n\n\n";
constexpr char ZeroAmount[] = "Can't Save Zero/Blank Amount...";

TEST_F(ChargeSaving, PrintSavePostsEachLineToItsStoreUnderOneSlip)
{
    Driver& main = Start();
    Session().SelectListedPatient({"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out});
    // The clock is set so that the time in the recorded call, 02:30:00 PM, can be compared as
    // text.
    Db().SetClock({StartOfTest.date(), QTime(14, 30)});
    const int heparin = OnHand("7001");
    ExpectDialog("frmCharge", [&](Driver& window) {
        window.Type(EveryKindOfLine);
        // Enter in the first doctor's box moves on to the second, which is where 103 is typed.
        window.Fill("txtDoctorID", "102\n");
        window.Type("103\n");
        // Read before the save, which sets the total back to 0.
        const QString total = window.Text("txtTotal");
        ExpectValidation(Nurse);
        ExpectReport(*this, "Print ChargeSlip", [&](const QString& text) {
            for (const char* part : {"ChargeSlip Number : C1009K", "ORIGINAL COPY", "PEÑA", "CASTAÑEDA", "JOEL MERCADO",
                                     "KU | 00123 | STERILE GAUZE 4 X 4 | 4 | 14.00 | 56.00", "Total | 8,177.60"})
                EXPECT_THAT(text, HasText(part));
        });
        window.Click("vkCommand1_5");

        EXPECT_EQ(total, "8177.60");
        EXPECT_EQ(window.RowCount("mshflexEntry"), 1);
        EXPECT_EQ(window.RowCount("mshflexList"), 8);
        EXPECT_EQ(window.Text("txtTotal") + window.Focus(), "0txtEntry");
        EXPECT_THAT(window.Text("txtDoctor"), HasText("Dr. "));
        // A save does not clear the second doctor.
        EXPECT_EQ(window.Text("txtDoctorID2"), "103");
        // Escape must leave the window open: the closing question is queued only after it, for the
        // button.
        window.Press(Qt::Key_Escape);
        ExpectMessage(base::Question("Are you sure to close this program?", "Hemo Dialysis Module"));
        window.Click("vkCommand1_2");
    });
    main.Click("cmdPostCharge");

    const QString doctor = Db().Value("SELECT CONCAT('DR. ', FirstName, ' ', LastName) FROM BUILD_FILE..tbCoDoctor "
                                      "WHERE DoctorID = '102'");
    // The parameters of one recorded call, joined by "|". A call that was never made reads as an
    // empty text and so fails the comparison.
    const auto call = [&](const char* procedure, int index = 0) {
        return Db().CallsOf(procedure).value(index).join('|');
    };
    EXPECT_EQ(call("spKidney_Append_Charging"),
              "100002|302B|102|2242|1|03/12/2025 02:30:00 PM|HD|X|1002|HEMODIALYSIS, RE-USED DIALYZER|O|D|OPD||102|"
              "C1009K|||" +
                  doctor + "||103");
    EXPECT_EQ(Db().CallsOf("spKidney_Append_Charging").value(4).size(), 20);
    EXPECT_THAT(call("spKidney_Append_Charging", 4), HasText("|O|P|OPD|"));
    EXPECT_EQ(call("Nurse_SaveLabMaster"), "100002|302B|301|413|1|LB|1002|OPD|102|" + doctor + "|C1009K|");
    EXPECT_EQ(call("spRadio_SaveRequestOnly"), "XR|100002|302B|401|102|1|531|OPD|C1009K|XR|1002");
    EXPECT_EQ(call("sp_PulmoAddRequest"), "100002|302B|1|601|1062|102|O|C1009K|1002|1||1|0|PA||||");
    EXPECT_EQ(call("spKidney_SaveChargePrint", 1), "7001|400|2|KM|HEPARINEX 5,000 IU VIAL|199||");
    EXPECT_THAT(call("spKidney_AppendChargingNew"), HasText("|HD|X|1001|"));
    EXPECT_EQ(Db().CallsOf("spkidney_Append_LogBook").size(), 2);

    EXPECT_EQ(Billed("C1009K"), "8177.6");
    // BID takes two. No other line names 7001, so the third goes out with the items of package
    // HD02.
    EXPECT_EQ(OnHand("7001"), heparin - 3);
    EXPECT_EQ(Db().Value("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip"), "1010");
    // Each of the eight lines writes an entry and the save as a whole writes one more. Entry 2 is
    // therefore the third line typed, 00123, and entry 8 is the last.
    EXPECT_EQ(AuditTrail().size(), 9);
    EXPECT_EQ(AuditTrail().value(2), "1002: Save Charges for Patient: PEÑA, MARIA LUISA ( C1009K - 00123 ) ");
    EXPECT_EQ(AuditTrail().value(8), "1002: Save / Print Charges for Patient: PEÑA, MARIA LUISA ( C1009K ) ");
    EXPECT_THAT(LogRemarks(),
                HasText("Open Charge Entry; Open Charge Entry; Click Print/Save Button On Charge-Entry;Exit program;"));
}

TEST_F(ChargeSaving, FailedSaveKeepsTheGridAndPostsNothing)
{
    Driver& window = Open();
    window.Type(EveryKindOfLine);
    const auto before = Db().Contents();
    // Each name makes the save fail at a different request, some of them late, when earlier lines
    // have already been written. The comparison with the copy taken beforehand shows that those
    // are rolled back too.
    for (const char* request :
         {"Client_AppendStockCard", "sp_PulmoAddRequest", "AppendChargingNew", "UserLogin_Update"}) {
        Db().FailAt(request);
        ExpectValidation();
        ExpectMessage(PlannedFailure);
        window.Click("vkCommand1_5");
        EXPECT_TRUE(Db().Contents() == before) << request;
        // The eight lines and the blank one.
        EXPECT_EQ(LineCount(), 9);
    }

    // After the commit a failure costs neither the printing nor the clearing of the grid.
    Db().FailAt("spHemo_GetDoctor");
    ExpectValidation();
    ExpectMessage(PlannedFailure);
    ExpectReport(*this, "Print ChargeSlip");
    window.Click("vkCommand1_5");
    EXPECT_EQ(LineCount(), 1);
    // Still C1009K: the four failed saves have used up no number.
    EXPECT_EQ(Billed("C1009K"), "7030");
}

TEST_F(ChargeSaving, WithoutANumberOrAWholePackageNothingIsPosted)
{
    Driver& window = Open();
    window.Type(EveryKindOfLine);
    // The gaps pile up, since none is mended before the next, so each message also shows which
    // check comes first: the pulmonary counter is missed before the package's blank amount, and
    // the unit's counter before both. Once isForBIR is set the unit's counter is no longer needed,
    // and the pulmonary message returns.
    const std::pair<const char*, const char*> gaps[] = {
        {"UPDATE HEMODIALYSIS..tbHemoPackage SET Amount = NULL WHERE ItemID = '8003'", "8003 of package HD02"},
        {"DELETE FROM CLINICAL_AREA..tbPulmoCounter", "pulmonary"},
        {"DELETE FROM HEMODIALYSIS..tbKidneyChargeSlip", "unit's charge slip counter"},
        {"UPDATE HEMODIALYSIS..tbHemo_settings SET isForBIR = 1", "pulmonary"},
        {"DELETE FROM CLINICAL_AREA..tbChargeSlipSetUp", "hospital's charge slip counter"}};
    for (const auto& [statement, message] : gaps) {
        Db().Execute(statement);
        // Copied after the gap has been made, so that only what the save itself does is compared.
        const auto before = Db().Contents();
        ExpectValidation();
        ExpectMessageWith(message);
        window.Click("vkCommand1_0");
        EXPECT_TRUE(Db().Contents() == before) << statement;
    }
}

TEST_F(ChargeSaving, RefusalsKeepTheGridAndPrintNothing)
{
    Driver& window = Open();
    // The flag tells whether the user is asked to validate before the refusal. Zero amounts are
    // found after that; a blank grid, a missing doctor and a closed bill are found before it.
    const auto refused = [&](const QString& message, bool afterValidation) {
        if (afterValidation)
            ExpectValidation();
        ExpectMessage(message);
        window.Click("vkCommand1_5");
        window.FocusOn("mshflexEntry");
    };
    refused("Can't Save a Blank Charge!! Enter a Charge first.....", false);
    window.Type("hd\n101\n\n\nlb\n301\n\n");
    refused(ZeroAmount, true); // the quantity is not confirmed
    EXPECT_EQ(window.Text("txtTotal"), "2500.00");
    window.Type("\n");
    // What is typed over a cell goes through that cell's checks first, and a refusal there is theirs.
    const std::pair<base::Cell, const char*> typedOver[] = {{{1, 4}, "0"}, {{1, 0}, "302"}};
    for (const auto& [cell, typed] : typedOver) {
        window.ClickCell("mshflexEntry", cell.Row, cell.Column);
        window.Type(typed);
        ExpectMessage(cell.Column == 0 ? "Department Code Not Exist!!!" : "Quantity should be greater than Zero!");
        window.Click("vkCommand1_5");
        EXPECT_EQ(window.Focus(), "txtEntry") << typed;
        EXPECT_EQ(window.Find<QLineEdit>("txtEntry").selectedText(), typed);
        window.Press(Qt::Key_Escape);
    }
    EXPECT_EQ(Line(1), "LB|301|COMPLETE BLOOD COUNT||1|350|350|N");
    window.ClickCell("mshflexEntry", 2, 0);
    window.Type("md\n101\n\n\n");
    refused(ZeroAmount, true); // no fee
    window.Type("500\n");
    window.Type("ks\n202");
    refused(ZeroAmount, true); // an item typed is looked up, and its quantity is still to be confirmed

    // Leaving the validation by Escape ends the save without a message, and nothing is posted.
    ExpectDialog("frmUserValidation", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    window.Click("vkCommand1_0");
    // One character is filled in and deleted again, which leaves the doctor's code empty for the
    // next save.
    window.Fill("txtDoctorID", "1");
    window.Press(Qt::Key_Backspace);
    refused("Cannot save charges with no requesting doctor.", false);
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = '301B'");
    refused("Patient's bill has been closed.  Please verify with Billing section.", false);

    // Three finished lines and the line of 202, which is still being typed and so has no blank
    // line below it.
    EXPECT_EQ(LineCount(), 4);
    EXPECT_EQ(Billed("C1009K"), "");
    EXPECT_EQ(AuditTrail(), QStringList());
}

// As Enter would have taken it: the fee still in the editor is the line's.
TEST_F(ChargeSaving, SaveTakesWhatTheCellBeingEditedShows)
{
    Driver& window = Open(HmoMember);
    // No Enter follows the 500, so the save has to move it from the editor into the line before
    // the amounts are checked.
    window.Type("md\n101\n\n\n500");
    Save();
    EXPECT_EQ(Billed("C1009K"), "500");
    EXPECT_EQ(LineCount(), 1);
}

TEST_F(ChargeSaving, ACounterSetIntoAGapSkipsTheNumbersInUse)
{
    // Sets the counter back so that the first slip becomes C1000K. The numbers 1001 to 1008 are
    // passed over as used, the second slip gets C1009K, and the counter ends at 1010.
    SlipSequence(Db(), "K").SaveChargeSlipNumber("1001", "1000");
    Driver& window = Open(HmoMember);
    for (const char* keys : {"lb\n301\n\n\n", "lb\n302\n\n\n"}) {
        window.Type(keys);
        Save();
    }
    EXPECT_EQ(Db().Count("BILLING..vwPatientCharges WHERE IdNum = '302B' AND RefNum IN ('C1000K', 'C1009K')"), 2);
    EXPECT_EQ(Db().Value("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip"), "1010");
}

TEST_F(ChargeSaving, WhatAnotherWorkstationDidUpToTheLastMomentIsHeeded)
{
    Driver& window = Open(HmoMember);
    window.Type("lb\n301\n\n\n");
    const std::pair<const char*, const char*> changes[] = {
        {"UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = '302B'", "bill has been closed"},
        {"UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = GETDATE() WHERE IdNum = '302B'; "
         "UPDATE HEMODIALYSIS..tbHemoMaster SET DcrDate = GETDATE() WHERE IdNum = '302B'",
         "discharged or revoked"}};
    for (const auto& [statements, refusal] : changes) {
        // The change is made just before the transaction opens, when the window has long since
        // loaded its patient, so a check made at opening would miss it.
        Db().RunBeforeNextTransaction(statements);
        ExpectValidation();
        ExpectMessageWith(refusal);
        window.Click("vkCommand1_0");
        EXPECT_EQ(Billed("C1009K"), "");
        EXPECT_EQ(LineCount(), 2);
    }
}

// The records know charges and their cancellations, and no discount: the unit's discount line is refused, so the
// total shown is what the slip posts.
TEST_F(ChargeSaving, ADiscountIsRefusedWhereItIsTypedAndTheTotalIsWhatIsPosted)
{
    Driver& window = Open(HmoMember);
    window.Type("ks\n202\n\n\n");
    ExpectMessage("A patient discount cannot be entered as a charge. Please verify with Billing section.");
    window.Type("sm\n");
    // The editor has to be emptied as well as the line: a save takes over what the editor shows,
    // and SM would be refused again there.
    EXPECT_EQ(window.Text("txtEntry"), "");
    EXPECT_EQ(Line(1), "|||||||");
    EXPECT_EQ(window.Text("txtTotal"), "177.00");
    Save();
    EXPECT_EQ(Billed("C1009K"), "177");
}

// The discount that a package holds is refused when the slip is saved, whichever way the package came: loaded by its
// code, charged as one line whose items are posted with it, or picked from the admission packages. The line that
// brought it is the one to mend.
TEST_F(ChargeSaving, ADiscountThatAPackageBringsIsRefusedBySaving)
{
    AddDiscountToPackages(Db());
    const struct
    {
        const char* Road;
        std::function<void(Driver&)> Bring;
        int Row;
    } roads[] = {{"loaded by its code",
                  [this](Driver& window) {
                      ExpectMessageWith("You have selected");
                      window.Type("hd02\n");
                  },
                  4},
                 {"charged as one line", [](Driver& window) { window.Type("hp\nhd02\n\n\n"); }, 0},
                 {"picked",
                  [this](Driver& window) {
                      ExpectDialog("frmListPackage", [](Driver& picker) {
                          picker.ClickRow("mshflexPackage", "AP02");
                          picker.Click("cmdOption1");
                      });
                      window.Click("vkbtnHemoPckge");
                  },
                  3}};
    for (const auto& [road, bring, row] : roads) {
        SCOPED_TRACE(road);
        // A new window for each road, so that no line of the one before is left in the grid.
        Driver& window = Open();
        bring(window);
        // Bringing the package in raises no refusal; that comes from the save, after the user has
        // been validated.
        ExpectValidation();
        ExpectMessage(NoDiscountCharged);
        window.Click("vkCommand1_0");
        EXPECT_EQ(Db().Count("BILLING..vwPatientCharges WHERE RefNum = 'C1009K'"), 0);
        const QModelIndex current = window.Find<QTableView>("mshflexEntry").currentIndex();
        EXPECT_EQ(std::pair(current.row(), current.column()), std::pair(row, 0));
        EXPECT_EQ(window.Focus(), "txtEntry");
        EXPECT_THAT(window.Text("lblMessage"), HasText("Type the Charging Code")); // the hint of the cell to mend
    }
}

TEST_F(ChargeSaving, HospitalNumbersAdvanceOncePerPostedSlip)
{
    // With isForBIR set, slips take their numbers from the hospital's counters, which are kept
    // apart for in-patients and out-patients. Two slips move the in-patient counter to 3, while
    // the out-patient one stays at 1 and the unit's own at 1009.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isForBIR = 1");
    Driver& window = Open(SeniorInPatient);
    window.Type("hd\n101\n\n\nlb\n301\n\n\n");
    Save();
    // This button asks for the validation before it finds the grid blank, whereas the print and
    // save button refuses a blank grid at once.
    ExpectValidation(HeadNurse);
    ExpectMessage(BlankCharge());
    window.Click("vkCommand1_0"); // refused, so it draws no number
    window.Type("ku\n8003\n\n\n");
    Save();
    // 2750 + 385 = 3135, then one needle at 50. The numbers follow each other although a save was
    // refused in between.
    EXPECT_EQ(Billed("HDI000001") + " " + Billed("HDI000002"), "3135 50");
    EXPECT_EQ(Db().Value("SELECT CONCAT(IPDSlip, ' ', OPDSlip) FROM CLINICAL_AREA..tbChargeSlipSetUp"), "3 1");
    EXPECT_EQ(Db().Value("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip"), "1009");
    // SeniorInPatient is given no RoomID, so the 201 has to come from the records.
    EXPECT_EQ(Db().Value("SELECT RoomID FROM BILLING..vwPatientCharges WHERE RefNum = 'HDI000002'"), "201");
    EXPECT_EQ(AuditTrail().size(), 3);
}

TEST_F(ChargeSaving, APickedPackageIsPostedUnderItsCodeWithoutItsFreeItems)
{
    // Cuts the package to a free item, 303, and a stock item, 00123. Both are loaded, which makes
    // three rows with the blank one, but only 00123 is posted. A zero amount, for which a typed
    // line is refused, is let through for an item of a package.
    Db().Execute("DELETE FROM STATION..tbAdmPackageItem WHERE PackageID = 'AP02' AND ItemID = '304'");
    Db().Execute("UPDATE STATION..tbAdmPackageItem SET Amount = 0 WHERE ItemID = '303'");
    Db().Execute("UPDATE STATION..tbAdmPackageItem SET RevenueID = 'KU', ItemID = '00123' WHERE ItemID = '301'");
    Driver& window = Open();
    ExpectDialog("frmListPackage", [](Driver& picker) {
        picker.ClickRow("mshflexPackage", "AP02");
        picker.Click("cmdOption1");
    });
    window.Click("vkbtnHemoPckge");
    EXPECT_EQ(LineCount(), 3);
    Save();
    EXPECT_EQ(Db().Count("BILLING..vwPatientCharges WHERE RefNum = 'C1009K'"), 1);
    EXPECT_EQ(Db().Value("SELECT PackageID FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C1009K'"), "AP02");
}

TEST_F(ChargeSaving, AStockTrackedLineIsLoggedAsADebitWhateverItsDepartment)
{
    // Gives MD a stock location, so that a department otherwise used for fees tracks stock. The
    // slip is built by hand and goes straight to ChargePoster, without the window and its checks.
    Db().Execute("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = '199', StockCardRevenueID = 'PH' "
                 "WHERE RevenueID = 'MD'");
    ChargeSlip slip{.Patient = HmoMember, .RequestingDoctor = {"102", "DR. ALMEDA"}};
    slip.Lines.Append({{.Department = "MD", .ItemCode = "7001", .Quantity = "1", .UnitPrice = "500", .Amount = "500"}});
    ASSERT_TRUE(ChargePoster(Session()).Post(slip, "1002"));
    // The twelfth parameter holds the debit mark. The stock location, not the department's code,
    // decides the road, so the procedure for plain charges is not called at all.
    EXPECT_EQ(Db().CallsOf("spkidney_Append_LogBook").value(0).value(11), "D");
    EXPECT_TRUE(Db().CallsOf("spKidney_Append_Charging").isEmpty());
}

TEST_F(ChargeSaving, OlderCommandsValidateTooAndPrintNoCopyLabel)
{
    Driver& window = Open();
    window.Type("hd\n101\n\n\n");
    ExpectValidation(Nurse);
    window.Press(Qt::Key_S, Qt::ControlModifier);
    window.Type("lb\n301\n\n\n");
    ExpectValidation();
    // Used for both the first print and the reprint. The print and save button, by contrast,
    // labels its slip ORIGINAL COPY.
    const auto unlabelled = [](const QString& text) {
        EXPECT_THAT(text, testing::AllOf(HasText("C1010K"), Not(HasText("COPY"))));
    };
    ExpectReport(*this, "Print ChargeSlip", unlabelled);
    window.Press(Qt::Key_P, Qt::ControlModifier);
    // Ctrl+R reprints the slip selected in the list, so its row is clicked first.
    window.ClickRow("mshflexList", "C1010K");
    ExpectReport(*this, "RE-Print ChargeSlip", unlabelled);
    window.Press(Qt::Key_R, Qt::ControlModifier);
    // One entry for each line, oldest first, under the user who validated it. Ctrl+P adds no entry
    // for the slip as a whole, as the print and save button does.
    EXPECT_THAT(AuditTrail(), testing::ElementsAre(HasText("1002: Save Charges"), HasText("1001: Save Charges")));

    ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
    window.Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(window.IsOpen());
}

} // namespace
} // namespace charging
