// The grid in which lines are typed. It shows what its rules hold, and hands them each Enter.
#pragma once

#include "base/EntryRules.h"
#include "ui/KeyFilters.h"
#include "ui/WholeRowsTable.h"

#include <QPointer>

class QLineEdit;

namespace ui {

struct EntryColumn
{
    QString Caption;
    int Width = 0; // in pixels; columns of 0 share what is left
    bool IsNumber = false;
    int MaxLength = 0; // 0: no limit
    KeyFilter Filter = UpperCaseKey;
    bool TakesOnePoint = false; // a second decimal point is not typed
    bool ShowsCents = false;    // "12.5" is painted as "12.50", so that the points line up; the cell's text stays

    // Adornments of the editor.
    QString Action = {}; // a "..." button inside the editor, with this tool tip, that presses Enter
    // Up and down buttons inside the editor: given the editor's text and +1 or -1, the text to put there.
    std::function<QString(const QString& typed, int step)> Step = {};
};

// The current cell's editor, "txtEntry", is always open when the cell is editable, with its text selected.
// Up and Down change the row; Left and Right, at the text's edge, go to the next editable cell; Esc takes back
// what was typed; Tab leaves the grid, and Shift+Tab goes back to the editable cell before, or from the first of a
// line out of the grid. Rows are numbered from 1 in the margin.
class EntryGrid : public WholeRowsTable
{
    Q_OBJECT

public:
    explicit EntryGrid(QWidget* parent = nullptr);

    // The rules must live as long as the grid is shown.
    void SetUp(std::vector<EntryColumn> columns, base::EntryRules& rules);

    // Home and End then go to the next editable cell, and Left and Right only move the caret.
    void StepWithHomeAndEnd() { m_stepsWithHomeAndEnd = true; }
    // Esc then hands the rules what was typed, as leaving the cell does, instead of taking it back.
    void LeaveOnEscape() { m_leavesOnEscape = true; }

    // Shows what the rules hold now, and goes to the cell or the nearest to it. What was being typed is dropped.
    void Reload(base::Cell current);
    void Reload() { Reload(CurrentCell()); }

    base::Cell CurrentCell() const;
    // The editor's text, or the cell's when it has no editor.
    QString TypedText() const;
    // For a command that reads the lines: what the editor shows over its cell is taken as Enter takes it. False when
    // the cell's own checks refuse it, as after Enter: the editor stays on the cell with its text selected.
    bool TakeTyped();

signals:
    void CurrentCellChanged(base::Cell cell);
    // After every Reload, and so after every Enter.
    void LinesChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Model;
    class Delegate;

    bool HandleKey(const QKeyEvent& key);
    bool StepSideways(int direction);
    // True when the rules took the text and went on to another cell.
    bool PressEnter();
    void OpenEditor();
    void CloseEditor();

    std::vector<EntryColumn> m_columns;
    base::EntryRules* m_rules = nullptr;
    Model* m_model;
    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_edited;
    bool m_isReloading = false;
    bool m_stepsWithHomeAndEnd = false;
    bool m_leavesOnEscape = false;
};

} // namespace ui
