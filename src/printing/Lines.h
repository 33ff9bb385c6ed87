// A laid-out report read back as lines of cells: what the exports and the plain text are made from.
#pragma once

#include "printing/Galley.h"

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

std::vector<Line> LinesOf(const Band& band);
std::vector<GroupHeading> GroupHeadingsOf(const Band& band);

} // namespace printing
