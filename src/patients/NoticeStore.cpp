/*
 * Reads and writes the discharge notice of an admission through stored procedures. A notice can be
 * sent again while it is only saved; once it is final, Send refuses it. Clearing is a separate
 * step that goes by the notice's ClearDate. Both writing methods read the current state inside
 * their own transaction before they change it, since another workstation may have acted first.
 */
#include "patients/NoticeStore.h"

#include "base/Dates.h"
#include "base/Error.h"
#include "base/Text.h"
#include "core/UserLog.h"
#include "db/Transaction.h"

namespace patients {
namespace {

// These letters are written by Send, and Check_Notice compares the final one on the way back, so
// both directions must keep the same values.
constexpr char SavedStatus[] = "S";
constexpr char FinalStatus[] = "F";

} // namespace

bool NoticeStore::HasDischargeOrder(const QString& idNum) const
{
    return !m_db.Call("HEMODIALYSIS..spKidney_SearchNurseDischargeOrder", {idNum}).IsEmpty();
}

// Gives nothing when the admission has no notice yet, which Send takes as free to write.
std::optional<DischargeOrder> NoticeStore::Check_Notice(const QString& idNum) const
{
    const auto row = m_db.Call("HEMODIALYSIS..spKidney_CheckDcrNotice", {idNum}).First();
    if (!row)
        return std::nullopt;
    // Any record status other than \"F\" reads as not final.
    return DischargeOrder{.Ordered = row->DateTime("OrderedDate"),
                          .BillUpTo = row->DateTime("BillUpTo").date(),
                          .Operation = row->DateTime("OperationDate"),
                          .FinalDiagnosis = row->Text("FinalDiagnosis"),
                          .Procedures = row->Text("Procedures"),
                          .MedicalFees = row->Text("MedicalFees"),
                          .Remarks = row->Text("Remarks"),
                          .IsFinal = row->Text("Recordstatus") == FinalStatus};
}

// Sends a first notice or replaces a saved one. With IsFinal set it stores \"F\", and from then on
// a further Send for the admission throws.
void NoticeStore::Send(const core::Patient& patient, const DischargeOrder& order, const QString& userId)
{
    using base::FormatDateTime;
    db::Transaction transaction(m_db);
    // The check reads the stored notice, not the order passed in: sending a final order over a
    // saved notice is allowed, sending anything over a final one is not.
    if (const auto standing = Check_Notice(patient.IdNum); standing && standing->IsFinal)
        throw base::Error("This discharge notice has been made final at another workstation.");

    // The arguments go by position. BillUpTo is a date without a time, so it goes as the first
    // moment of its day: 5 March becomes 5 March, 00:00.
    m_db.Call("HEMODIALYSIS..spKidney_SendDcrNotice",
              {patient.IdNum, patient.Name, userId, FormatDateTime(m_session.Now()), FormatDateTime(order.Ordered),
               FormatDateTime(order.BillUpTo.startOfDay()), FormatDateTime(order.Operation), order.FinalDiagnosis,
               order.Procedures, order.MedicalFees, order.Remarks, order.IsFinal ? FinalStatus : SavedStatus});
    core::UserLog(m_session).SaveAuditTrail_UserLogFile(userId,
                                                        "Send Discharge Notice / Order to Patient : " + patient.Name);
    transaction.Commit();
}

db::Rows NoticeStore::LoadNotices() const
{
    return m_db.Call("HEMODIALYSIS..spkidney_LoadDischargeNotice");
}

int NoticeStore::CountUncleared() const
{
    return m_db.Call("HEMODIALYSIS..spkidney_LoadDischargeNoticeCount").FirstOrNulls().Integer("recCount");
}

db::Rows NoticeStore::LoadNoticePatient(const QString& idNum) const
{
    return m_db.Call("HEMODIALYSIS..spkidney_LoadDischargeNoticePatient", {idNum});
}

void NoticeStore::ClearForDischarge(const QString& idNum, const QString& userId, const QString& remarks)
{
    db::Transaction transaction(m_db);
    // A null ClearDate means not cleared yet. An admission without a notice reads as null too and
    // passes this check.
    if (!LoadNoticePatient(idNum).FirstOrNulls().IsNull("ClearDate"))
        throw base::Error("This patient has been cleared at another workstation. Your remarks were not saved.");
    // Quotes in the remarks are replaced before they are stored, as the remarks of a discharge
    // are.
    m_db.Call("HEMODIALYSIS..spKidney_ClearPatientForDischarge",
              {idNum, userId.trimmed(), base::QuotesToGraves(remarks)});
    transaction.Commit();
}

} // namespace patients
