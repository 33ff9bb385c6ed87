// The chart's profile of the confinement and the person's allergies, shown read-only. Its edit and save are there
// for a unit that shows their buttons.
#pragma once

#include "chart/Profile.h"
#include "core/ChartPatient.h"
#include "ui/FieldTable.h"

#include <QWidget>

#include <memory>

class QCheckBox;

namespace core {
class Session;
}

namespace chart {

namespace Ui {
class ProfilePanel;
}

class ProfilePanel : public QWidget
{
    Q_OBJECT

public:
    explicit ProfilePanel(QWidget* parent = nullptr);
    ~ProfilePanel() override;

    void SetUp(core::Session& session, const core::ChartPatient& patient);
    void SetPatient(const core::ChartPatient& patient);

    // Reads the profile and the allergies again, dropping what was not saved.
    void Load();
    // The patient's history from the chart header.
    void ShowHistory(const core::ChartPatient& patient);
    void Edit();
    void Save();

signals:
    void ExitRequested();

private:
    struct Boxes
    {
        const MarkArray* Array;
        std::vector<QCheckBox*> Marks;
    };

    void MakeMarks(Boxes& boxes, QWidget* frame);
    void Tick(Boxes& boxes, const QStringList& codes);
    std::vector<bool> Ticks(const Boxes& boxes) const;
    void SetFramesEnabled(bool enabled);

    std::unique_ptr<Ui::ProfilePanel> m_ui;
    core::Session* m_session = nullptr;
    core::ChartPatient m_patient;
    Boxes m_allergies{&Allergies(), {}};
    Boxes m_past{&PastHistory(), {}};
    Boxes m_family{&FamilyHistory(), {}};
    Boxes m_personal{&PersonalHistory(), {}};
    ui::FieldTable m_texts;
    std::array<QString, 12> m_allergySlots; // as the last load found them
    bool m_isLoading = false;
};

} // namespace chart
