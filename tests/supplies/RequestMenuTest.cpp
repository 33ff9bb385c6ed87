/*
 * Opens the menu for medicines or supplies and checks who may go on from it to the request entry,
 * the return and the reprint list. The user's rights decide which buttons are enabled; the
 * patient's account is looked at when the request button is pressed. The helpers press that button
 * and either report that the entry window came up or demand a certain refusal. The reprint test
 * starts from the entry window itself.
 */
#include "SupplyWindows.h"
#include "supplies/frmPharmacyRequest.h"
#include "supplies/frmRequestEntry.h"

namespace supplies {
namespace {

using namespace test;

class RequestMenu : public SupplyWindows
{
protected:
    Driver& OpenMenu(RequestKind kind, const core::ChartPatient& patient = Bautista)
    {
        return Open<frmPharmacyRequest>(kind, patient);
    }

    // Presses Request Entry and tells whether the entry window opened.
    bool OpensEntry(Driver& menu, const QString& window)
    {
        bool opened = false;
        // The entry window is closed from within the handler, so that the click on the menu can
        // come to its end.
        ExpectDialog(window, [&](Driver& entry) {
            opened = true;
            entry.Click("vkcmdClose");
        });
        menu.Click("cmdRequest_0");
        // If the menu refused, the entry window is still awaited. Dropping that expectation turns
        // the refusal into a plain false for the caller.
        ForgetExpectations();
        return opened;
    }

    void ExpectRefusal(Driver& menu, const base::Notice& notice)
    {
        ExpectMessage(notice);
        menu.Click("cmdRequest_0");
        EXPECT_TRUE(NothingIsAwaited()) << notice.Text.toStdString();
    }
};

const base::Notice CashBasis =
    base::Exclamation("The patient's account has been placed under cash basis by the Billing Officer. Please refer to "
                      "Billing Department for further instructions.",
                      "Message");

TEST_F(RequestMenu, RightsEnableTheButtonsOfTheMenusMode)
{
    // One right is set to 0 and the other to NULL, and both count as not granted. The request
    // right belongs to the kind, so medicines can still be requested while supplies can't; the
    // NULL one switches off the return button.
    Db().Execute(
        "UPDATE HEMODIALYSIS..tbHemoUserSetting SET isCSRReqeust = 0, isAllowReturnPostMedicineSupplies = NULL "
        "WHERE EmpID = '1001'");
    Driver& pharmacy = OpenMenu(RequestKind::Pharmacy);
    EXPECT_EQ(pharmacy.Text("lblPharmacy"), "Pharmacy Menu");
    EXPECT_TRUE(pharmacy.IsEnabled("cmdRequest_0"));
    EXPECT_FALSE(pharmacy.IsEnabled("cmdRequest_1"));
    Driver& supplies = OpenMenu(RequestKind::CentralSupply);
    EXPECT_EQ(supplies.Text("lblPharmacy"), "Supplies Menu");
    EXPECT_EQ(supplies.Text("cmdRequest_1"), "Post Returned Supplies");
    EXPECT_FALSE(supplies.IsEnabled("cmdRequest_0"));

    // A user without a settings row has neither right, but the third button still closes the menu.
    Db().Execute("DELETE FROM HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = '1001'");
    Driver& none = OpenMenu(RequestKind::Pharmacy);
    EXPECT_FALSE(none.IsEnabled("cmdRequest_0"));
    EXPECT_FALSE(none.IsEnabled("cmdRequest_1"));
    none.Click("cmdRequest_2");
    EXPECT_FALSE(none.IsOpen());
}

TEST_F(RequestMenu, AnAccountThatBillingClosedOrLeftUnclearedTakesNoRequest)
{
    ExpectRefusal(OpenMenu(RequestKind::CentralSupply, Soriano),
                  base::Exclamation("The patient's account has already been closed . If you have charges to make, "
                                    "notify the Billing staff immediately for further instructions.",
                                    "Message"));
    const core::ChartPatient magsino{.IdNum = "20003", .HospNum = "100006"};
    ExpectRefusal(OpenMenu(RequestKind::Pharmacy, magsino), CashBasis);
    // Clearance is held for each kind: Villarosa is refused supplies here and let through to
    // medicines on the next line.
    ExpectRefusal(OpenMenu(RequestKind::CentralSupply, Villarosa), CashBasis);
    EXPECT_TRUE(OpensEntry(OpenMenu(RequestKind::Pharmacy, Villarosa), "frmPHEntry"));
    EXPECT_TRUE(OpensEntry(OpenMenu(RequestKind::CentralSupply, DelaCruz), "frmCSREntry"))
        << "an out-patient needs no clearance";
}

TEST_F(RequestMenu, WhereThePersonalAccountRuleHoldsOnlyItsOutPatientsAreRefused)
{
    // With this setting the results turn round: DelaCruz, let through in the test before, is
    // refused, and the in-patient 20003, refused there as cash basis, gets in.
    SetSetting("isAllowPostChargePersonalAccount = 1");
    ExpectRefusal(OpenMenu(RequestKind::Pharmacy, DelaCruz),
                  base::Information("This patient is under personal account. Please update account if necessary.",
                                    "Information"));
    const core::ChartPatient magsino{.IdNum = "20003", .HospNum = "100006"};
    EXPECT_TRUE(OpensEntry(OpenMenu(RequestKind::Pharmacy, magsino), "frmPHEntry"));
    EXPECT_TRUE(OpensEntry(OpenMenu(RequestKind::Pharmacy, Pena), "frmPHEntry")) << "a company's account";
}

TEST_F(RequestMenu, TheReturnButtonOpensTheReturnOfTheMenusMode)
{
    Driver& menu = OpenMenu(RequestKind::CentralSupply);
    ExpectDialog("frmReturn", [this](Driver& window) {
        EXPECT_EQ(window.Window().windowTitle(), "Post Returned Supplies");
        EXPECT_EQ(window.Text("lblPatInfo_9"), " 20002");
        // Announced inside the handler, because the question comes up at the Escape that follows,
        // while the return window is still open.
        ExpectMessage(base::Question("Are you sure to leave this window?", "Confirmation"), QMessageBox::Yes);
        window.Press(Qt::Key_Escape);
    });
    menu.Click("cmdRequest_1");
}

TEST_F(RequestMenu, ReprintListsThePatientsRequestsOfTheKind)
{
    Driver& entry = Open<frmRequestEntry>(RequestKind::Pharmacy, Bautista);
    ExpectDialog("frmReprintRequestForm", [&](Driver& list) {
        EXPECT_EQ(list.Window().windowTitle(), "Reprint Pharmacy Request Form");
        EXPECT_EQ(list.Column("MSHFlexGrid1", "Request.#"), QStringList{"HD20"});
        // Announced before the double click, which prints the chosen request at once. The report
        // has to show the lines of HD20, saved before the test.
        ExpectReport(*this, "RePrint Pharmacy Request Form", [](const QString& text) {
            for (const char* part : {"PHARMACY REQUEST", "HD20", "7003 | SALINEX 1 L BOTTLE | OD | 2 | FOR PRIMING"})
                EXPECT_THAT(text, HasText(part));
        });
        list.DoubleClickRow("MSHFlexGrid1", "HD20");
        list.Click("vkcmdClose");
    });
    entry.Click("cmdRePrint");

    Driver& supplies = Open<frmRequestEntry>(RequestKind::CentralSupply, Bautista);
    ExpectDialog("frmReprintRequestForm", [&](Driver& list) {
        EXPECT_EQ(list.Window().windowTitle(), "Reprint CSR Request Form");
        // The patient has no earlier supplies request. HD20 must not show up under the wrong kind,
        // and with no row to print the button is disabled.
        EXPECT_EQ(list.RowCount("MSHFlexGrid1"), 0);
        EXPECT_FALSE(list.IsEnabled("cmdRePrint"));
        list.Click("vkcmdClose");
    });
    supplies.Click("cmdRePrint");
}

} // namespace
} // namespace supplies
