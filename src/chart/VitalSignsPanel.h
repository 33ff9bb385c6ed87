// The chart's vital signs: the readings taken so far, and a new one.
#pragma once

#include "chart/VitalSigns.h"
#include "core/ChartPatient.h"

#include <QWidget>

#include <memory>

namespace core {
class Session;
}

namespace chart {

namespace Ui {
class VitalSignsPanel;
}

class VitalSignsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit VitalSignsPanel(QWidget* parent = nullptr);
    ~VitalSignsPanel() override;

    void SetUp(core::Session& session, const core::ChartPatient& patient);
    void SetPatient(const core::ChartPatient& patient) { m_patient = patient; }

    // Reads the history again.
    void Refresh();
    void FocusBloodPressure();

signals:
    void ExitRequested();

private:
    VitalSignReading Entered() const;
    void Save();
    void EmptyEntry();

    std::unique_ptr<Ui::VitalSignsPanel> m_ui;
    core::Session* m_session = nullptr;
    core::ChartPatient m_patient;
};

} // namespace chart
