// The receivable window shares its lines, pricing, posting and cancelling with the charge window. These tests are of
// what it does otherwise: its patient is picked in the window, and every pick stands on its own.
#include "charging/ChargeWindow.h"
#include "receivables/frmARPatients.h"
#include "receivables/frmPostReceivable.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace receivables {
namespace {

using namespace test;

constexpr char Ignacio[] = "IGNACIO,PERLA SALAZAR"; // discharged in-patient, room 202 of class B
constexpr char Fajardo[] = "FAJARDO,LUCIA BELTRAN"; // discharged out-patient, whose doctor's fee is paid
constexpr char NoPatient[] = "Patient Name is Empty. Search for a patient to proceed.";
constexpr char ChooseType[] = "Select Patient Type option first.";

class ReceivableEntry : public ProgramTest
{
protected:
    Driver& Open()
    {
        m_window = std::make_unique<frmPostReceivable>(nullptr, Session());
        return m_driver.emplace(*m_window);
    }

    Driver& Window() { return m_driver.value(); }

    // Chooses the type, types the name, and takes the row of that admission in "Search Patient".
    void Pick(const char* type, const QString& name, const QString& idNum)
    {
        Window().Click(type);
        ExpectDialog("frmARPatients", [idNum](Driver& search) { search.DoubleClickRow("grdTable", idNum); });
        Window().Fill("txtPxName", name + "\n");
    }

    QString Heading()
    {
        return QStringList{Window().Text("txtPxName"), Window().Text("txtHospNum"), Window().Text("txtIDnum")}.join(
            '|');
    }

    QString Call(const char* procedure, int index = 0) { return Db().CallsOf(procedure).value(index).join('|'); }

    void Save()
    {
        ExpectValidation(Nurse);
        Window().Click("vkCommand1_0");
    }

private:
    std::unique_ptr<frmPostReceivable> m_window;
    std::optional<Driver> m_driver;
};

TEST_F(ReceivableEntry, LateChargesGoToThePickedAdmissionAndBillingIsTold)
{
    Driver& window = Open();
    EXPECT_EQ(window.Find<QTabWidget>("SSTab1").currentWidget()->objectName(), "tabPackages");
    Pick("optType_1", "igna", "19002");
    EXPECT_EQ(Heading(), QString(Ignacio) + "|100016|19002");
    EXPECT_EQ(window.Text("txtDoctorID") + window.Text("txtDoctor"), ""); // a late charge's doctor is always chosen
    window.Fill("txtDoctorID", "102\n");
    window.Type("hd\n101\n\n\nkm\n7001\nbid\n\nmd\n101\n\n\n500\n");
    EXPECT_EQ(window.Text("txtTotal"), "3650.00"); // the class B rate of room 202, and the in-patient price

    ExpectValidation(Nurse);
    ExpectReport(*this, "Print ChargeSlip", [](const QString& text) {
        for (const char* part : {"ChargeSlip Number : C1009K", "ORIGINAL COPY", "IGNACIO", "Total | 3,650.00"})
            EXPECT_THAT(text, HasText(part));
    });
    window.Click("vkCommand1_5");

    // The very first slip carries the room, and the billing call comes once, after the lines.
    EXPECT_THAT(Call("spKidney_Append_Charging"), HasText("100016|19002|101|2750|1|"));
    EXPECT_THAT(Call("spKidney_Append_Charging"), HasText("|I|D|202||102|C1009K|"));
    EXPECT_EQ(Call("sp_Pars_UpdateReceivableOtherInfo"), "19002|0");
    EXPECT_EQ(Db().CallsOf("sp_Pars_UpdateReceivableOtherInfo").size(), 1);
    EXPECT_EQ(AuditTrail().value(0),
              "1002: Save Receivable Charges for Patient: IGNACIO,PERLA SALAZAR ( C1009K - 101 ) ");
    EXPECT_EQ(AuditTrail().last(), "1002: Save / Print Charges for Patient: IGNACIO,PERLA SALAZAR ( C1009K ) ");
    EXPECT_THAT(LogRemarks(),
                HasText("Open Charge Entry; Open Charge Entry; Click Print/Save Button On Receivable Entry;"));

    // Ready for the next slip of the same patient and doctor; the type is to be chosen again.
    EXPECT_EQ(Heading(), QString(Ignacio) + "|100016|19002");
    EXPECT_THAT(window.Text("txtDoctor"), HasText("CASTAÑEDA"));
    EXPECT_FALSE(window.IsChecked("optType_0") || window.IsChecked("optType_1"));
    EXPECT_EQ(window.RowCount("mshflexList"), 5);
    window.Screenshot("-saved");

    // A refused save tells billing nothing.
    window.FocusOn("mshflexEntry");
    window.Type("md\n103\n\n\n");
    ExpectValidation(Nurse);
    ExpectMessage("Can't Save Zero/Blank Amount...");
    window.Click("vkCommand1_0");
    EXPECT_EQ(Db().CallsOf("sp_Pars_UpdateReceivableOtherInfo").size(), 1);

    const auto exitQuestion = base::Question("Are you sure to close this program?", "Hemo Dialysis Module");
    ExpectMessage(exitQuestion, QMessageBox::Cancel);
    window.Click("vkCommand1_2");
    EXPECT_TRUE(window.IsOpen());
    ExpectMessage(exitQuestion);
    window.Click("vkCommand1_2");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(LogRemarks().endsWith("Exit program;")) << LogRemarks();
}

TEST_F(ReceivableEntry, APickLeavesNothingOfThePatientBefore)
{
    Driver& window = Open();
    Pick("optType_1", "igna", "19002");
    window.Click("vkCommand1_3");
    EXPECT_EQ(window.RowCount("mshflexList"), 2);
    window.ClickRow("mshflexList", "C1003K");
    EXPECT_TRUE(window.IsVisible("vkcmdOption_1"));

    Pick("optType_0", "faja", "201B");
    EXPECT_EQ(Heading(), QString(Fajardo) + "|100014|201B");
    EXPECT_FALSE(window.IsEnabled("mshflexList"));
    EXPECT_EQ(window.RowCount("mshflexList"), 0);
    EXPECT_FALSE(window.IsVisible("vkcmdOption_1"));
    window.Fill("txtDoctorID", "101\n");
    window.Type("hd\n101\n\n\nkm\n7001\nbid\n\n");
    EXPECT_EQ(window.Text("txtTotal"), "2860.00"); // the out-patient prices
    window.Fill("txtPxName", "galang");            // and no Enter
    Save();
    EXPECT_EQ(Heading(), QString(Fajardo) + "|100014|201B");
    EXPECT_THAT(Call("spKidney_Append_Charging"), HasText("100014|201B|101|2500|1|"));
    EXPECT_THAT(Call("spKidney_Append_Charging"), HasText("|O|D||"));
    EXPECT_EQ(Call("sp_Pars_UpdateReceivableOtherInfo"), "201B|0");

    // A refused, a failed or a cancelled pick leaves the name of the patient to whom a save would post.
    const auto refused = [&](const char* type, const QString& name, const QString& idNum, const QString& message) {
        window.Click(type);
        ExpectDialog("frmARPatients", [&](Driver& search) {
            if (idNum.isEmpty())
                return search.Click("cmdClose");
            if (idNum == "20004")
                Db().Execute("DELETE FROM PATIENT_DATA..tbPatient WHERE IdNum = '20004'");
            search.DoubleClickRow("grdTable", idNum);
        });
        if (!message.isEmpty())
            ExpectMessageWith(message);
        window.Fill("txtPxName", name + "\n");
        EXPECT_EQ(Heading(), QString(Fajardo) + "|100014|201B") << name;
    };
    refused("optType_0", "galang", "202B",
            "Patient`s account has already been closed.\r\nIf you have charges to make, pls.");
    refused("optType_1", "estrella", "19001", "Credit/Collections");
    refused("optType_1", "tolentino", "20004", "20004 is not on file");
    refused("optType_0", "zzz", "", "");
}

// A line is finished at its quantity: the editor goes from the code to the dosage and the quantity first.
TEST_F(ReceivableEntry, ASecondPatientsLinesAreTypedAsTheFirstsWere)
{
    Driver& window = Open();
    Pick("optType_1", "igna", "19002");
    window.Fill("txtDoctorID", "102\n");
    window.Type("xr\n401\n\n\n");
    EXPECT_EQ(window.Row("mshflexEntry", 0).join('|'), "XR|401|CHEST PA||1|495|495|N");

    Pick("optType_0", "faja", "201B");
    window.Fill("txtDoctorID", "101\n");
    EXPECT_EQ(window.Focus(), "txtEntry");
    window.Type("hd\n101\n");
    EXPECT_EQ(window.Row("mshflexEntry", 1).join('|'), "HD|101|HEMODIALYSIS, NEW DIALYZER||1|2500||N");
}

// Each price that was looked up is looked up again for the patient chosen next, with the refusals of its look-up;
// the quantity and a typed fee stay.
TEST_F(ReceivableEntry, ALineTypedForOnePatientIsPostedAtTheNextOnesPrice)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET Claimant = 'Y' WHERE IdNum = '201B'");
    Driver& window = Open();
    Pick("optType_1", "igna", "19002");
    window.Fill("txtDoctorID", "102\n");
    window.Type("ks\n201\n\n2\nkm\n7001\nbid\n\nkm\n7004\nod\n\nmd\n101\n\n\n500\n");
    EXPECT_EQ(window.Row("mshflexEntry", 0).join('|'), "KS|201|CATHETER DRESSING||2|330|660|N"); // class B
    EXPECT_EQ(window.Text("txtTotal"), "2080.00");

    window.Click("optType_0");
    ExpectDialog("frmARPatients", [](Driver& search) { search.DoubleClickRow("grdTable", "201B"); });
    ExpectMessageWith("FERRAVELL 100 MG AMPULE is not under PNF List", QMessageBox::No);
    window.Fill("txtPxName", "faja\n");
    EXPECT_EQ(window.Row("mshflexEntry", 0).join('|'), "KS|201|CATHETER DRESSING||2|300|600|N");
    EXPECT_EQ(window.Row("mshflexEntry", 1).join('|'), "KM|7001|HEPARINEX 5,000 IU VIAL|BID|2|180|360|N");
    EXPECT_EQ(window.Row("mshflexEntry", 2).join('|'), "KM|||||||");
    EXPECT_THAT(window.Row("mshflexEntry", 3).join('|'), HasText("||1|500|500|N"));
    EXPECT_EQ(window.Text("txtTotal"), "1460.00");
    ExpectMessage("A patient discount cannot be entered as a charge. Please verify with Billing section.");
    window.Type("sm\n");

    Save();
    EXPECT_EQ(Db().Value("SELECT SUM(BilledAmount) FROM BILLING..vwPatientCharges WHERE RefNum = 'C1009K' "
                         "AND IdNum = '201B'"),
              "1460");
}

TEST_F(ReceivableEntry, AnAccessKeyChoosesTheTypeAndTheNameIsTypedNext)
{
    Driver& window = Open();
    window.Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(window.IsChecked("optType_1"));
    EXPECT_EQ(window.Focus(), "txtPxName");
    window.Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(window.IsChecked("optType_0"));
    EXPECT_EQ(window.Focus(), "txtPxName");
    window.Type("faja");
    EXPECT_EQ(window.Text("txtPxName"), "FAJA");
}

// After a slip the next patient is picked by keys alone: the name that the type's key leads to is typed over.
TEST_F(ReceivableEntry, AfterASlipTheNextPatientIsTypedOverTheLast)
{
    Driver& window = Open();
    EXPECT_EQ(window.Text("txtTotal"), "0");
    Pick("optType_1", "igna", "19002");
    window.Fill("txtDoctorID", "102\n");
    window.Type("hd\n101\n");
    EXPECT_EQ(window.Text("lblMessage"), "Type Dosage Code or first letters of Dosage Name then Press <Enter>....");
    window.Type("\n\n");
    Save();
    EXPECT_EQ(window.Text("txtTotal"), "0");
    EXPECT_THAT(window.Text("txtDoctor"), HasText("CASTAÑEDA"));

    window.Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(window.Focus(), "txtPxName");
    EXPECT_EQ(window.Find<QLineEdit>("txtPxName").selectedText(), Ignacio);
    ExpectDialog("frmARPatients", [](Driver& search) {
        EXPECT_EQ(search.Text("txtSearch"), "FAJA");
        search.DoubleClickRow("grdTable", "201B");
    });
    window.Type("faja\n");
    EXPECT_EQ(Heading(), QString(Fajardo) + "|100014|201B");
    EXPECT_EQ(window.Text("txtDoctorID"), "102"); // the slip's doctor, as it stays

    window.Type("hd\n101\n\n\n");
    window.Click("vkCommand1_3");
    EXPECT_EQ(window.Text("txtTotal"), ""); // emptied by the list, as its slips' totals are shown there
}

TEST_F(ReceivableEntry, TheCancelRightIsReadAgainOnComingBackToTheWindow)
{
    Driver& window = Open();
    EXPECT_TRUE(window.IsEnabled("vkcmdOption_1"));
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoUserSetting SET isCancelCharges = 0");
    ExpectMessage(base::Information(NoPatient));
    window.Click("vkCommand1_0");
    window.FocusOn("txtPxName"); // back in the window, as the window system puts the user when the message closes
    EXPECT_FALSE(window.IsEnabled("vkcmdOption_1"));
}

TEST_F(ReceivableEntry, NothingIsSearchedOrSavedWithoutATypeAndAPatient)
{
    Driver& window = Open();
    ExpectMessage(base::Information(ChooseType));
    window.Fill("txtPxName", "d");
    ExpectMessage(base::Information(ChooseType));
    window.Type("\n");
    EXPECT_EQ(window.Text("txtPxName"), "D");
    ExpectMessage(base::Information(ChooseType));
    window.Press(Qt::Key_Backspace);
    EXPECT_EQ(window.Text("txtPxName"), "");

    window.FocusOn("mshflexEntry");
    window.Type("md\n101\n\n\n500\n");
    const auto before = Db().Contents();
    for (const char* button : {"vkCommand1_0", "vkCommand1_5"}) {
        ExpectMessage(base::Information(NoPatient));
        window.Click(button);
    }
    EXPECT_TRUE(Db().Contents() == before);
    window.Fill("txtPxName", "");
    ExpectMessage(base::Information(NoPatient));
    window.ClickCell("mshflexEntry", 0, 1);
}

// The room class, the HMO account, the station and the visit are those of the admission picked, whoever the main
// window has selected.
TEST_F(ReceivableEntry, ALineIsPricedForTheAdmissionPicked)
{
    Session().SelectPatient({.HospNum = "100014", .IdNum = "201B", .Type = core::PatientType::Out});
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"optType_1", "mags", "20003", "3050.00"}, // HMO, by the class C of room 301
        {"optType_1", "baut", "20002", "4000.00"}, // in intensive care
        {"optType_1", "igna", "19002", "2750"},    // class B
        {"optType_0", "quia", "307B", "3200.00"},  // HMO, through the emergency room
        {"optType_0", "faja", "201B", "2500"}};
    for (const auto& [type, name, idNum, price] : cases) {
        Driver& window = Open();
        Pick(type, name, idNum);
        window.FocusOn("mshflexEntry");
        window.Type("hd\n101\n");
        EXPECT_EQ(window.Row("mshflexEntry", 0).value(5), price) << idNum;
    }
}

TEST_F(ReceivableEntry, AFeeMayNotGoBelowItsQuantity)
{
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Fill("txtDoctorID", "101\n");
    window.Type("md\n102\n\n5\n");
    ExpectMessage("Quantity should be greater than original value!");
    window.Type("3\n");
    window.Type("\b500\n");
    EXPECT_EQ(window.Row("mshflexEntry", 0).join('|'), "MD|102|DR. BEATRIZ CASTAÑEDA||5|500|2500|N");
}

TEST_F(ReceivableEntry, APaidFeeStaysAndAStockLineGoesBackUnderItsPackage)
{
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Fill("txtDoctorID", "101\n");
    // Where the inventory prices by admission, a late charge's item is still asked for at the location's own price.
    Db().Execute("UPDATE INVENTORY..tbInvSwitch SET KeyValue = 1 WHERE IDKey = '89'");
    window.Type("md\n101\n\n\n600\nmd\n102\n\n\n700\nkm\n7001\nbid\n\n");
    EXPECT_EQ(Db().CallsOf("Client_GetDrug").last(), (QStringList{"199", "7001"}));
    Save();
    window.Click("vkCommand1_3");
    EXPECT_EQ(window.Find<QTabWidget>("SSTab1").currentWidget()->objectName(), "tabCharges");

    window.ClickRow("mshflexList", "600.00");
    ExpectMessage(base::Critical("Cannot Cancel Paid Professional Fee!", "Message"));
    window.Click("vkcmdOption_1");
    EXPECT_EQ(Call("sp_Check_PF_Payment"), "201B|101");
    for (const char* line : {"700.00", "HEPARINEX 5,000 IU VIAL"}) {
        window.ClickRow("mshflexList", line);
        ExpectMessage("Are you sure you want to Cancel this Charge?", QMessageBox::Yes);
        ExpectValidation(Nurse, "Wrong patient");
        window.Click("vkcmdOption_1");
    }
    EXPECT_EQ(Call("spKidney_UpdateCharging"),
              "100014|201B|102|700|1|03/12/2025 10:30:00 AM|MD|1002|O|C||C1009K||Wrong patient|");
    // The stock card's reversal carries the line's package, none here, where the charge window puts the dosage.
    const QStringList reversal = Db().CallsOf("Client_AppendStockCard").last();
    EXPECT_EQ(reversal.value(5), "-2");
    EXPECT_EQ(reversal.value(8), "");
    EXPECT_EQ(Db().CallsOf("sp_Pars_UpdateReceivableOtherInfo").size(), 1);
    window.Screenshot("-cancelled");

    // The list, scrolled to its newest row, shows whole rows only, however high the window is.
    const auto& list = window.Find<QTableView>("mshflexList");
    const QSize opened = window.Window().size();
    for (const int height : {0, 37, 150, 11, 0}) {
        window.Window().resize(opened.width(), opened.height() + height);
        QApplication::processEvents();
        const int rowHeight = list.verticalHeader()->defaultSectionSize();
        EXPECT_EQ(list.rowViewportPosition(list.rowAt(0)), 0) << height;
        EXPECT_EQ(list.viewport()->height() % rowHeight, 0) << height;
        EXPECT_GE(list.viewport()->height() / rowHeight, 3) << height;
    }
    window.Window().resize(opened);
}

// A late charge is saved as a charge slip is, and a discount that a package brings is refused by the save alike.
TEST_F(ReceivableEntry, ADiscountInAPackageIsRefusedBySaving)
{
    AddDiscountToPackages(Db());
    Driver& window = Open();
    Pick("optType_0", "faja", "201B");
    window.Fill("txtDoctorID", "101\n");
    window.Type("ks\n202\n\n\nhp\nhd02\n\n\n");
    ExpectValidation(Nurse);
    ExpectMessage(NoDiscountCharged);
    window.Click("vkCommand1_0");
    EXPECT_EQ(Db().Count("BILLING..vwPatientCharges WHERE RefNum = 'C1009K'"), 0);
    const QModelIndex current = window.Find<QTableView>("mshflexEntry").currentIndex();
    EXPECT_EQ(std::pair(current.row(), current.column()), std::pair(1, 0));
    EXPECT_EQ(window.Focus(), "txtEntry");
}

using ReceivablePatientSearch = ProgramTest;

TEST_F(ReceivablePatientSearch, AnswersOnlyAPatientChosen)
{
    ExpectDialog("frmARPatients", [](Driver& search) {
        search.Click("cmdSelect"); // nobody has been found
        EXPECT_TRUE(search.IsOpen());
        search.Fill("txtSearch", "dela \n");
        EXPECT_EQ(search.Column("grdTable", "Adm. Num"), QStringList{"301B"});
        search.Choose("cmbSearch", "Admission#");
        search.Fill("txtSearch", "zzz\n");
        EXPECT_EQ(search.RowCount("grdTable"), 1); // what was found before stays
        search.Press(Qt::Key_Escape);
    });
    EXPECT_EQ(SearchReceivablePatient(nullptr, Session(), core::PatientType::Out, "zz"), std::nullopt);
    EXPECT_EQ(Db().CallsOf("spKidney_SearchPatient").value(1), (QStringList{"O", "dela "}));

    ExpectDialog("frmARPatients", [](Driver& search) {
        const QStringList found = search.Row("grdTable", 0);
        EXPECT_EQ(found.value(4), "CLOSED");
        EXPECT_TRUE(found.value(3).endsWith("10:30:00 AM")) << found.value(3); // as the search gives it
        search.Click("cmdSelect");
    });
    EXPECT_EQ(SearchReceivablePatient(nullptr, Session(), core::PatientType::In, "19001"), "19001");
    ExpectDialog("frmARPatients", [](Driver& search) {
        search.Press(Qt::Key_Down);
        search.Type("\n");
    });
    EXPECT_EQ(SearchReceivablePatient(nullptr, Session(), core::PatientType::In, "100016"), "19002");
}

} // namespace
} // namespace receivables
