#include "assessment/CancellationStore.h"

#include "base/Numbers.h"
#include "db/Transaction.h"
#include "hospital/clsPatientSearch.h"

namespace assessment {

db::Rows CancellationStore::SearchRequests(RequestSearch kind, const QString& text) const
{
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
        if (!person)
            return RequestPatient{.RoomID = admission->RoomID};
        return RequestPatient{person->LastName, person->FirstName, person->MiddleName, admission->RoomID};
    }
    const auto row = db.Call("PATIENT_DATA..spGlobal_OutMaster", {request.PatientType, request.IdNum}).First();
    if (!row)
        return std::nullopt;
    return RequestPatient{row->Text("LastName"), row->Text("FirstName"), row->Text("MiddleName"), "OPD"};
}

void CancellationStore::CancelRequest(const ChargeRequest& request)
{
    db::Connection& db = m_session.Db();
    db::Transaction transaction(db);
    db.Call("HEMODIALYSIS..spKidney_CancelRequest", {request.RequestNum});
    if (request.PatientType == "C") {
        db.Call("BILLING..spGlobal_CashUpdate", {request.RefNum, request.RevenueID, request.ItemID, ""});
    } else {
        db.Call("STATION..spGlobal_SaveCharges",
                {request.PatientType, request.IdNum, request.HospNum, request.RefNum, request.RevenueID, request.ItemID,
                 "0", ReversedAmount(request.Amount), "", m_session.User().EmployeeCode, request.RoomID,
                 request.RevenueID == "MD" ? "P" : "D", ""});
    }
    transaction.Commit();
}

QString ReversedAmount(const QString& amount)
{
    const double reversed = -base::LeadingNumber(amount);
    return reversed < 0 ? base::NumberText(reversed) : " " + base::NumberText(reversed == 0 ? 0 : reversed);
}

} // namespace assessment
