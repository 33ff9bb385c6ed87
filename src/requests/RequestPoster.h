// Sends the orders of the request tab to their departments with the laboratory's request form, prints that form, and
// cancels a pending request.
#pragma once

#include "core/ChartPatient.h"
#include "core/Reports.h"
#include "requests/OrderRow.h"

namespace core {
class Session;
}

namespace requests {

// What the laboratory's request form prints of the lines that were written for it.
struct LabFormLines
{
    bool IsStat = false;
    QString LastSection;
};

struct SentRequests
{
    QDateTime SentAt;
    QString FirstRequestNumber;       // empty where the site prints no request forms
    std::optional<LabFormLines> Form; // none when the save sent no laboratory exam
};

// A row of the request log's pending list, as the user chose it.
struct PendingRequest
{
    QString Code;
    QString Dept;
    QString RequestedAt; // as the log book has it
    QString ResultBy;    // the exam's name, in the column that later holds who gave the result
};

class RequestPoster
{
public:
    explicit RequestPoster(core::Session& session) : m_session(session) {}

    // One transaction: the user's old laboratory work rows, then for each order its log-book line, audit line and,
    // where the site prints request forms, its request number and laboratory work row; last, the laboratory's request
    // form of those work rows, stamped with their print group. Throws, having written nothing: requests without their
    // form could never have it printed.
    SentRequests Save(const core::ChartPatient& patient, const std::vector<OrderRow>& orders, const QString& userId);

    // The report of the form that the save wrote, to be shown once it is committed. Nothing when it wrote none.
    std::optional<core::ReportCall> LabRequestForm(const core::ChartPatient& patient, const SentRequests& sent);

    // One transaction: the pending request's log-book line marked cancelled, and where the site keeps it, its audit
    // line. Throws, having written nothing.
    void Cancel(const core::ChartPatient& patient, const PendingRequest& request, const QString& userId);

private:
    std::optional<LabFormLines> WriteLabRequestForm(const core::ChartPatient& patient, const QString& userId,
                                                    const QDateTime& sentAt);

    core::Session& m_session;
};

// The date-times as the requests carry them, whatever the workstation's locale.
QString RequestTime(const QDateTime& moment);

} // namespace requests
