// Charge requests that may be cancelled: finding them, loading one, and cancelling it with its reversal.
#pragma once

#include "base/Notice.h"
#include "core/Session.h"

namespace assessment {

enum class RequestSearch { ByPatient = 0, BySlip = 1 };

struct ChargeRequest
{
    QString RequestNum;
    QString PatientType; // "C" for a cash slip, whatever the request says
    QString IdNum;
    QString HospNum;
    QString RefNum;
    QString RevenueID;
    QString ItemID;
    QString Exam;
    QString Amount; // "0.00"
    QString RoomID = {};
};

struct RequestPatient
{
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString RoomID;
};

class CancellationStore
{
public:
    explicit CancellationStore(const core::Session& session) : m_session(session) {}

    // The columns RequestNum, RefNum, Patient, Exam and TransDate.
    db::Rows SearchRequests(RequestSearch kind, const QString& text) const;
    // Nothing once the request is cancelled.
    std::optional<ChargeRequest> LoadRequest(const QString& requestNum) const;
    // An in-patient by the admission, anyone else by the out-patient master. Nothing when not found.
    std::optional<RequestPatient> FindPatient(const ChargeRequest& request) const;

    // Marks the request cancelled and posts its reversal, or cancels the cashier's record of a cash slip, as one.
    // Refused, with nothing written, when the request is cancelled already or the reversal is more than stands of
    // the charge on its slip: another workstation may have cancelled either since the request was loaded.
    std::optional<base::Notice> CancelRequest(const ChargeRequest& request);

private:
    std::optional<base::Notice> CheckReversal(const ChargeRequest& request) const;

    const core::Session& m_session;
};

// A request that is no longer open since it was listed or loaded, whatever closed it.
base::Notice RequestNoLongerOpen();

// What the reversal posts: the amount negated, with a blank before a result that is not negative.
QString ReversedAmount(const QString& amount);

} // namespace assessment
