// A navigator for a window or page tested on its own: every opening does nothing, unless a test overrides it.
#pragma once

#include "core/Navigator.h"

namespace test {

class IdleNavigator : public core::Navigator
{
public:
    void ShowPatientList() override {}
    void OpenPatientSearch() override {}
    void OpenPreviousPatients() override {}
    void OpenDischargeNotices() override {}
    void PopUpDataEntries(QPoint) override {}
    void OpenMasterSearch() override {}
    void OpenRegistration(const core::Patient&) override {}
    void EditRegistration(const core::Patient&, bool) override {}
    void RegistrationSaved() override {}
    void OpenCharge(const core::Patient&) override {}
    void OpenChargeSlipSequence() override {}
    void OpenResults(core::ResultMode) override {}
    void OpenAssessment(const core::Patient&) override {}
    void OpenAssessmentStatus() override {}
    void OpenReceivables() override {}
    void OpenChart(const core::Patient&) override {}
    core::ChartPage* MakeChartPage(core::ChartPageKind, QWidget*, const core::ChartPatient&) override
    {
        return nullptr;
    }
    void OpenRequestEntry(core::SupplySource, QWidget*, const core::ChartPatient&) override {}
    void OpenRequestMenu(core::SupplySource, QWidget*, const core::ChartPatient&) override {}
    void OpenLedger(const core::Patient&) override {}
    void OpenReportRange(const core::ReportChoice&) override {}
    void ClosePatientSearch() override {}
};

} // namespace test
