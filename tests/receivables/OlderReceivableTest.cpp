// "Receivable Entry" with the banner "Post Receivable Charges ": the patient picked in the window, the lines typed on
// the assessment's rules, one slip posted whole, and the list of late charges that cancels them one by one.
#include "charging/ChargeWindow.h"
#include "receivables/frmListReceivable.h"
#include "receivables/frmReceivable.h"
#include "supplies/SupplyWindows.h"
#include "supplies/frmReturn.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QLineEdit>
#include <QTableView>

namespace receivables {
namespace {

using namespace test;

constexpr char NoPatientFound[] = "No Patient Found.";

class OlderReceivable : public ProgramTest
{
protected:
    Driver& Open()
    {
        m_window = std::make_unique<frmReceivable>(nullptr, Session());
        m_window->show();
        return m_driver.emplace(*m_window);
    }

    Driver& Window() { return m_driver.value(); }
    frmReceivable& Dialog() { return *m_window; }

    // Takes the row of that admission in "Search Patient".
    void Pick(const char* type, const QString& name, const QString& idNum)
    {
        Window().Click(type);
        ExpectDialog("frmARPatients", [idNum](Driver& search) { search.DoubleClickRow("grdTable", idNum); });
        Window().Fill("txtSname", name + "\n");
    }

    // The line of the patient's charges that shows the cell, cancelled in the charge window.
    void CancelInTheChargeWindow(const core::Patient& patient, const QString& cell)
    {
        charging::frmCharge charges(nullptr, Session(), patient);
        Driver window(charges);
        window.Click("vkCommand1_3");
        window.ClickRow("mshflexList", cell);
        ExpectMessage("Are you sure you want to Cancel this Charge?", QMessageBox::Yes);
        ExpectValidation(Nurse, "Entered by mistake");
        window.Click("vkcmdOption_1");
    }

    // The whole of a package, through the Package button.
    void PickPackage(Driver& window, const QString& package)
    {
        ExpectDialog("frmListPackage", [package](Driver& picker) {
            picker.ClickRow("mshflexPackage", package);
            picker.Click("cmdOption1");
        });
        window.Click("vkbtnHemoPckge");
    }

    QString Line(int row) { return Window().Row("grdTable", row).join('|'); }
    // The grid's cell that the editor is on, as row and column.
    std::pair<int, int> CurrentCell()
    {
        const QModelIndex current = Window().Find<QTableView>("grdTable").currentIndex();
        return {current.row(), current.column()};
    }
    // A save that is refused with this notice writes nothing, and the window stays open.
    void ExpectRefusedSave(const base::Notice& refusal, const char* button = "cmdSave")
    {
        const auto before = Db().Contents();
        ExpectMessage(refusal);
        Window().Click(button);
        EXPECT_TRUE(Db().Contents() == before);
        EXPECT_TRUE(Window().IsOpen());
    }
    QString Call(const char* procedure, int index = 0) { return Db().CallsOf(procedure).value(index).join('|'); }

    // The sum of what stands of the slip's item, in the charge record and on the stock card.
    double Standing(const QString& slip, const QString& item)
    {
        return Db()
            .Rows("SELECT SUM(Amount) AS Amount FROM BILLING..vwPatientCharges WHERE RefNum = ? AND ItemID = ?",
                  {slip, item})
            .FirstOrNulls()
            .Number("Amount");
    }

private:
    std::unique_ptr<frmReceivable> m_window;
    std::optional<Driver> m_driver;
};

TEST_F(OlderReceivable, ASlipIsPostedWholeUnderOneNumberForTheSignedInUserAndPrinted)
{
    Driver& window = Open();
    EXPECT_FALSE(window.IsEnabled("fmeGrid"));
    Pick("optType_0", "faja", "201B");
    EXPECT_EQ(QStringList({window.Text("txtSname"), window.Text("txtFname"), window.Text("txtHospNum"),
                           window.Text("txtIDNum")})
                  .join('|'),
              "FAJARDO|LUCIA|100014|201B");
    EXPECT_FALSE(window.IsVisible("fmSenior"));

    // A service priced by the out-patient's class, a supply of the stock, and a doctor's fee typed as an amount.
    window.Type("hd\n101\n\nku\n8001\n2\nmd\n101\n500\n");
    EXPECT_EQ(Line(0), "HD|101|HEMODIALYSIS, NEW DIALYZER|2500.00|1|2500.00");
    EXPECT_EQ(Line(1), "KU|8001|DIALYZER, HIGH FLUX|1200.00|2|2400.00");
    EXPECT_EQ(Line(2), "MD|101|(PF) DR. ALMEDA, RICARDO||1|500.00");
    EXPECT_EQ(window.Text("txtGross"), "5400.00");
    window.Screenshot("-lines");
    // The revenue codes lie beyond the right edge until the window is widened.
    EXPECT_FALSE(window.IsVisible("grdRevenue"));
    Dialog().resize(1300, 640);
    EXPECT_TRUE(window.IsVisible("grdRevenue"));
    window.Screenshot("-widened");

    ExpectReport(*this, "Print ChargeSlip", [](const QString& text) {
        EXPECT_THAT(text, HasText("ChargeSlip Number : C1009K"));
        for (const char* line : {"HEMODIALYSIS, NEW DIALYZER", "DIALYZER, HIGH FLUX", "(PF) DR. ALMEDA, RICARDO"})
            EXPECT_THAT(text, HasText(line));
        EXPECT_THAT(text, testing::Not(HasText("ORIGINAL COPY")));
    });
    window.Click("cmdPrint");
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);

    EXPECT_EQ(Call("spKidney_Append_Charging"),
              "100014|201B|101|2500.00|1|03/12/2025 10:30:00 AM|HD|X|1001||O|D|OPD|HD||C1009K|||||");
    EXPECT_THAT(Call("spKidney_Append_Charging", 1), HasText("|MD|X|1001||O|D|OPD|HD||C1009K|"));
    EXPECT_EQ(Db().CallsOf("spGlobal_CashUpdate"),
              (QList<QStringList>{{"C1009K", "HD", "101", "Y"}, {"C1009K", "MD", "101", "Y"}}));
    EXPECT_THAT(Call("Client_AppendStockCard"), HasText("100014|201B|8001|03/12/2025 10:30:00 AM|C1009K|2|2400|1001"));
    EXPECT_EQ(Call("sp_Kidney_SaveChargePrint", 1), "KU8001|2400.00|2|KU|DIALYZER, HIGH FLUX");
    EXPECT_EQ(Call("sp_Pars_UpdateReceivableOtherInfo"), "201B|0");
    EXPECT_EQ(Db().Rows("SELECT Amount FROM BILLING..tbCashCommunication WHERE RefNum = 'C1009K'")
                  .FirstOrNulls()
                  .Number("Amount"),
              3000);
    EXPECT_EQ(Db().Rows("SELECT ChargeSlip FROM HEMODIALYSIS..tbKidneyChargeSlip").FirstOrNulls().Integer("ChargeSlip"),
              1010);
    // The same call with an empty flag cancels the slip in the cashier's record.
    Session().Db().Call("BILLING..spGlobal_CashUpdate", {"C1009K", "HD", "101", ""});
    EXPECT_EQ(Db().Rows("SELECT CancelClass FROM BILLING..tbCashCommunication WHERE RefNum = 'C1009K'")
                  .FirstOrNulls()
                  .Text("CancelClass"),
              "C");
}

TEST_F(OlderReceivable, TheHospitalsNumberIsDrawnAndItsCounterAdvanced)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isForBIR = 1");
    for (int slip = 1; slip <= 2; ++slip) {
        Driver& window = Open();
        Pick("optType_0", "faja", "201B");
        window.Type("hd\n101\n\n");
        ExpectMessage(base::Information("Record Saved!", "Message"));
        window.Click("cmdSave");
    }
    EXPECT_EQ(Db().Value("SELECT CONCAT(IPDSlip, ' ', OPDSlip) FROM CLINICAL_AREA..tbChargeSlipSetUp"), "1 3");
    EXPECT_EQ(Db().Value("SELECT COUNT(DISTINCT RefNum) FROM HEMODIALYSIS..tbKidneyCharges WHERE RefNum LIKE 'HD%'"),
              "2");
}

TEST_F(OlderReceivable, ASlipThatFailsItsChecksDrawsNoNumberAndKeepsItsLines)
{
    struct Case
    {
        const char* Typed;
        base::Notice Refusal;
    };
    const Case cases[] = {
        {"", base::Information("Can't Save a Blank Charge!! Enter a Charge first.....")},
        {"hd\n", base::Information("Item Code is Missing. Please check your entry.")},
        {"sm\n50\n", base::Information("Item Code is Missing. Please check your entry.")}, // a plain line has no code
        {"md\n101\n\n", {"Cannot save zero amount for the exam 101."}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Typed);
        Driver& window = Open();
        ExpectMessage(base::Information(NoPatientFound, "Message Alert"));
        window.Click("cmdSave");
        Pick("optType_0", "faja", "201B");
        window.Type(each.Typed);
        const QString first = Line(0);
        const auto before = Db().Contents();
        ExpectMessage(each.Refusal);
        window.Click("cmdSave");
        EXPECT_TRUE(Db().Contents() == before);
        EXPECT_TRUE(window.IsOpen());
        EXPECT_EQ(Line(0), first);
    }

    // An amount is a plain number, or it is not taken.
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("md\n101\n");
    ExpectMessage(base::Exclamation("Enter the amount as a plain number, such as 1500.00."));
    window.Type("1,500\n");
    window.Type("1500\n");
    EXPECT_EQ(Line(0), "MD|101|(PF) DR. ALMEDA, RICARDO||1|1500.00");
}

TEST_F(OlderReceivable, EachLineStopsWhereItsOwnKindDoesAndTheGrossFollowsEveryChange)
{
    Driver& window = Open();
    Pick("optType_1", "igna", "19002");
    // After a doctor's fee the next line still stops at its quantity, and the amount follows it.
    window.Type("md\n101\n500\nhd\n101\n3\n");
    EXPECT_EQ(Line(1), "HD|101|HEMODIALYSIS, NEW DIALYZER|2750.00|3|8250.00"); // room 202 is of class B
    EXPECT_EQ(window.Text("txtGross"), "8750.00");

    ExpectMessage(base::Exclamation("Exam already selected.", "Assessment"));
    window.Type("hd\n101\n");
    EXPECT_EQ(Line(2), "HD||HEMODIALYSIS||1|");
    EXPECT_EQ(window.Text("txtEntry"), "") << "the refused code goes from the editor with the cell";
    ExpectMessage(base::Exclamation("Input quantity."));
    window.Type("102\n");
    window.Press(Qt::Key_Backspace);
    window.Type("\n");
    window.Type("2\n");
    EXPECT_EQ(Line(2), "HD|102|HEMODIALYSIS, RE-USED DIALYZER|2090.00|2|4180.00");

    // The supply chosen, and not the text typed, is what is compared.
    window.Type("ku\n8003\n\n");
    ExpectMessage(base::Exclamation("Supply already selected.", "Assessment"));
    ExpectMessage("Invalid Code");
    window.Type("ku\n8003\n");
    // A name opens the department's pick list, and the item chosen there is compared.
    ExpectDialog("frmListDrugs", [](Driver& list) {
        EXPECT_EQ(list.Window().windowTitle(), "Kidney Supplies");
        list.DoubleClickRow("grdDispWindow", "8003");
    });
    ExpectMessage(base::Exclamation("Supply already selected.", "Assessment"));
    ExpectMessage("Invalid Code");
    window.Type("fistula\n");

    // Removing lines, by the button or by F3, takes their amounts out of the gross amount.
    window.ClickCell("grdTable", 0, 0);
    ExpectMessage(base::Question("Are you sure to delete the request?", "MESSAGE"), QMessageBox::Yes);
    window.Click("cmdDelete");
    EXPECT_EQ(Line(3), "KU||KIDNEY SUPPLIES||1|");
    EXPECT_EQ(window.Text("txtGross"), "12475.00");
    window.ClickCell("grdTable", 0, 0);
    window.Press(Qt::Key_F3);
    EXPECT_EQ(Line(0), "HD|102|HEMODIALYSIS, RE-USED DIALYZER|2090.00|2|4180.00");

    // A service of no price for the room's class is given its amount after the quantity.
    Db().Execute("UPDATE BUILD_FILE..TbCoOtherRevenue SET RateB = 0 WHERE OtherRevenueID = '202'");
    window.ClickCell("grdTable", window.RowCount("grdTable") - 1, 0);
    window.Type("ks\n202\n2\n75\n");
    EXPECT_EQ(Line(window.RowCount("grdTable") - 2), "KS|202|OXYGEN, PER HOUR|0.00|2|75.00");

    // The Amount that a plain line opened is closed again behind it: a priced line's amount takes no typing.
    window.Type("sm\n50\n");
    window.ClickCell("grdTable", 0, 5);
    window.Type("1\n");
    EXPECT_EQ(Line(0), "HD|102|HEMODIALYSIS, RE-USED DIALYZER|2090.00|2|4180.00");
    EXPECT_EQ(window.Text("txtGross"), "4350.00");

    // A quantity typed and left without Enter is the line's, and its amount follows.
    window.ClickCell("grdTable", 0, 4);
    window.Type("5");
    window.Press(Qt::Key_Down);
    EXPECT_EQ(Line(0), "HD|102|HEMODIALYSIS, RE-USED DIALYZER|2090.00|5|10450.00");
    EXPECT_EQ(window.Text("txtGross"), "10620.00");
    // Escape keeps it too.
    window.ClickCell("grdTable", 0, 4);
    window.Type("4");
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(Line(0), "HD|102|HEMODIALYSIS, RE-USED DIALYZER|2090.00|4|8360.00");
}

// An amount is typed as a charge: one below zero is refused where it is typed, on each kind of line that takes one, and
// the editor waits on the amount as it stood. A zero amount is left for the save to refuse.
TEST_F(OlderReceivable, AnAmountBelowZeroIsRefusedWhereItIsTyped)
{
    const base::Notice belowZero{"Quantity should be greater than Zero!", "Message"};
    Db().Execute("UPDATE BUILD_FILE..TbCoOtherRevenue SET RateA = 0 WHERE OtherRevenueID = '202'");
    struct Case
    {
        const char* Kind;
        const char* Typed; // up to the amount
        const char* Held;  // the amount that stands before the one refused
        const char* Line;  // once the amount is typed again
    };
    const Case cases[] = {
        {"doctor", "md\n101\n500\n", "500.00", "MD|101|(PF) DR. ALMEDA, RICARDO||1|1500.00"},
        {"plain", "sm\n", "", "SM||PATIENT DISCOUNT||1|1500.00"},
        {"open price", "ks\n202\n2\n", "0.00", "KS|202|OXYGEN, PER HOUR|0.00|2|1500.00"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Kind);
        Driver& window = Open();
        Pick("optType_0", "faja", "201B");
        window.Type(each.Typed);
        if (QString(each.Kind) == "doctor") // a fee that stands, typed over
            window.ClickCell("grdTable", 0, 5);
        ExpectMessage(belowZero);
        window.Type("-1500\n");
        EXPECT_EQ(CurrentCell(), std::pair(0, 5));
        EXPECT_EQ(window.Focus(), "txtEntry");
        EXPECT_EQ(window.Text("txtEntry"), each.Held);
        EXPECT_EQ(window.Find<QLineEdit>("txtEntry").selectedText(), each.Held);
        EXPECT_EQ(window.Row("grdTable", 0).value(5), each.Held);
        window.Type("1500\n");
        EXPECT_EQ(Line(0), each.Line);
        EXPECT_EQ(window.Text("txtGross"), "1500.00");
    }
}

// An amount typed below zero and left without Enter is refused by the save in the same words, and the window stays as
// it was: the amount stands in its cell, selected in the editor, for what is typed next to replace it.
TEST_F(OlderReceivable, AnAmountBelowZeroLeftInItsCellIsRefusedBySaving)
{
    const base::Notice belowZero{"Quantity should be greater than Zero!", "Message"};
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("hd\n101\n\nmd\n101\n-1500");
    window.Press(Qt::Key_Up);
    const QString gross = window.Text("txtGross");
    ExpectRefusedSave(belowZero);
    EXPECT_EQ(CurrentCell(), std::pair(1, 5));
    EXPECT_EQ(window.Focus(), "txtEntry");
    EXPECT_EQ(window.Find<QLineEdit>("txtEntry").selectedText(), "-1500.00");
    EXPECT_EQ(Line(1), "MD|101|(PF) DR. ALMEDA, RICARDO||1|-1500.00");
    EXPECT_EQ(window.Text("txtGross"), gross);
    window.Screenshot("-amount-refused");

    window.Type("1500\n");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");
    EXPECT_THAT(Call("spKidney_Append_Charging", 1), HasText("|101|1500.00|1|"));
}

TEST_F(OlderReceivable, WhatStandsInTheEditorIsWhatIsPosted)
{
    // A quantity typed over the one shown, and Save pressed at once.
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("hd\n101\n3");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");
    EXPECT_THAT(Call("spKidney_Append_Charging"), HasText("|101|7500.00|3|"));

    // An amount that is not a plain number is refused there too, as its cell refuses it, and stays to be mended.
    Driver& again = Open();
    Pick("optType_0", "faja", "201B");
    again.Type("md\n101\n1,500");
    const auto before = Db().Contents();
    ExpectMessage(base::Exclamation("Enter the amount as a plain number, such as 1500.00."));
    again.Click("cmdSave");
    EXPECT_TRUE(Db().Contents() == before);
    EXPECT_EQ(again.Focus(), "txtEntry");
    EXPECT_EQ(again.Find<QLineEdit>("txtEntry").selectedText(), "1,500");

    // The amount given to a service of no price stays when its quantity is only passed through.
    Db().Execute("UPDATE BUILD_FILE..TbCoOtherRevenue SET RateA = 0 WHERE OtherRevenueID = '202'");
    again.ClickCell("grdTable", 0, 0);
    again.Press(Qt::Key_F3);
    again.Type("ks\n202\n2\n75\n");
    again.ClickCell("grdTable", 0, 4);
    again.Press(Qt::Key_Down);
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|0.00|2|75.00");
    EXPECT_EQ(again.Text("txtGross"), "75.00");
}

TEST_F(OlderReceivable, TheListShowsWhatWasPostedToAnAdmissionNotYetDischarged)
{
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL, BillingDate = NULL WHERE IdNum = '201B'");
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("hd\n101\n\n");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");

    Driver& again = Open();
    Pick("optType_0", "faja", "201B");
    ExpectDialog("frmListReceivable", [](Driver& list) {
        EXPECT_EQ(list.Column("grdCharges", "ChargeSlip").filter("C1009K"), QStringList{"C1009K"});
        list.Press(Qt::Key_Escape);
    });
    again.Click("cmdListCharges");
}

TEST_F(OlderReceivable, TheSeniorPriceAndBannerGoWithThePatientLoaded)
{
    Driver& window = Open();
    Pick("optType_1", "villa", "20001");
    EXPECT_TRUE(window.IsVisible("fmSenior"));
    window.Type("km\n7001\n\n");
    const QString seniorLine = Line(0);

    Pick("optType_0", "faja", "201B");
    EXPECT_FALSE(window.IsVisible("fmSenior"));
    EXPECT_EQ(Line(0), seniorLine); // the lines stay for the next patient
    window.Type("km\n7002\n\n");
    EXPECT_THAT(Line(1), HasText("|950.00|1|950.00"));

    // A closed account, and a gate that cannot tell, load nobody.
    const auto refused = [&](const char* type, const QString& name, const QString& idNum, const QString& message) {
        window.Click(type);
        ExpectDialog("frmARPatients", [&](Driver& search) {
            if (idNum == "20004")
                Db().Execute("DELETE FROM PATIENT_DATA..tbPatient WHERE IdNum = '20004'");
            search.DoubleClickRow("grdTable", idNum);
        });
        ExpectMessageWith(message);
        window.Fill("txtSname", name + "\n");
        EXPECT_EQ(window.Text("txtIDNum"), "201B") << name;
    };
    refused("optType_0", "galang", "202B", "Patient`s account has already been closed.\r\nIf you have charges");
    refused("optType_1", "tolentino", "20004", "20004 is not on file");
}

TEST_F(OlderReceivable, APackagesItemsTakeThisGridsCellsAndTheSlipTakesItsCode)
{
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("md\n101\n500\n");
    const auto pick = [&](const QString& message) {
        ExpectDialog("frmListPackage", [&](Driver& picker) {
            picker.ClickRow("mshflexPackage", "AP01");
            if (!message.isEmpty())
                ExpectMessage(message);
            picker.Click("cmdOption1");
        });
        window.Click("vkbtnHemoPckge");
    };
    pick("");
    EXPECT_EQ(window.RowCount("grdTable"), 5);
    EXPECT_EQ(Line(2), "KU|8001|DIALYZER, HIGH FLUX|1100.00|1|1100.00");
    EXPECT_EQ(Line(3), "KM|7001|HEPARINEX 5,000 IU VIAL|150.00|2|300.00");
    EXPECT_EQ(window.Text("txtGross"), "4600.00");
    pick("Package was previously added to the list of charges.");
    EXPECT_EQ(window.RowCount("grdTable"), 5);

    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");
    // Every line of the slip carries the package, and its stock items go to the stock card.
    for (const QStringList& charge : Db().CallsOf("spKidney_Append_Charging"))
        EXPECT_EQ(charge.value(19), "AP01") << charge.join('|').toStdString();
    EXPECT_EQ(Db().CallsOf("spKidney_Append_Charging").size(), 3);
    EXPECT_EQ(Db().CallsOf("Client_AppendStockCard").size(), 2);
    EXPECT_EQ(Db().Rows("SELECT COUNT(*) AS Tagged FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C1009K' AND "
                        "PackageID = 'AP01'")
                  .FirstOrNulls()
                  .Integer("Tagged"),
              2);
}

TEST_F(OlderReceivable, TheListCancelsALateChargeOnceWhereItWasPosted)
{
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("hd\n101\n\nku\n8001\n2\n");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");

    Driver& again = Open();
    Pick("optType_0", "faja", "201B");
    ExpectDialog("frmListReceivable", [this](Driver& list) {
        EXPECT_EQ(list.Column("grdCharges", "Description"),
                  (QStringList{"HEMODIALYSIS, NEW DIALYZER", "DIALYZER, HIGH FLUX"}));
        for (const char* item : {"8001", "101"}) {
            list.ClickRow("grdCharges", item);
            ExpectMessage("Are you sure you want to Cancel this item?", QMessageBox::Yes);
            ExpectMessage(base::Information("Receivable charges has been revoked.", "Message Alert"));
            list.Click("cmdCancel");
        }
        EXPECT_EQ(list.RowCount("grdCharges"), 4);
        list.Screenshot("-cancelled");
        list.ClickRow("grdCharges", "8001");
        ExpectMessage(base::Critical("Can't Cancel this Charges. The Total Amount is already Zero!", "Message"));
        list.Click("cmdCancel");
        list.Press(Qt::Key_Escape);
    });
    again.Click("cmdListCharges");

    EXPECT_EQ(Call("spHemo_UpdateCharging"), "100014|201B|101|2500|1|03/12/2025 10:30:00 AM|HD|1001|O|C||C1009K|");
    const QStringList reversal = Db().CallsOf("Client_AppendStockCard").last();
    EXPECT_EQ(reversal.mid(5, 2), (QStringList{"-2", "-2400"}));
    EXPECT_EQ(reversal.value(12), "C");
    EXPECT_EQ(Standing("C1009K", "8001"), 0);
    EXPECT_EQ(Standing("C1009K", "101"), 0);
}

// A picked item is followed by no empty line, and is still a charge.
TEST_F(OlderReceivable, OnePackageItemAloneIsASlipThatSaves)
{
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    ExpectDialog("frmListPackage", [](Driver& picker) {
        picker.ClickRow("mshflexPackage", "AP02");
        picker.ClickRow("mshflexPackageItems", "303");
        picker.ClickRow("mshflexPackageItems", "304");
        picker.Click("cmdOption1");
    });
    window.Click("vkbtnHemoPckge");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");
    EXPECT_EQ(Db().CallsOf("spKidney_Append_Charging").size(), 1);
}

// This window posts a package typed as one line as that one row, and none of its items, so the discount among them is
// not charged and the slip saves. A package picked is taken in item by item: its discount is a line of its own, which
// the save refuses there, as it would refuse one typed with a code.
TEST_F(OlderReceivable, APackageLineSavesWhateverItsItemsHoldButAPickedDiscountIsRefused)
{
    AddDiscountToPackages(Db());
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Type("hp\nhd02\n\n");
    EXPECT_EQ(Line(0), "HP|HD02|HEMO RE-USE PACKAGE|2520.00|1|2520.00");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");
    EXPECT_EQ(Db().CallsOf("spKidney_Append_Charging").size(), 1);
    EXPECT_THAT(Call("spKidney_Append_Charging"), HasText("|HD02|2520.00|1|"));
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbKidneyCharges WHERE RefNum = 'C1009K' AND RevenueID = 'SM'"), 0);

    Driver& again = Open();
    Pick("optType_0", "faja", "201B");
    PickPackage(again, "AP02");
    EXPECT_EQ(Line(3), "SM|901|PATIENT DISCOUNT|200.00|1|200.00");
    ExpectRefusedSave({NoDiscountCharged}, "cmdPrint");
    EXPECT_EQ(CurrentCell(), std::pair(3, 0));
}

// In intensive care, with medicines on C2001K and supplies on C2002K, of which some came back or are coming back; the
// list of receivable charges shows all that was posted to the admission, which is still open.
const ListedPatient Bautista{.Patient = {.HospNum = "100005",
                                         .IdNum = "20002",
                                         .Name = "BAUTISTA, RODEL",
                                         .Type = core::PatientType::In,
                                         .RoomID = "ICU1",
                                         .RoomClassID = "E"},
                             .ChosenType = core::PatientType::In};

constexpr char CancelQuestion[] = "Are you sure you want to Cancel this item?";
constexpr char Revoked[] = "Receivable charges has been revoked.";

TEST_F(OlderReceivable, TheListCancelsWhatIsLeftOfALineAndWaitsForAPendingReturn)
{
    ExpectDialog("frmListReceivable", [this](Driver& list) {
        // One of the four vials came back under credit memo 5001: the three left are reversed.
        list.ClickRow("grdCharges", "800.00");
        ExpectMessage(CancelQuestion, QMessageBox::Yes);
        ExpectMessage(base::Information(Revoked, "Message Alert"));
        list.Click("cmdCancel");
        EXPECT_EQ(Db().CallsOf("Client_AppendStockCard").value(0).mid(5, 2), (QStringList{"-3", "-600"}));
        EXPECT_EQ(Standing("C2001K", "7001"), 0);
        // The procedure that the window asks first still finds the returned vial's 200.00 under the line's
        // department; what stands of it says otherwise.
        list.ClickRow("grdCharges", "800.00");
        ExpectMessage(CancelQuestion, QMessageBox::Yes);
        ExpectMessage(base::Critical("Can't Cancel this Charges. The Total Amount is already Zero!", "Message"));
        list.Click("cmdCancel");

        // One of the two blood line sets waits to be taken back under 5002.
        const auto before = Db().Contents();
        list.ClickRow("grdCharges", "770.00");
        ExpectMessage(CancelQuestion, QMessageBox::Yes);
        ExpectMessage(base::Critical("Can't Cancel this Charges. A return of 1 BLOOD LINE SET on this slip is pending "
                                     "under credit memo 5002. Revoke it first, or cancel what is left once it is "
                                     "processed.",
                                     "Message"));
        list.Click("cmdCancel");
        EXPECT_TRUE(Db().Contents() == before);
        list.Press(Qt::Key_Escape);
    });
    ShowListReceivable(nullptr, Session(), Bautista);
}

TEST_F(OlderReceivable, ALineCancelledInTheChargeWindowMeanwhileIsRefusedAndNothingIsWritten)
{
    std::optional<QMap<QString, QStringList>> afterTheChargeWindow;
    const auto cancelInTheChargeWindow = [&] {
        CancelInTheChargeWindow(SeniorInPatient, "385.00");
        afterTheChargeWindow = Db().Contents();
    };
    ExpectDialog("frmListReceivable", [&](Driver& list) {
        list.ClickRow("grdCharges", "385.00");
        ExpectMessageWhile(CancelQuestion, cancelInTheChargeWindow, QMessageBox::Yes);
        ExpectMessage(base::Critical("Can't Cancel this Charges. The Total Amount is already Zero!", "Message"));
        list.Click("cmdCancel");
        ASSERT_TRUE(afterTheChargeWindow);
        EXPECT_TRUE(Db().Contents() == *afterTheChargeWindow);
        EXPECT_EQ(list.Column("grdCharges", "Amount").filter("385.00").size(), 2) << "the list shows the cancellation";
        list.Press(Qt::Key_Escape);
    });
    ShowListReceivable(nullptr, Session(), {.Patient = SeniorInPatient, .ChosenType = core::PatientType::In});
    EXPECT_TRUE(Db().CallsOf("spHemo_UpdateCharging").isEmpty());
    EXPECT_EQ(Standing("C1008K", "301"), 0);
}

const core::Patient Fajardo{.HospNum = "100014",
                            .IdNum = "201B",
                            .Name = "FAJARDO, LUCIA",
                            .Type = core::PatientType::Out,
                            .RoomID = "OPD",
                            .RoomClassID = "A"};

// The slip of this window carries its package on every line, and the charge window finds the lines as they were posted.
TEST_F(OlderReceivable, ALinePostedFromAPickedPackageIsCancelledInTheChargeWindow)
{
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    PickPackage(window, "AP01");
    ExpectMessage(base::Information("Record Saved!", "Message"));
    window.Click("cmdSave");
    const int dialyzers = OnHand(Db(), "8001");

    CancelInTheChargeWindow(Fajardo, "1100.00");
    EXPECT_EQ(Standing("C1009K", "8001"), 0);
    EXPECT_EQ(OnHand(Db(), "8001"), dialyzers + 1);
}

// A treatment charged alone and HD01 loaded item by item on one slip: the loaded treatment cancelled from the list is
// reversed under its package, and the one charged alone still stands whole for the charge window.
TEST_F(OlderReceivable, ALoadedTreatmentCancelledFromTheListIsReversedUnderItsPackage)
{
    {
        charging::frmCharge charges(nullptr, Session(), HmoMember);
        Driver chargeWindow(charges);
        ExpectMessageWith("You have selected");
        chargeWindow.Type("hd\n101\n\n\nhd01\n");
        ExpectValidation(HeadNurse);
        chargeWindow.Click("vkCommand1_0");
    }
    const auto billed = [this] { return Billed(Db(), "C1009K"); };
    ASSERT_EQ(billed(), "7450");
    ExpectDialog("frmListReceivable", [this](Driver& list) {
        list.ClickRow("grdCharges", "2500.00");
        ExpectMessage(CancelQuestion, QMessageBox::Yes);
        ExpectMessage(base::Information(Revoked, "Message Alert"));
        list.Click("cmdCancel");
        list.Press(Qt::Key_Escape);
    });
    ShowListReceivable(nullptr, Session(), {.Patient = HmoMember, .ChosenType = core::PatientType::Out});
    EXPECT_EQ(billed(), "4950");
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbKidneyCharges WHERE RefNum = 'C1009K' AND ItemID = '101' AND Amount < 0 "
                         "AND PackageID = 'HD01' AND IsCovered = 0"),
              1);

    CancelInTheChargeWindow(HmoMember, "2950.00");
    EXPECT_EQ(billed(), "2000");
}

// HD01 charged as one line in the charge window, and cancelled from the list of receivable charges: its items go back
// into stock, once the return of one of them is done with.
TEST_F(OlderReceivable, AListedPackageLineIsCancelledWithItsItemsAndWaitsForTheirReturn)
{
    {
        charging::frmCharge charges(nullptr, Session(), HmoMember);
        Driver chargeWindow(charges);
        chargeWindow.Type("hp\nhd01\n\n\n");
        ExpectValidation(HeadNurse);
        chargeWindow.Click("vkCommand1_0");
    }
    const int dialyzers = OnHand(Db(), "8001");
    const int sets = OnHand(Db(), "8002");
    {
        supplies::frmReturn returns(nullptr, Session(), supplies::RequestKind::CentralSupply, Pena);
        Driver returnWindow(returns);
        ReturnItem(*this, returnWindow, "8002", "1");
        ExpectReturnValidation(*this);
        returnWindow.Click("cmdPrintSave");
    }
    const auto cancel = [this](const std::optional<base::Notice>& refusal) {
        ExpectDialog("frmListReceivable", [&](Driver& list) {
            list.ClickRow("grdCharges", "HD01");
            ExpectMessage(CancelQuestion, QMessageBox::Yes);
            ExpectMessage(refusal.value_or(base::Information(Revoked, "Message Alert")));
            list.Click("cmdCancel");
            list.Press(Qt::Key_Escape);
        });
        ShowListReceivable(nullptr, Session(), {.Patient = HmoMember, .ChosenType = core::PatientType::Out});
    };
    const auto before = Db().Contents();
    cancel(base::Critical("Can't Cancel this Charges. A return of 1 BLOOD LINE SET on this slip is pending under "
                          "credit memo 5004. Revoke it first, or cancel what is left once it is processed.",
                          "Message"));
    EXPECT_TRUE(Db().Contents() == before);

    ProcessReturns(*this);
    cancel(std::nullopt);
    EXPECT_EQ(Billed(Db(), "C1009K"), "0");
    EXPECT_EQ(OnHand(Db(), "8001"), dialyzers + 1);
    EXPECT_EQ(OnHand(Db(), "8002"), sets + 1) << "the set came back by its return, and only once";
    EXPECT_EQ(Standing("C1009K", "8001"), 0);
}

} // namespace
} // namespace receivables
