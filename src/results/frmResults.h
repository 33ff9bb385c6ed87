// The chart's page of results: a tab for each department, each read the first time it is shown while the chart is
// open, and again by its Refresh.
#pragma once

#include "core/ChartPage.h"
#include "hospital/clsCodeSearch.h"
#include "results/ResultTabs.h"
#include "results/ResultsStore.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "results/clsResults.h"

#include <array>
#include <map>

namespace core {
class Session;
}

namespace results {

namespace Ui {
class frmResults;
}

class HeartPane;
class LabPane;
class ReadingPane;
class RehabPane;

class frmResults : public core::ChartPage
{
public:
    // Reads the x-ray results at once, as the chart opens on them.
    frmResults(QWidget* parent, core::Session& session, const core::ChartPatient& patient);
    ~frmResults() override;

    // The chart read its patient: the page goes to its x-ray tab.
    void PatientLoaded(const core::ChartPatient& patient) override;
    // The chart's results page was shown: the x-ray tab is read if it still awaits its first view.
    void TabShown() override;

    bool IsPending(ResultTab tab) const { return m_pending[static_cast<size_t>(tab)]; }

private:
    void MakePanes();
    void ShowTab();
    void Load(ResultTab tab);
    void PrintCTResult();
    void ViewLabResult();

    std::unique_ptr<Ui::frmResults> m_ui;
    core::Session& m_session;
    core::ChartPatient m_patient;
    ResultsStore m_store;
    clsResults m_results;
    clsLaboratoryTabularFormat m_labTabular;
    hospital::clsCodeSearch m_codeSearch;

    std::array<bool, ResultTabCount> m_pending{};

    std::map<ResultTab, ReadingPane*> m_readings;
    LabPane* m_lab = nullptr;
    HeartPane* m_heart = nullptr;
    RehabPane* m_rehab = nullptr;
};

} // namespace results
