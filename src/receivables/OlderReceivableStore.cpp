#include "receivables/OlderReceivableStore.h"

#include "base/Numbers.h"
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

void OlderReceivableStore::CancelCharge(const core::Patient& patient, core::PatientType chosenType,
                                        const ReceivableCharge& charge)
{
    const QString userId = m_session.User().EmployeeCode;
    db::Transaction transaction(m_db);
    const QDateTime now = m_session.Now();
    if (const auto location = m_stock.GetStockLocation(charge.Department)) {
        const charging::Posting posting{.Patient = patient,
                                        .Slip = charge.Slip,
                                        .UserID = userId,
                                        .PatientType = core::LetterOf(chosenType),
                                        .Date = now};
        AppendToStockCard(m_db, m_stock, posting,
                          {.ItemCode = charge.ItemCode,
                           .Quantity = -charge.Quantity,
                           .Amount = -charge.Amount,
                           .Location = *location,
                           .PackageCode = charge.PackageCode,
                           .MovementCode = charging::charge_type::Cancellation});
    } else {
        m_db.Call("HEMODIALYSIS..spHemo_UpdateCharging",
                  {patient.HospNum, patient.IdNum, charge.ItemCode, base::NumberText(charge.Amount),
                   base::NumberText(charge.Quantity), now, charge.Department, userId,
                   core::IsVisitNumber(patient.IdNum) ? "O" : "I", charging::charge_type::Cancellation, "", charge.Slip,
                   ""});
    }
    transaction.Commit();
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
