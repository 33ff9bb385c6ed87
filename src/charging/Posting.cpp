/*
 * Copies what a save or cancellation has in common into a new stock card entry, with the slip
 * number as its reference and this unit's department code as its station.
 */
#include "charging/Posting.h"

#include "core/Unit.h"

namespace charging {

hospital::StockCardEntry Posting::StockCardEntry(const QString& itemCode, double quantity, double amount) const
{
    hospital::StockCardEntry entry;
    entry.HospNum = Patient.HospNum;
    entry.IdNum = Patient.IdNum;
    entry.RoomID = Patient.RoomID;
    entry.PatientType = PatientType;
    entry.RefNum = Slip;
    entry.UserID = UserID;
    entry.Date = Date;
    entry.ItemID = itemCode;
    // Signs pass through unchanged, so a reversal must arrive with its quantity already below
    // zero.
    entry.Quantity = quantity;
    entry.Amount = amount;
    entry.DoctorID = RequestingDoctor.Code;
    entry.DoctorName = RequestingDoctor.Name;
    entry.StationID = core::DeptCode;
    return entry;
}

} // namespace charging
