// The pharmacy and the supply room post to the stock card too, and their rows carry none of the program's marks: no
// line package, no cover, no reversal. Such a row was charged alone and stands, and every list and report shows it.
#include "app/Windows.h"
#include "charging/frmCharge.h"
#include "chart/frmFinal.h"
#include "reports/frmLedger.h"
#include "supplies/SupplyWindows.h"
#include "support/IdleNavigator.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace {

using namespace test;
using testing::AllOf;
using testing::Contains;
using testing::Not;

// Posts stock card rows the way other departments do and checks that the charge window, the ledger
// reports and the chart take them in. The constructor lays down a processed return and a new issue
// before each test, and each test then reads them through its own windows. The first two tests
// look at lists, slips and totals; the last also cancels the issue and looks at the chart before
// and after. The expected figures depend on both postings being there, so a change to the
// constructor changes the totals of the tests.
class HospitalRows : public ProgramTest
{
protected:
    // The supply room takes back the blood line set that waits under credit memo 5002, and the pharmacy issues two
    // bottles of saline on the medicines' slip, each writing only what its own stock card holds.
    HospitalRows()
    {
        ProcessReturns(*this);
        // The INSERT names no package, cover or reversal column, so these keep whatever the table
        // gives a row by itself. The reading side has to count such a row as a standing charge of
        // 200 for two bottles.
        Db().Execute("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, RefNum, LocationID, ItemID, RevenueID, "
                     "MovementCode, DepartmentID, Quantity, Amount, PatientType, RoomID, UserID) VALUES ('100005', "
                     "'20002', 'C2001K', '20', '7003', 'PH', 'I', 'KM', 2, 200, 'I', 'ICU1', '2001')");
    }
};

TEST_F(HospitalRows, ShowOnTheListOfChargesAndTheirSlips)
{
    charging::frmCharge charges(nullptr, Session(), Bautista.AsPatient());
    Driver window(charges);
    window.Click("vkCommand1_3");
    EXPECT_THAT(window.Column("mshflexList", "Item. #"), AllOf(Contains("7003"), Contains("8002")));

    // A click on a slip number chooses the slip to reprint. The returned set stands there as a
    // negative line, -385.00.
    window.ClickRow("mshflexList", "C2002K");
    ExpectReport(*this, "RE-Print ChargeSlip",
                 [](const QString& text) { EXPECT_THAT(text, AllOf(HasText("BLOOD LINE SET"), HasText("-385.00"))); });
    window.Click("vkcmdOption_0");
    window.ClickRow("mshflexList", "C2001K");
    // The -200.00 on this slip is the returned vial, not the saline, whose own line is +200.00 for
    // two bottles.
    ExpectReport(*this, "RE-Print ChargeSlip", [](const QString& text) {
        EXPECT_THAT(text, AllOf(HasText("SALINEX 1 L BOTTLE"), HasText("-200.00")));
    });
    window.Click("vkcmdOption_0");
    window.Press(Qt::Key_Escape);
    ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
    window.Press(Qt::Key_X, Qt::AltModifier);
}

TEST_F(HospitalRows, CountInTheStatementAndTheLedger)
{
    app::Windows windows(Session());
    // Builds a new ledger at each call, so the monthly report does not start from the mode or
    // state that the statement left behind.
    const auto open = [&] {
        return std::make_unique<reports::frmLedger>(&windows.Main(), Session(), windows, Bautista.AsPatient());
    };
    auto statement = open();
    ExpectReport(*this, "Patient Ledger", [](const QString& text) {
        EXPECT_THAT(text, AllOf(HasText("03/12/2025 | C2002K | 8002 | BLOOD LINE SET | -1 | -385.00"),
                                HasText("03/11/2025 | C2001K | 7001 | HEPARINEX 5,000 IU VIAL | -1 | -200.00"),
                                HasText("03/12/2025 | C2001K | 7003 | SALINEX 1 L BOTTLE | 2 | 200.00"),
                                HasText("Total Charges | 1,560.00")));
    });
    Driver(*statement).Click("cmdView");

    auto ledger = open();
    Driver window(*ledger);
    window.Click("optMode_2");
    ExpectDialog("frmReportRange", [this](Driver& dialog) {
        // The range has to take in its last day: two of the expected lines are dated 12 March, the
        // end date itself.
        dialog.Find<QDateEdit>("dtpStartDate").setDate(QDate(2025, 3, 1));
        dialog.Find<QDateEdit>("dtpEndDate").setDate(QDate(2025, 3, 12));
        ExpectReport(*this, "Monthly Report", [](const QString& text) {
            // The same total as in the statement, so both reports net the two returns and the
            // issue alike.
            EXPECT_THAT(text, AllOf(HasText("03/12/2025 | C2002K | BLOOD LINE SET | -1 | -385.00"),
                                    HasText("03/12/2025 | C2001K | SALINEX 1 L BOTTLE | 2 | 200.00"),
                                    HasText("Total | 1,560.00")));
        });
        dialog.Click("cmdView");
        dialog.Click("cmdClose");
    });
    window.Click("cmdView");
}

// A cancellation in the charge window takes back the pharmacy's issue, which then leaves the chart's medicines.
TEST_F(HospitalRows, ShowAmongTheChartsMedicinesUntilCancelled)
{
    Start();
    IdleNavigator navigator;
    // Opens the chart, hands both views of the medicines to the check, then leaves by the cancel
    // button. That exit is needed because exec() does not return until the chart closes.
    const auto medicines = [&](const std::function<void(const QString&, const QStringList&)>& check) {
        ExpectDialog("frmFinal", [&](Driver& chart) {
            chart.Choose("tabSSTab1", "&Clinical Summary");
            chart.Click("cmdClinical_0");
            const QString summary = chart.Find<QTextEdit>("rtbClinical").toPlainText();
            chart.Choose("tabSSTab1", "Summary Of Medicines");
            check(summary, chart.Column("flxSummary", "Drug Name"));
            ExpectMessage(base::Question("Do you want to cancel?", "Message"), QMessageBox::Yes);
            chart.Click("cmdSummary_0");
        });
        chart::frmFinal(&Main().Window(), Session(), navigator, Bautista.AsPatient()).exec();
    };
    Session().SetCurrentPatient(Bautista.AsPatient());
    medicines([](const QString& summary, const QStringList& drugs) {
        EXPECT_THAT(summary, AllOf(HasText("SALINEX 1 L BOTTLE"), HasText("HEPARINEX 5,000 IU VIAL")));
        EXPECT_THAT(drugs, Contains("SALINEX 1 L BOTTLE"));
    });

    charging::frmCharge charges(nullptr, Session(), Bautista.AsPatient());
    Driver window(charges);
    window.Click("vkCommand1_3");
    window.ClickRow("mshflexList", "7003");
    ExpectMessage("Are you sure you want to Cancel this Charge?", QMessageBox::Yes);
    ExpectValidation(HeadNurse, "Entered by mistake");
    window.Click("vkcmdOption_1");
    // The issue's 200 and its cancellation offset each other in the view; the issue's own row is
    // not expected to vanish.
    EXPECT_EQ(Db().Value("SELECT SUM(BilledAmount) FROM BILLING..vwPatientCharges WHERE ItemID = '7003'"), "0");

    medicines([](const QString& summary, const QStringList& drugs) {
        // The vial must still be there, which shows that the summary was really filled and that
        // the cancellation took out the saline alone.
        EXPECT_THAT(summary, AllOf(Not(HasText("SALINEX 1 L BOTTLE")), HasText("HEPARINEX 5,000 IU VIAL")));
        EXPECT_THAT(drugs, Not(Contains("SALINEX 1 L BOTTLE")));
    });
}

} // namespace
