// One day in the unit, through the real windows, by keys and menus alone.
#include "support/UnitDay.h"

#include <QTest>

namespace app {
namespace {

using namespace test;

// Amounts are compared as whole cents, so no rounding can hide or cause a difference.
qint64 PrintedCents(const QString& report, const QString& caption)
{
    return Cents(PrintedRow(report, caption).value(0));
}

// The methods are the steps of the day, and each builds on what the earlier ones left in the
// database and the main window, so their order in the test matters. The printed slips and the
// listed sum are kept in members, to be compared once the day is over.
class DayInTheUnit : public UnitDay
{
protected:
    DayInTheUnit() { Start(); }

    // Posts a slip and a package, cancels the drug on the slip, prints the slip again and adds up
    // the charge list. Answers to messages and prints are lined up before the key that calls for
    // them, because a modal window holds that key press until it closes.
    void PostAndCancel(Driver& window)
    {
        PostSlipAndPackage(window, m_slip, m_packageSlip);

        Alt(window, Qt::Key_L);
        const auto upToTheDrug = [&] {
            // Counts the steps up from the last row, where the cursor is taken to be: with 7001
            // second of five rows, 5 - 1 - 1 gives three presses. Counted anew for each call, as
            // the list may have changed between them.
            const qsizetype rowsBelow =
                window.RowCount("mshflexList") - 1 - window.Column("mshflexList", "Item. #").indexOf("7001");
            for (qsizetype i = 0; i < rowsBelow; ++i)
                window.Press(Qt::Key_Up);
        };
        upToTheDrug();
        ExpectMessage("Are you sure you want to Cancel this Charge?", QMessageBox::Yes);
        ExpectValidation(HeadNurse, "Not given");
        Alt(window, Qt::Key_N);

        upToTheDrug();
        ExpectPrint("RE-Print ChargeSlip", m_reprint);
        Alt(window, Qt::Key_R);
        // Takes in every listed row, so the sum agrees with the slips only if the cancelled charge
        // no longer counts in it.
        for (const QString& amount : window.Column("mshflexList", "Amount"))
            m_listedCents += Cents(amount);

        ExpectMessage("Are you sure to close this program?");
        Alt(window, Qt::Key_E);
    }

    void EnterSheet()
    {
        // The sheet opens from within the list, so it is expected inside the list's own steps.
        ExpectDialog("frmHemoResultEntry", [this](Driver& list) {
            ListHerTreatments(list);
            EXPECT_EQ(list.Column("MSHKidneyPatient", "ChargeSlip"), QStringList({"C1009K", "C1010K"}));
            ExpectDialog("frmTreatmentSheet", FillSheet);
            list.Type("\n");
            // The saved sheet takes its treatment off the list; only the other one still waits.
            EXPECT_EQ(list.Column("MSHKidneyPatient", "ChargeSlip"), QStringList{"C1010K"});

            // Enter at once opens the treatment that still awaits its sheet; closed unsaved, it stays listed.
            ExpectDialog("frmTreatmentSheet", [](Driver& sheet) { sheet.Window().close(); });
            list.Type("\n");
            EXPECT_EQ(list.Column("MSHKidneyPatient", "ChargeSlip"), QStringList{"C1010K"});
            Alt(list, Qt::Key_E);
        });
        Main().Press(Qt::Key_E, Qt::ControlModifier);
    }

    // Opens the sheet saved by EnterSheet again and checks that its entries come back, both on
    // screen and in print.
    void RetrieveAndPrintSheet()
    {
        ExpectDialog("frmHemoResultEntry", [](Driver& list) {
            list.Type("reyes\n");
            list.Press(Qt::Key_Down);
            list.Type("\n\n");
        });
        QString printed;
        ExpectDialog("frmTreatmentSheet", [&](Driver& sheet) {
            EXPECT_EQ(sheet.Text("txtHGB") + ' ' + sheet.Text("txtRemarks"), "9.8 Come Friday");
            sheet.FocusOn("txtAge");
            // The weight before treatment must come into view by keys alone, from the age box.
            sheet.Press(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_TRUE(sheet.IsVisible("txtWT_Pre"));
            ExpectPrint("Print ChargeSlip", printed);
            Alt(sheet, Qt::Key_P);
            sheet.Window().close();
        });
        Main().Click("mnuResultInquiry");
        // The click returns only after the windows have closed, so the print has been filled in by
        // now.
        for (const char* part : {"REYES, ANA LIM", "C1009K", "62.4 kgs. | 60.1 kgs.", "8:00 | 150/90", "Slept well"})
            EXPECT_THAT(printed, HasText(part));
    }

    void PrintDataSheet()
    {
        QString printed;
        ExpectPrint("Print DataSheet", printed);
        Alt(Main(), Qt::Key_D);
        // The Ñ checks that a letter outside plain ASCII reaches the printout.
        for (const char* part : {"REYES, ANA LIM", "12/05/1968", "14 MABINI ST.", "CASTAÑEDA", "SWOLLEN ANKLES"})
            EXPECT_THAT(printed, HasText(part));
    }

    void ClearNotice()
    {
        // Enter takes the patient from the list of notices; the window that clears her is expected
        // next.
        ExpectDialog("frmDischargeNotice", [](Driver& list) { list.Type("\n"); });
        ExpectDialog("frmClearPatient", [this](Driver& window) {
            window.Type("Nothing owed");
            ExpectValidation();
            ExpectMessage("Patient has been cleared for discharge.");
            Alt(window, Qt::Key_S);
        });
        Main().Click("mnuDischargeNotice");
    }

    void Discharge()
    {
        // The first try must be turned away: her bill is still open, although ClearNotice has
        // cleared her.
        ExpectMessageWith("not yet clear from Billing");
        Alt(Main(), Qt::Key_G);

        // The billing department closes the bill in its own program.
        Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = '309B'");
        // She is chosen again after the change to her bill, and her name and number are checked
        // before the discharge goes ahead.
        SelectPatient("reyes");
        EXPECT_EQ(Main().Text("txtPatName") + ' ' + Main().Text("txtIDNum"), "REYES, ANA LIM 309B");
        DischargeChosen();
    }

    // Looks her up among the previous patients, so it comes after Discharge. The steps fill the
    // statement while the key press below is still running, which is why it can be returned
    // straight after.
    QString PrintStatement()
    {
        QString statement;
        ExpectDialog("frmPreviousPatient", [&](Driver& window) {
            Alt(window, Qt::Key_P);
            window.Press(Qt::Key_Right);
            window.Type("reyes\n");
            ExpectPrint("Patient Ledger", statement);
            Alt(window, Qt::Key_A);
            Alt(window, Qt::Key_C);
        });
        Alt(Main(), Qt::Key_V);
        return statement;
    }

    QString m_slip;
    QString m_packageSlip;
    QString m_reprint;
    qint64 m_listedCents = 0;
};

TEST_F(DayInTheUnit, SlipsChargeListStatementAndStockAgree)
{
    // Printed before anything is charged, as the starting point for the count at the end.
    QMap<QString, int> stock = PrintStock();
    Register();
    ExpectDialog("frmCharge", [this](Driver& window) { PostAndCancel(window); });
    Alt(Main(), Qt::Key_C);
    EnterSheet();
    RetrieveAndPrintSheet();
    PrintDataSheet();
    ClearNotice();
    Discharge();
    const QString statement = PrintStatement();

    EXPECT_EQ(PrintedCents(m_slip, "Total"), 3747'50);
    // The figures are cents, with the mark before the last two digits: 3,747.50 less 360.00 for
    // the cancelled drug leaves 3,387.50.
    EXPECT_EQ(PrintedCents(m_reprint, "Total"), 3747'50 - 360'00);
    EXPECT_EQ(PrintedCents(m_packageSlip, "Total"), 4500'00);
    // 3,387.50 and 4,500.00 make 7,887.50. The charge list and the statement are both held against
    // this one sum, and as nothing has been paid, the balance equals the charges.
    const qint64 owed = PrintedCents(m_reprint, "Total") + PrintedCents(m_packageSlip, "Total");
    EXPECT_EQ(m_listedCents, owed);
    EXPECT_THAT(statement, HasText("REYES, ANA LIM"));
    EXPECT_EQ(PrintedCents(statement, "Total Charges"), owed);
    EXPECT_EQ(PrintedCents(statement, "Balance Due"), owed);

    // The gauze and the package's items have left the shelves; the two cancelled vials of 7001 are back.
    for (const auto& [item, used] :
         {std::pair("00123", 3), {"7001", 1}, {"7003", 2}, {"8001", 1}, {"8002", 1}, {"8003", 2}})
        stock[item] -= used;
    // Compares the whole stock, so an item that moved without being named above fails the test
    // too.
    EXPECT_EQ(PrintStock(), stock);
}

} // namespace
} // namespace app
