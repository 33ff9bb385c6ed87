// The nurse's chart of one admission or visit, "Clinical Procedures": the patient header above the pages of
// requests, results, vital signs, profile, confinements and medicines, and the function keys F5 to F11.
#pragma once

#include "chart/ChartStore.h"
#include "core/ChartPage.h"
#include "ui/Dialog.h"

#include <array>
#include <memory>

namespace core {
class Navigator;
class Session;
struct Patient;
} // namespace core

namespace chart {

namespace Ui {
class frmFinal;
}

// The chart's tabs, in order. The first three are pages of later areas, shown when the program has them.
enum class ChartTab { SendRequests, RequestLog, Results, VitalSigns, Profile, ClinicalSummary, Medicines };

class frmFinal : public ui::Dialog
{
public:
    frmFinal(QWidget* parent, core::Session& session, core::Navigator& navigator, const core::Patient& patient);
    ~frmFinal() override;

    const core::ChartPatient& Patient() const { return m_patient; }

    // Asks first; closes the chart and the patient searching window on Yes.
    void Exit();
    // The diet posting window, for the chart's admission; the header then shows the new diet. No key opens it.
    void PostNewDiet();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakePages();
    void ConnectPanels();
    void LoadPatientHeader();
    void TabShown(int index);
    std::optional<ChartTab> TabAt(int index) const;
    void ShowTab(ChartTab tab);
    void TellPagesOfPatient();
    void TellPagesOfRequests(const core::ChartPage* from = nullptr);

    // The function keys.
    void HandleFunctionKey(int key);
    void OpenDischargeMenu();
    void OpenProcessingSheet();
    void SearchICD10();
    void PrintStatementOfAccount();
    void ShowSummaryReload();

    std::unique_ptr<Ui::frmFinal> m_ui;
    core::Session& m_session;
    core::Navigator& m_navigator;
    ChartStore m_store;
    std::optional<ChartAccount> m_account; // read when the chart opens
    core::ChartPatient m_patient;
    std::array<QWidget*, 7> m_tabs{};
    std::array<core::ChartPage*, 3> m_pages{}; // the later areas' pages; null where there is none
    bool m_confinementPending = true;          // the confinements load again at the first visit to their tab
};

} // namespace chart
