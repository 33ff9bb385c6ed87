// The chart's "Nurses Activity Request" tab: the admission's processed, pending and resulted requests, the
// cancellation of a pending one, and the ward's report links.
#pragma once

#include "core/ChartPage.h"
#include "db/Rows.h"

#include <memory>

namespace core {
class Session;
}

namespace requests {

namespace Ui {
class RequestLogPage;
}

class RequestLogPage : public core::ChartPage
{
    Q_OBJECT

public:
    RequestLogPage(QWidget* parent, core::Session& session, const core::ChartPatient& patient);
    ~RequestLogPage() override;

    void PatientLoaded(const core::ChartPatient& patient) override;
    void RequestsChanged() override { LoadRequestLog(); }

    void LoadRequestLog();

private:
    void CancelRequest(const db::Row& row);
    void PrintReport(int link);

    std::unique_ptr<Ui::RequestLogPage> m_ui;
    core::Session& m_session;
    core::ChartPatient m_patient;
};

} // namespace requests
