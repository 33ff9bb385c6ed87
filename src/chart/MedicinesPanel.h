// The chart's summary of medicines, completed in its grid: the admission's saved summary or, before one is saved,
// the drugs given. Its save and print are there for a unit that shows their buttons.
#pragma once

#include "core/ChartPatient.h"

#include <QWidget>

#include <memory>

namespace core {
class Session;
}

namespace chart {

namespace Ui {
class MedicinesPanel;
}

class MedicinesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MedicinesPanel(QWidget* parent = nullptr);
    ~MedicinesPanel() override;

    void SetUp(core::Session& session, const core::ChartPatient& patient);
    void SetPatient(const core::ChartPatient& patient) { m_patient = patient; }

    // Reads the summary again, dropping the edits.
    void Fill();
    // Replaces the admission's summary with the grid's lines.
    void Save();
    void PrintSave();

signals:
    void ExitRequested();

private:
    std::unique_ptr<Ui::MedicinesPanel> m_ui;
    core::Session* m_session = nullptr;
    core::ChartPatient m_patient;
};

} // namespace chart
