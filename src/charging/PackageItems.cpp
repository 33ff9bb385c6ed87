/*
 * Reads the package's item rows from a stored procedure and writes each either as a charge row or
 * as a stock card entry, depending on whether the row names a location. Posting and reversing
 * share one path: Items checks the definition, then Send writes row by row. A reversal first looks
 * up what stands on the slip and sends it with the signs turned. Nothing here opens a transaction,
 * so a failure halfway is undone only by the caller's.
 */
#include "charging/PackageItems.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "charging/PostedCharges.h"
#include "charging/SlipNumbers.h"
#include "charging/StockStore.h"

namespace charging {

PackageItems::PackageItems(const core::Session& session, Posting posting, QString packageCode)
    : m_db(session.Db()), m_posting(std::move(posting)), m_packageCode(std::move(packageCode))
{
    // Replaces whatever the caller put into these two fields. The patient type follows from the
    // admission number, so Patient must be filled in before.
    m_posting.UserID = session.User().EmployeeCode;
    m_posting.PatientType = SlipPatientType(m_posting.Patient.IdNum);
}

void PackageItems::Post()
{
    for (const db::Row& item : Items())
        Send(item, item.Number("Quantity"), item.Number("Amount"));
}

void PackageItems::Reverse()
{
    for (const db::Row& item : Items()) {
        const QString itemCode = item.Text("ItemID");
        // A row without a location stands among the charges, under its department. A row with one
        // stands on the stock card.
        const hospital::StandingItem standing =
            base::IsBlank(item.Text("LocationID"))
                ? PostedCharges(m_db, m_posting.Patient)
                      .StandingOnSlip(m_posting.Slip, item.Text("RevenueID"), itemCode)
                : hospital::clsDrug(m_db).StandingOnSlip(m_posting.Patient.IdNum, m_posting.Slip, itemCode);
        const hospital::Reversal reversal = hospital::Reverse(standing.Standing(hospital::Units::PackageLine),
                                                              item.Number("Quantity"), item.Number("Amount"));
        // The quantity decides, so an item whose amount is 0 is reversed too. A reversal of 2
        // units for 300 is sent as -2 and -300.
        if (reversal.Quantity > 0)
            Send(item, -reversal.Quantity, -reversal.Amount);
    }
}

std::optional<PendingItem> PackageItems::PendingReturn() const
{
    // Asked before the questions too, where an item without an amount is not yet what stops the cancellation.
    for (const db::Row& item : m_db.Call("HEMODIALYSIS..spKidney_GetPackageItems", {m_packageCode})) {
        // Rows without a location have no stock card to ask.
        if (base::IsBlank(item.Text("LocationID")))
            continue;
        const hospital::StandingItem standing =
            hospital::clsDrug(m_db).StandingOnSlip(m_posting.Patient.IdNum, m_posting.Slip, item.Text("ItemID"));
        if (standing.IsPending())
            return PendingItem{item.Text("ItemDescription"), standing};
    }
    return std::nullopt;
}

db::Rows PackageItems::Items() const
{
    const db::Rows items = m_db.Call("HEMODIALYSIS..spKidney_GetPackageItems", {m_packageCode});
    // All rows are tested before the first is handed out, so the error comes before Send has
    // written any item. A zero passes; only a null stops the package.
    for (const db::Row& item : items) {
        if (item.IsNull("Quantity") || item.IsNull("Amount")) {
            throw db::Error(QString("Item %1 of package %2 has no quantity or no amount. Nothing was saved.")
                                .arg(item.Text("ItemID"), m_packageCode));
        }
    }
    return items;
}

void PackageItems::Send(const db::Row& item, double quantity, double amount)
{
    if (base::IsBlank(item.Text("LocationID"))) {
        const core::Patient& patient = m_posting.Patient;
        // The arguments go by position, and the amount stands before the quantity, the other way
        // round than in Send's own parameters.
        m_db.Call("HEMODIALYSIS..spKidney_AppendChargingNew",
                  {patient.HospNum, patient.IdNum, item.Text("ItemID"), base::NumberText(amount),
                   base::NumberText(quantity), m_posting.Date, item.Text("RevenueID"), PostedStatus, m_posting.UserID,
                   item.Text("ItemDescription"), m_posting.PatientType, charge_type::Debit, patient.RoomID, "",
                   m_posting.RequestingDoctor.Code, m_posting.Slip.trimmed(), "", m_posting.RequestingDoctor.Name,
                   m_packageCode});
        return;
    }
    hospital::StockCardEntry entry = m_posting.StockCardEntry(item.Text("ItemID"), quantity, amount);
    entry.Dosage = "PRN";
    entry.Department = item.Text("RevenueID");
    entry.LocationID = item.Text("LocationID");
    entry.StockCardType = item.Text("InvCode");
    entry.PackageID = m_packageCode;
    entry.Kind = hospital::Units::PackageLine;
    hospital::clsDrug(m_db).AppendStockCard(entry);
    // A reversal's row carries its package itself, and marks no other row of the item.
    if (quantity > 0)
        StockStore(m_db).TagPackage(entry);
}

} // namespace charging
