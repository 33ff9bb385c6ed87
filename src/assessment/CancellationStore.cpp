/*
 * Finds charge requests, loads one with its patient, and cancels it. LoadRequest leaves RoomID
 * empty; FindPatient returns the room, and the caller has to put it into the request before
 * CancelRequest if the reversal is to carry it. Because the loaded copy may be out of date,
 * CancelRequest checks the database again under a lock before it writes. A returned notice means
 * refusal, and an empty result means success.
 */
#include "assessment/CancellationStore.h"

#include "base/Numbers.h"
#include "charging/SlipNumbers.h"
#include "db/Transaction.h"
#include "hospital/StandingItem.h"
#include "hospital/clsPatientSearch.h"

namespace assessment {

db::Rows CancellationStore::SearchRequests(RequestSearch kind, const QString& text) const
{
    // The enum's number itself is sent to the procedure, so the values 0 and 1 must not be
    // renumbered.
    return m_session.Db().Call("HEMODIALYSIS..spKidney_CancelList",
                               {QString::number(static_cast<int>(kind)), text.trimmed()});
}

std::optional<ChargeRequest> CancellationStore::LoadRequest(const QString& requestNum) const
{
    const auto row = m_session.Db().Call("HEMODIALYSIS..spKidney_LoadRequest", {requestNum}).First();
    if (!row)
        return std::nullopt;
    ChargeRequest request{requestNum,           row->Text("PatientType"), row->Text("IdNum"),
                          row->Text("HospNum"), row->Text("RefNum"),      row->Text("RevenueID"),
                          row->Text("ItemID"),  row->Text("Exam"),        base::FormatAmount(row->Number("Amount"))};
    // The reference decides, not the stored type: with "OR123" the request becomes "C", which
    // later sends CancelRequest to the cashier's record instead of a charge reversal.
    if (request.RefNum.startsWith("OR"))
        request.PatientType = "C";
    return request;
}

std::optional<RequestPatient> CancellationStore::FindPatient(const ChargeRequest& request) const
{
    db::Connection& db = m_session.Db();
    if (base::IsDigits(request.IdNum)) {
        const hospital::clsPatientSearch search(db);
        const auto admission = search.ValidateAdmission(request.IdNum);
        if (!admission)
            return std::nullopt;
        const auto person = search.ValidatePatient(admission->HospitalNumber);
        // An admission without a patient record still counts as found: the room is given and the
        // names stay empty.
        if (!person)
            return RequestPatient{.RoomID = admission->RoomID};
        return RequestPatient{person->LastName, person->FirstName, person->MiddleName, admission->RoomID};
    }
    const auto row = db.Call("PATIENT_DATA..spGlobal_OutMaster", {request.PatientType, request.IdNum}).First();
    if (!row)
        return std::nullopt;
    // Out-patients have no room, so this fixed text takes its place.
    return RequestPatient{row->Text("LastName"), row->Text("FirstName"), row->Text("MiddleName"), "OPD"};
}

std::optional<base::Notice> CancellationStore::CancelRequest(const ChargeRequest& request)
{
    db::Connection& db = m_session.Db();
    db::Transaction transaction(db);
    // The charge window cancels under the same lock, so that only one of the two finds the charge standing.
    charging::LockMoneyWrites(db);
    // Asked only once the lock is held, since an earlier answer could be outdated by the time of
    // the writes. A refusal here or below returns without a commit.
    if (db.Call("HEMODIALYSIS..Client_GetOpenRequest", {request.RequestNum}).IsEmpty())
        return RequestNoLongerOpen();
    const bool isCash = request.PatientType == "C";
    // Cash slips skip the amount check, because their update sends no amount.
    if (!isCash) {
        if (auto refusal = CheckReversal(request))
            return refusal;
    }
    // Closing the request and the posting that follows share the transaction, so a request is not
    // left closed without its reversal.
    db.Call("HEMODIALYSIS..spKidney_CancelRequest", {request.RequestNum});
    if (isCash) {
        db.Call("BILLING..spGlobal_CashUpdate", {request.RefNum, request.RevenueID, request.ItemID, ""});
    } else {
        db.Call("STATION..spGlobal_SaveCharges",
                {request.PatientType, request.IdNum, request.HospNum, request.RefNum, request.RevenueID, request.ItemID,
                 "0", ReversedAmount(request.Amount), "", m_session.User().EmployeeCode, request.RoomID,
                 request.RevenueID == "MD" ? "P" : "D", ""});
    }
    transaction.Commit();
    return std::nullopt;
}

// What the slip still bills of the item, after what the charge window or another request cancelled. A package line
// that holds the same item pays for its own unit, which bills nothing and so gives nothing to reverse.
std::optional<base::Notice> CancellationStore::CheckReversal(const ChargeRequest& request) const
{
    const auto standing =
        hospital::StandingItem::OfRow(m_session.Db()
                                          .Call("HEMODIALYSIS..Client_GetStandingCharge",
                                                {request.IdNum, request.RefNum, request.RevenueID, request.ItemID})
                                          .FirstOrNulls());
    // Compared in whole cents, so that rounding in floating-point amounts cannot make equal sums
    // differ.
    const qint64 left = base::Cents(standing.BilledAmount());
    const QString charge = request.Exam.trimmed() + " on charge slip " + request.RefNum.trimmed();
    if (left <= 0)
        return base::Exclamation("Nothing of " + charge + " is left to cancel.");
    const qint64 reversed = base::Cents(base::LeadingNumber(request.Amount));
    // With 500.00 standing, left is 50000: an amount of 500.00 passes, 500.01 is refused, and 0.00
    // is accepted.
    if (reversed < 0 || reversed > left) {
        return base::Exclamation("The amount to cancel must be from 0.00 to " + base::FormatAmount(left / 100.0) +
                                 ", what still stands of " + charge + ".");
    }
    return std::nullopt;
}

base::Notice RequestNoLongerOpen()
{
    return base::Exclamation("This request is no longer open. Nothing was posted.");
}

QString ReversedAmount(const QString& amount)
{
    const double reversed = -base::LeadingNumber(amount);
    // An amount of 250.00 becomes -250 and takes no blank. For 0.00 the negation gives negative
    // zero, which equals 0 and is replaced by a plain 0, so that no minus sign gets into the text.
    return reversed < 0 ? base::NumberText(reversed) : " " + base::NumberText(reversed == 0 ? 0 : reversed);
}

} // namespace assessment
