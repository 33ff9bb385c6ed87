// A table that shows whole rows only, however high its window makes it: the lists and the entry grids.
#pragma once

#include <QTableView>

namespace ui {

// Scrolled by whole rows, and the space that would hold part of one is left under the last whole row, so that no row
// is ever cut, at the top or at the foot, wherever the table is scrolled to.
class WholeRowsTable : public QTableView
{
public:
    explicit WholeRowsTable(QWidget* parent = nullptr);

protected:
    void updateGeometries() override;

private:
    void LeaveOutPartOfARow();

    bool m_isFitting = false;
};

} // namespace ui
