// The one place that knows every window: it owns the main window and opens the others for whoever asks.
#pragma once

#include "core/Navigator.h"
#include "core/frmMain.h"

#include <QPointer>

namespace patients {
class Assistant;
class frmHemoPatients;
class frmSearchPatient;
} // namespace patients

namespace registration {
class frmRegistration;
struct Request;
} // namespace registration

namespace reports {
class frmReportRange;
} // namespace reports

namespace app {

class Windows final : public core::Navigator
{
public:
    explicit Windows(core::Session& session);

    core::frmMain& Main() { return m_main; }
    // Puts the registered list into the main window, where it stays for the run.
    void LoadPatientList();

    void ShowPatientList() override;
    void OpenPatientSearch() override;
    void OpenPreviousPatients() override;
    void OpenDischargeNotices() override;
    void PopUpDataEntries(QPoint onScreen) override { m_main.PopUpDataEntries(onScreen); }
    void RegistrationSaved() override;

    void OpenMasterSearch() override;
    void OpenRegistration(const core::Patient& patient) override;
    void EditRegistration(const core::Patient& patient, bool isEditable) override;

    void OpenCharge(const core::Patient& patient) override;
    void OpenChargeSlipSequence() override;
    void OpenResults(core::ResultMode mode) override;

    void OpenAssessment(const core::Patient& patient) override;
    void OpenAssessmentStatus() override;
    void OpenReceivables() override;
    void OpenChart(const core::Patient& patient) override;
    core::ChartPage* MakeChartPage(core::ChartPageKind kind, QWidget* parent,
                                   const core::ChartPatient& patient) override;
    void OpenRequestEntry(core::SupplySource source, QWidget* parent, const core::ChartPatient& patient) override;
    void OpenRequestMenu(core::SupplySource source, QWidget* parent, const core::ChartPatient& patient) override;
    void OpenLedger(const core::Patient& patient) override;
    void OpenReportRange(const core::ReportChoice& choice) override;

    void ClosePatientSearch() override;

private:
    void RunRegistration(const registration::Request& request);

    core::Session& m_session;
    core::frmMain m_main;
    // The main window owns these.
    patients::frmHemoPatients* m_patientList = nullptr;
    patients::frmSearchPatient* m_patientSearch = nullptr;
    patients::Assistant* m_assistant = nullptr;
    QPointer<registration::frmRegistration> m_registration; // the one that is not modal
    QPointer<reports::frmReportRange> m_reportRange;        // while it is open without being modal
};

} // namespace app
