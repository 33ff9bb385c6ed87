// A laid-out report read back as lines of cells: what the exports and the plain text are made from.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace printing {

struct Cell
{
    QString Text;
    std::optional<double> Number; // when the cell holds an amount or a quantity, and nothing else
    Qt::Alignment Alignment;
    double PointSize = 0;
    bool IsBold = false;
    Qt::Edges Rules;
    double Left = 0; // in dots from the left margin
    double Right = 0;
};

// A paragraph is a line of one cell. A table within a table is read as rows of its own.
struct Line
{
    std::vector<Cell> Cells;
    bool IsTableRow = false;
    bool IsColumnHeadings = false;
    bool HasGapAbove = false;
};

struct GroupHeading
{
    QString Label;
    int Depth = 1;
};

struct Band;
class TextRows;

// A band of a document: its paragraph, or its rows.
std::vector<Line> ReadDocumentBand(const Band& band);
// As a row of a document is read.
Line ReadLaidOutRow(const TextRows& rows, size_t row);

} // namespace printing
