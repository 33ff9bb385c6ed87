// The grid in which the nurse types the readings taken during a treatment.
#pragma once

#include "treatment_record/clsSaveTreatmentRecord.h"
#include "ui/FieldTable.h"

#include <QTableWidget>

namespace treatment_sheets {

// Typing on a cell replaces its text; F2 and Backspace go on from it. The cell always holds what its editor holds.
// Enter goes to the next cell and Esc takes back what was typed; neither reaches the window.
// The readings of a treatment and the chart's summary of medicines each lay it out in their own way.
class ReadingsGrid : public QTableWidget
{
public:
    struct Layout
    {
        QStringList Headings;
        treatment_record::Readings Stored;
        int RowsShown; // those beyond the stored ones take no typing
        QString EditorName;
        QCheckBox* AutoReturn; // ticked: Enter at a row's end goes to the return column of the next
        bool TintsCurrentCell = false;
        int ReturnColumn = 0;
        int FirstSidewaysColumn = 1; // sideways moves from the editor, and the right button, pass over those before
        std::vector<int> HiddenColumns = {}; // never current
        std::vector<int> PassedOver = {};    // entering one goes on to the next column
        bool FillsItsHeight = true;          // the rows share the grid's height; else a long list scrolls
    };

    using QTableWidget::QTableWidget;

    // Returns a field for each stored cell. It may be laid out again, with other rows.
    std::vector<ui::Field> SetUp(const Layout& layout);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;

private:
    void SetUpEditor(const QString& name);
    ui::Field CellField(const QString& name, QTableWidgetItem* cell);
    bool HandleEditorKey(const QKeyEvent& key);
    void ShowCellEditor(const QString& text);
    void HideCellEditor();
    void MoveToNextCell();
    void MoveTo(int row, int column);
    bool IsPassedOver(int column) const;

    QLineEdit* m_editor = nullptr;
    QCheckBox* m_autoReturn = nullptr;
    int m_returnColumn = 0;
    int m_firstSidewaysColumn = 1;
    std::vector<int> m_passedOver;
    int m_storedRows = 0;
    QString m_savedText; // what the current cell held when it was entered
};

} // namespace treatment_sheets
