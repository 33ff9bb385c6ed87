// The chart's confinements of the patient, the person's particulars, and the clinical summary of the one chosen.
#pragma once

#include "core/ChartPatient.h"

#include <QWidget>

#include <memory>

namespace core {
class Session;
}

namespace chart {

namespace Ui {
class ConfinementPanel;
}

class ConfinementPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ConfinementPanel(QWidget* parent = nullptr);
    ~ConfinementPanel() override;

    void SetUp(core::Session& session, const core::ChartPatient& patient);
    void SetPatient(const core::ChartPatient& patient) { m_patient = patient; }

    // Lists the confinements again and empties the summary.
    void Load();
    // Of the current row of the list.
    void ComposeSummary();

signals:
    void ExitRequested();
    void SummaryComposed();

private:
    std::unique_ptr<Ui::ConfinementPanel> m_ui;
    core::Session* m_session = nullptr;
    core::ChartPatient m_patient;
};

} // namespace chart
