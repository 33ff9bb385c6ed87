/*
 * Reads receivable patients and their charges through stored procedures, and cancels a charge by
 * posting its reversal. The patient lists and a patient's receivable come back as plain rows;
 * ReceivableChargeOfRow turns a row into the charge that VerifyCharges and CancelCharge take. A
 * cancellation runs in one transaction: it locks, reads what still stands of the line, and then
 * either refuses with a notice or posts the reversal. The department's stock location decides
 * whether that goes to the stock card or through the charging procedure.
 */
#include "receivables/OlderReceivableStore.h"

#include "base/Numbers.h"
#include "charging/ChargeCanceller.h"
#include "charging/PackageItems.h"
#include "charging/SlipNumbers.h"
#include "db/Transaction.h"
#include "receivables/ReceivableStockCard.h"

namespace receivables {

ReceivableCharge ReceivableChargeOfRow(const db::Row& row)
{
    // Columns are matched by the charge_column constants, so a row passed here must come from a
    // list laid out in that way.
    return charging::PostedCharge::OfListRow(row, {.Department = charge_column::Department,
                                                   .ItemCode = charge_column::ItemCode,
                                                   .Description = charge_column::Description,
                                                   .Quantity = charge_column::Quantity,
                                                   .Amount = charge_column::Amount,
                                                   .Slip = charge_column::Slip,
                                                   .PackageID = charge_column::PackageCode});
}

// Gives nothing when the procedure finds no row. The type is the caller's and picks the procedure;
// it is not read back from the row.
std::optional<ReceivablePatient> OlderReceivableStore::LoadReceivablePatient(core::PatientType type,
                                                                             const QString& idNum) const
{
    const bool isInPatient = type == core::PatientType::In;
    const char* procedure = isInPatient ? "RADIOLOGY..spGlobal_ConfinedPatients" : "RADIOLOGY..spGlobal_RegisteredOPD";
    const auto row = m_db.Call(procedure, {"0", "1", idNum}).First();
    if (!row)
        return std::nullopt;

    ReceivablePatient loaded{.Patient = {.HospNum = row->Text("HospNum"), .IdNum = row->Text("IdNum"), .Type = type},
                             .LastName = row->Text("LastName"),
                             .FirstName = row->Text("FirstName"),
                             .MiddleName = row->Text("MiddleName")};
    core::Patient& patient = loaded.Patient;
    patient.Name = loaded.LastName + ", " + loaded.FirstName + " " + loaded.MiddleName;
    // The room columns are read only for an in-patient; an out-patient gets the fixed room and
    // class.
    patient.RoomID = isInPatient ? row->Text("RoomID") : QString(core::OutPatientRoom);
    patient.RoomClassID = isInPatient ? row->Text("RoomClassID") : QString(core::OutPatientRoomClass);
    return loaded;
}

db::Rows OlderReceivableStore::ShowReceivable(const QString& idNum) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_ShowReceivable", {idNum});
}

// The line is looked up by item, slip and department together. An amount of 0 is returned as 0, so
// it stays distinct from nothing, which means no row or a null amount.
std::optional<double> OlderReceivableStore::VerifyCharges(const QString& idNum, const ReceivableCharge& charge) const
{
    const auto row =
        m_db.Call("HEMODIALYSIS..spKidney_VerifyCharges", {idNum, charge.ItemCode, charge.Slip, charge.Department})
            .First();
    if (!row || row->IsNull("Amount"))
        return std::nullopt;
    return row->Number("Amount");
}

// An empty result means that the reversal was committed; a notice says why the charge was refused.
std::optional<base::Notice> OlderReceivableStore::CancelCharge(const core::Patient& patient,
                                                               core::PatientType chosenType,
                                                               const ReceivableCharge& charge)
{
    // Either figure below zero is enough, and the refusal comes before any transaction or lock. A
    // zero passes on to the checks below.
    if (charge.Quantity < 0 || charge.Amount < 0)
        return charging::AlreadyZero(); // the row of a cancellation
    const QString packageDepartment = m_session.Kidney().HemoPackageID;
    db::Transaction transaction(m_db);
    // A read locks nothing on a server, so without this two workstations could both find the line standing.
    charging::LockMoneyWrites(m_db);
    const auto location = m_stock.GetStockLocation(charge.Department);
    const charging::StandingLine line = charging::StandingOfLine(m_db, patient, charge, location.has_value());
    const charging::Posting posting{.Patient = patient,
                                    .Slip = charge.Slip,
                                    .UserID = m_session.User().EmployeeCode,
                                    .PatientType = core::LetterOf(chosenType),
                                    .Date = m_session.Now()};
    // A package line puts back what its package took, as in the charge window, and waits as long as a return of one
    // of its items does.
    const bool isPackageLine = !location && charge.Department == packageDepartment;
    charging::PackageItems items(m_session, posting, charge.ItemCode.trimmed());
    if (isPackageLine) {
        // This comes before the check of what stands, so a pending return is the notice shown when
        // both would refuse.
        if (const auto pending = items.PendingReturn())
            return charging::ReturnPending(pending->Description, pending->Standing);
    }
    if (auto refusal =
            charging::CheckStanding(charge.Description.isEmpty() ? charge.ItemCode : charge.Description, line))
        return refusal;
    // Both branches post these figures rather than the charge's own, as they are worked out from
    // what the line has standing under the lock.
    const hospital::Reversal reversal = hospital::Reverse(line.Own(), charge.Quantity, charge.Amount);
    if (location) {
        // The signs are turned for the stock card only: a reversal of -2 would go in here as 2,
        // but to the charging procedure below as -2.
        AppendToStockCard(m_db, m_stock, posting,
                          {.ItemCode = charge.ItemCode,
                           .Department = charge.Department,
                           .Quantity = -reversal.Quantity,
                           .Amount = -reversal.Amount,
                           .Location = *location,
                           .PackageCode = line.Package,
                           .MovementCode = charging::charge_type::Cancellation,
                           .Kind = line.Kind});
    } else {
        // The package's items and the package line itself are reversed before the one commit, so
        // neither is kept without the other.
        if (isPackageLine)
            items.Reverse();
        // The procedure's arguments name no package: the line's kind goes beside them.
        charging::NameReversal(m_db, patient, charge, line);
        m_db.Call("HEMODIALYSIS..spHemo_UpdateCharging",
                  {patient.HospNum, patient.IdNum, charge.ItemCode, base::NumberText(reversal.Amount),
                   base::NumberText(reversal.Quantity), posting.Date, charge.Department, posting.UserID,
                   core::IsVisitNumber(patient.IdNum) ? "O" : "I", charging::charge_type::Cancellation, "", charge.Slip,
                   ""});
    }
    transaction.Commit();
    return std::nullopt;
}

db::Rows OlderReceivableStore::LoadReceivablePatients() const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadReceivable_Patient");
}

// The text goes to the procedure as typed; how it is matched is decided there.
db::Rows OlderReceivableStore::SearchByLastName(const QString& text) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadReceivable_Patient_Seach", {text});
}

db::Rows OlderReceivableStore::SearchByIdNum(const QString& text) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadReceivable_Patient_SeachbyIdnum", {text});
}

} // namespace receivables
