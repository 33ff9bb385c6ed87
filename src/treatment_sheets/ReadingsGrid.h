// The grid in which the nurse types the readings taken during a treatment.
#pragma once

#include "treatment_record/clsSaveTreatmentRecord.h"
#include "ui/FieldTable.h"

#include <QTableWidget>

namespace treatment_sheets {

// Typing on a cell replaces its text; F2 and Backspace go on from it. The cell always holds what its editor holds.
// Enter goes to the next cell and Esc takes back what was typed; neither reaches the window.
class ReadingsGrid : public QTableWidget
{
public:
    struct Layout
    {
        QStringList Headings;
        treatment_record::Readings Stored;
        int RowsShown; // those beyond the stored ones take no typing
        QString EditorName;
        QCheckBox* AutoReturn; // ticked: Enter at a row's end goes to the first column of the next
        bool TintsCurrentCell = false;
    };

    using QTableWidget::QTableWidget;

    // Returns a field for each stored cell.
    std::vector<ui::Field> SetUp(const Layout& layout);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    void SetUpEditor(const QString& name);
    ui::Field CellField(const QString& name, QTableWidgetItem* cell);
    bool HandleEditorKey(const QKeyEvent& key);
    void ShowCellEditor(const QString& text);
    void HideCellEditor();
    void MoveToNextCell();
    void MoveTo(int row, int column);

    QLineEdit* m_editor = nullptr;
    QCheckBox* m_autoReturn = nullptr;
    int m_storedRows = 0;
    QString m_savedText; // what the current cell held when it was entered
};

} // namespace treatment_sheets
