// The fixture for the supply windows' tests, and the sample's patients as the chart hands them over.
#pragma once

#include "core/ChartPatient.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

namespace test {

// In intensive care, cleared by billing for both kinds of request; medicines and supplies posted on two slips.
inline const core::ChartPatient Bautista{
    .IdNum = "20002", .HospNum = "100005", .Name = "BAUTISTA ,RODEL", .RoomID = "ICU1", .RoomClassID = "E"};
// Cleared by billing for the pharmacy only.
inline const core::ChartPatient Villarosa{
    .IdNum = "20001", .HospNum = "100004", .Name = "VILLAROSA ,CONSUELO", .RoomID = "201", .RoomClassID = "B"};
// An out-patient on a personal account.
inline const core::ChartPatient DelaCruz{
    .IdNum = "301B", .HospNum = "100001", .Name = "DELA CRUZ ,JUAN SANTOS", .RoomID = "OPD", .RoomClassID = "A"};
// An insurance claimant, whose drugs off the formulary need the nurse's word.
inline const core::ChartPatient Pena{
    .IdNum = "302B", .HospNum = "100002", .Name = "PEÑA ,MARIA LUISA", .RoomID = "OPD", .RoomClassID = "A"};
// Billing has closed the account.
inline const core::ChartPatient Soriano{
    .IdNum = "305B", .HospNum = "100008", .Name = "SORIANO ,ELENA", .RoomID = "OPD", .RoomClassID = "A"};

// Enter on the return window's code opens the list of issued items: the item is picked there, and then how many of it
// go back is typed.
inline void ReturnItem(WindowTest& test, Driver& window, const QString& code, const QString& quantity)
{
    test.ExpectDialog("frmIssuedItems", [code](Driver& list) {
        list.ClickRow("grdDispWindow", code);
        list.Type("\n");
    });
    window.Type("\n");
    window.Type(quantity + "\n");
}

// The head nurse answers for a return, with its reason.
inline void ExpectReturnValidation(WindowTest& test, const QString& reason = "TAKEN OFF BY THE DOCTOR")
{
    test.ExpectDialog("frmTransaction_UserValidation", [=](Driver& dialog) {
        dialog.Type("1001\nkidney\t" + reason);
        dialog.Click("cmdOK");
    });
}

// The pharmacy or the supply room takes back what every pending return asks for: the stock card shows it under its
// credit memo, for what the request credits, the shelf has it again, and the request is processed.
inline void ProcessReturns(ProgramTest& test)
{
    TestDatabase& db = test.Db();
    for (const db::Row& request :
         db.Rows("SELECT IDNum, ChargeSlip, ItemID, Quantity, Amount, CreditMemo FROM INVENTORY..tbPharmaCommunication "
                 "WHERE ISNULL(RecordStatus, '') = ''")) {
        const db::Arguments issue{request.Text("IDNum"), request.Text("ChargeSlip"), request.Text("ItemID")};
        db.Execute("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, RefNum, LocationID, ItemID, RevenueID, "
                   "MovementCode, DepartmentID, Quantity, Amount, PatientType, RoomID, UserID, CreditMemoNum) "
                   "SELECT TOP 1 HospNum, IdNum, RefNum, LocationID, ItemID, RevenueID, 'R', DepartmentID, ?, ?, "
                   "PatientType, RoomID, '1001', ? FROM INVENTORY..tbInvStockCard "
                   "WHERE IdNum = ? AND RefNum = ? AND ItemID = ? AND Quantity > 0 ORDER BY SequenceNumber",
                   db::Arguments{-request.Number("Quantity"), -request.Number("Amount"), request.Text("CreditMemo")} +
                       issue);
        db.Execute("UPDATE INVENTORY..tbInvent SET OnHand = OnHand + ? WHERE ItemID = ? AND LocationID = (SELECT "
                   "MIN(LocationID) FROM INVENTORY..tbInvStockCard WHERE IdNum = ? AND RefNum = ? AND ItemID = ?)",
                   db::Arguments{request.Number("Quantity"), request.Text("ItemID")} + issue);
    }
    db.Execute("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = 'P', ProcessDate = GETDATE(), isPosted = 1 "
               "WHERE ISNULL(RecordStatus, '') = ''");
}

// Two more calcium tablets of Bautista's C2001K came with a package charged as one line, which pays for them.
inline void CoverTwoCalciumTablets(ProgramTest& test)
{
    test.Db().Call("INVENTORY..Client_AppendStockCard", {"100005", "20002", "7005", "", "C2001K", 2, 25, "1001", "PRN",
                                                         "20", "ICU1", "PH", "", "I", "HD01"});
    test.Db().Execute("UPDATE INVENTORY..tbInvStockCard SET PackageID = 'HD01', LinePackageID = 'HD01', IsCovered = 1 "
                      "WHERE RefNum = 'C2001K' AND ItemID = '7005' AND Quantity = 2");
}

class SupplyWindows : public ProgramTest
{
protected:
    template <typename Window, typename... Arguments>
    Driver& Open(Arguments&&... arguments)
    {
        m_window = std::make_unique<Window>(nullptr, Session(), std::forward<Arguments>(arguments)...);
        return m_driver.emplace(*m_window);
    }

    Driver& Window() { return m_driver.value(); }

    // A row of a grid, with "|" between its cells.
    QString Line(const QString& grid, int row) { return Window().Row(grid, row).join('|'); }

    void ExpectReturnValidation(const QString& reason = "TAKEN OFF BY THE DOCTOR")
    {
        test::ExpectReturnValidation(*this, reason);
    }

    void SetSetting(const QString& assignment)
    {
        Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET " + assignment);
    }

private:
    std::unique_ptr<QWidget> m_window;
    std::optional<Driver> m_driver;
};

} // namespace test
