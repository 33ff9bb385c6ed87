// Sends the orders of the request tab to their departments, and writes the laboratory's request form from them.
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

private:
    core::Session& m_session;
};

// The date-times as the requests carry them, whatever the workstation's locale.
QString RequestTime(const QDateTime& moment);

} // namespace requests
