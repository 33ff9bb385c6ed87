// The laboratory results of an admission as a table: the tests down the side under their sections, with their normal
// values, and one column for each day across, each result under the day on which it was resulted.
#pragma once

#include "db/Connection.h"

#include <QColor>

namespace results {

struct LabTable
{
    // Row 0 holds the headings; the cells of every row run over all the columns.
    std::vector<QStringList> Cells;
    std::vector<int> Widths; // twips; 0 hides a column
    int FixedColumns = 2;
    QColor Background = {}; // of the cells that are not fixed; invalid while no load had results

    int RowCount() const { return static_cast<int>(Cells.size()); }
    int ColumnCount() const { return static_cast<int>(Widths.size()); }
    QString Cell(int row, int column) const { return Cells.at(row).at(column); }
    // At least one test was written: row 2, column 0 holds its name.
    bool HasExaminations() const { return RowCount() > 2 && !Cell(2, 0).isEmpty(); }
};

// From the day range (at most one row: maxcol and StartDate) and the results (Section, Exam, NormalValue,
// ResultDate, result and LabExamID, grouped by section and test). The table's last column, hidden, holds each test's
// code. A result that is not a number is shown as the laboratory wrote it.
LabTable BuildLabTable(const db::Rows& dayRange, const db::Rows& results);

class clsLaboratoryTabularFormat
{
public:
    explicit clsLaboratoryTabularFormat(db::Connection& db) : m_db(db) {}

    // Reads the admission's results afresh. The background, once set by a load with results, stays.
    LabTable Load_Results(const QString& admissionNumber);

private:
    db::Connection& m_db;
    QColor m_background;
};

} // namespace results
