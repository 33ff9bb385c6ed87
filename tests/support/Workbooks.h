// Reads an exported workbook back as another program sees it: through read-workbook, beside this file, which uses
// an independent reader of the format.
#pragma once

#include "printing/Lines.h"

#include <QVariant>

namespace test {

struct ReadCell
{
    int Column = 0;
    QString Type; // "text", "number" or "blank"
    QVariant Value;
    QString Format;
    bool IsBold = false;
};

struct ReadSheet
{
    QString Name;
    std::vector<double> Widths;                  // in digits
    std::vector<std::pair<int, double>> Heights; // of the rows that have a height of their own, in points
    std::vector<std::vector<int>> Merged;        // first row, row after the last, first column, column after the last
    std::vector<std::vector<ReadCell>> Rows;
};

// Throws when the reader fails or complains of the file.
std::vector<ReadSheet> ReadWorkbook(const QString& path);

// A line for each row that holds something, " | " between its cells, each number written in its number format.
QString SheetsText(const std::vector<ReadSheet>& sheets);
// The same of the report's lines, as the export should have written them.
QString LinesText(const std::vector<printing::Line>& lines);

} // namespace test
