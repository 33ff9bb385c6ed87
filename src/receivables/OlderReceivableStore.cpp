#include "receivables/OlderReceivableStore.h"

#include "base/Numbers.h"
#include "charging/ChargeCanceller.h"
#include "charging/SlipNumbers.h"
#include "db/Transaction.h"
#include "receivables/ReceivableStockCard.h"

namespace receivables {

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
    patient.RoomID = isInPatient ? row->Text("RoomID") : QString(core::OutPatientRoom);
    patient.RoomClassID = isInPatient ? row->Text("RoomClassID") : QString(core::OutPatientRoomClass);
    return loaded;
}

db::Rows OlderReceivableStore::ShowReceivable(const QString& idNum) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_ShowReceivable", {idNum});
}

std::optional<double> OlderReceivableStore::VerifyCharges(const QString& idNum, const ReceivableCharge& charge) const
{
    const auto row =
        m_db.Call("HEMODIALYSIS..spKidney_VerifyCharges", {idNum, charge.ItemCode, charge.Slip, charge.Department})
            .First();
    if (!row || row->IsNull("Amount"))
        return std::nullopt;
    return row->Number("Amount");
}

std::optional<base::Notice> OlderReceivableStore::CancelCharge(const core::Patient& patient,
                                                               core::PatientType chosenType,
                                                               const ReceivableCharge& charge)
{
    if (charge.Quantity < 0 || charge.Amount < 0)
        return charging::AlreadyZero(); // the row of a cancellation
    const QString userId = m_session.User().EmployeeCode;
    db::Transaction transaction(m_db);
    // A read locks nothing on a server, so without this two workstations could both find the line standing.
    charging::LockMoneyWrites(m_db);
    const auto location = m_stock.GetStockLocation(charge.Department);
    const hospital::StandingItem standing = StandingOf(patient, charge, location.has_value());
    if (standing.IsPending())
        return charging::ReturnPending(charge.Description.isEmpty() ? charge.ItemCode : charge.Description, standing);
    if (standing.OfLine().IsEmpty())
        return charging::AlreadyZero();
    const hospital::Reversal reversal = hospital::Reverse(standing.OfLine(), charge.Quantity, charge.Amount);
    const QDateTime now = m_session.Now();
    if (location) {
        const charging::Posting posting{.Patient = patient,
                                        .Slip = charge.Slip,
                                        .UserID = userId,
                                        .PatientType = core::LetterOf(chosenType),
                                        .Date = now};
        AppendToStockCard(m_db, m_stock, posting,
                          {.ItemCode = charge.ItemCode,
                           .Quantity = -reversal.Quantity,
                           .Amount = -reversal.Amount,
                           .Location = *location,
                           .PackageCode = charge.PackageCode,
                           .MovementCode = charging::charge_type::Cancellation});
    } else {
        m_db.Call("HEMODIALYSIS..spHemo_UpdateCharging",
                  {patient.HospNum, patient.IdNum, charge.ItemCode, base::NumberText(reversal.Amount),
                   base::NumberText(reversal.Quantity), now, charge.Department, userId,
                   core::IsVisitNumber(patient.IdNum) ? "O" : "I", charging::charge_type::Cancellation, "", charge.Slip,
                   ""});
    }
    transaction.Commit();
    return std::nullopt;
}

hospital::StandingItem OlderReceivableStore::StandingOf(const core::Patient& patient, const ReceivableCharge& charge,
                                                        bool isStock) const
{
    const charging::PostedCharge posted{.Department = charge.Department,
                                        .ItemCode = charge.ItemCode,
                                        .Quantity = charge.Quantity,
                                        .Amount = charge.Amount,
                                        .Slip = charge.Slip,
                                        .PackageID = charge.PackageCode};
    hospital::StandingItem standing = charging::StandingOfLine(m_db, patient, posted, isStock);
    // This window posts the items of a package picked into its grid as charged alone; only a slip of the charge
    // window keeps them apart on the stock card.
    if (standing.OfTheLine == hospital::Units::LoadedPackage && standing.LoadedPackage.IsEmpty())
        standing.OfTheLine = hospital::Units::ChargedAlone;
    return standing;
}

db::Rows OlderReceivableStore::LoadReceivablePatients() const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadReceivable_Patient");
}

db::Rows OlderReceivableStore::SearchByLastName(const QString& text) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadReceivable_Patient_Seach", {text});
}

db::Rows OlderReceivableStore::SearchByIdNum(const QString& text) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadReceivable_Patient_SeachbyIdnum", {text});
}

} // namespace receivables
