// Posts a new diet for the chart's admission and answers its name, for the chart's header.
#pragma once

#include "core/ChartPatient.h"
#include "ui/Dialog.h"

#include <memory>

namespace core {
class Session;
}

namespace chart {

namespace Ui {
class frmPostDiet;
}

class frmPostDiet : public ui::Dialog
{
public:
    frmPostDiet(QWidget* parent, core::Session& session, core::ChartPatient patient);
    ~frmPostDiet() override;

    // The new diet's name once it is saved.
    const QString& NewDiet() const { return m_newDiet; }

private:
    void SearchDiet();
    void Save();

    std::unique_ptr<Ui::frmPostDiet> m_ui;
    core::Session& m_session;
    core::ChartPatient m_patient;
    QString m_chosenName; // of the diet whose code the hidden box holds
    QString m_newDiet;
};

// Nothing when the nurse cancels.
std::optional<QString> PostDiet(QWidget* parent, core::Session& session, const core::ChartPatient& patient);

} // namespace chart
