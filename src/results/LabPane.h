// The laboratory results of the admission, coloured by section, and the hand-over of one to the result viewer.
#pragma once

#include "core/ChartPatient.h"
#include "results/ReadingPane.h"
#include "results/clsLaboratoryTabularFormat.h"

namespace results {

namespace Ui {
class LabPane;
}

class LabTableModel;

// A section's colour in the list, or an invalid colour for a section not in the table.
QColor SectionColour(const QString& sectionName);

class LabPane : public QWidget
{
public:
    struct Actions
    {
        ui::Handler Refresh;
        ui::Handler Exit;
        ui::Handler View;
    };

    LabPane(QWidget* parent, Actions actions);
    ~LabPane() override;

    // The list, then the table by day, which stays hidden.
    void Load(const db::Rows& results, const LabTable& table);
    std::optional<db::Row> CurrentRow() const;

private:
    std::unique_ptr<Ui::LabPane> m_ui;
    LabTableModel* m_table;
};

} // namespace results
