/*
 * Gives the return windows their two lookups: the patient's details by admission number, and a
 * choice from the items issued to that patient. Each turns a database row into a plain struct and
 * answers with an empty optional when there is no row, so callers must test the result before
 * using it.
 */
#include "supplies/ReturnHeader.h"

#include "ui/PickDialog.h"

namespace supplies {

std::optional<PatientInfo> LoadPatientInfo(db::Connection& db, const QString& idNum)
{
    const auto row = db.Call("STATION..Client_GetPatientInfo", {idNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    // Filled by position, and the fields are all texts: a swapped pair would compile and show
    // under the wrong label.
    return PatientInfo{row->Text("AdmissionNumber"),
                       row->Text("HospitalNumber"),
                       row->Text("PatientName"),
                       row->Text("Doctor"),
                       row->Text("RoomNumber"),
                       row->Text("Room"),
                       row->Text("StationID"),
                       row->Text("Station"),
                       row->Text("Age"),
                       row->Text("Sex")};
}

// A blank charge slip is passed on as an empty text and leaves out the subheading.
std::optional<IssuedItem> PickIssuedItem(QWidget* parent, db::Connection& db, const QString& title,
                                         const QString& revenueID, const QString& idNum, const QString& chargeSlip)
{
    const db::Rows rows =
        db.Call("INVENTORY..Client_ListIssuedItems", {idNum.trimmed(), revenueID, chargeSlip.trimmed()});
    // The rows are read once, before the list opens. The search returns that same set whatever
    // text it is given, which is why the search box is hidden.
    const auto row = ui::Pick(
        parent, {.Name = "frmIssuedItems",
                 .Title = title,
                 .Subheading = chargeSlip.trimmed().isEmpty() ? QString() : "Charge slip " + chargeSlip.trimmed(),
                 .Hint = "Help Tip: what still stands of each item on the patient's charge slips, less what was "
                         "cancelled or returned. Enter or a double click selects; Esc cancels.",
                 .Columns = {{"Code", "Code", 80},
                             {"Description", "Description", 0},
                             {"Charge Slip", "Charge Slip", 100},
                             {"Qty. Issued", "Qty. Issued", 80, ui::ListColumn::Kind::Number},
                             {"Date Issued", "Date Issued", 100, ui::ListColumn::Kind::Date}},
                 .Search = [rows](const QString&) { return rows; },
                 .SearchBox = ui::PickList::Box::Hidden});
    if (!row)
        return std::nullopt;
    return IssuedItem{row->Text("Code"), row->Text("Charge Slip"), row->Number("Qty. Issued")};
}

} // namespace supplies
