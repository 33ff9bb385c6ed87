// Sends the orders of the request tab to their departments, writes the laboratory's request form from them, and
// cancels a pending request.
#pragma once

#include "core/ChartPatient.h"
#include "core/Reports.h"
#include "requests/OrderRow.h"

namespace core {
class Session;
}

namespace requests {

struct SentRequests
{
    QDateTime SentAt;
    QString FirstRequestNumber; // empty where the site prints no request forms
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
    // where the site prints request forms, its request number and laboratory work row. Throws, having written nothing.
    SentRequests Save(const core::ChartPatient& patient, const std::vector<OrderRow>& orders, const QString& userId);

    // The laboratory's request form of that save, in a transaction of its own: its lines, stamped with their print
    // group. Nothing when the save sent no laboratory exam.
    std::optional<core::ReportCall> WriteLabRequestForm(const core::ChartPatient& patient, const QString& userId,
                                                        const SentRequests& sent);

    // One transaction: the pending request's log-book line marked cancelled, and where the site keeps it, its audit
    // line. Throws, having written nothing.
    void Cancel(const core::ChartPatient& patient, const PendingRequest& request, const QString& userId);

private:
    core::Session& m_session;
};

// The date-times as the requests carry them, whatever the workstation's locale.
QString RequestTime(const QDateTime& moment);

} // namespace requests
