// A workbook of the Excel 97-2003 kind (BIFF8 records, as Microsoft's [MS-XLS] describes them, in a compound file):
// sheets of cells, each a text or a number with its font, alignment and number format.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace printing {

// What the format holds at most.
inline constexpr int RowsInSheet = 65536;
inline constexpr int ColumnsInSheet = 256;
inline constexpr qsizetype LongestCellText = 32767;
inline constexpr qsizetype LongestSheetName = 31;

struct CellStyle
{
    QString NumberFormat = "General"; // as the spreadsheet writes it: "#,##0.00", "@"
    bool IsBold = false;
    Qt::Alignment Alignment = Qt::AlignLeft;

    bool operator==(const CellStyle&) const = default;
};

// A cell without text or number is blank: it keeps its style.
struct SheetCell
{
    int Column = 0; // from 0
    int Span = 1;   // the columns that it is merged across
    QString Text;
    std::optional<double> Number;
    int Style = 0; // in the workbook's styles
};

struct Sheet
{
    QString Name;                     // unique, without []:*?/\ and at most 31 characters
    std::vector<double> ColumnWidths; // in the widths of a digit
    std::vector<std::vector<SheetCell>> Rows;
};

// The workbook file, ready to be written.
QByteArray Workbook(const std::vector<CellStyle>& styles, const std::vector<Sheet>& sheets);

} // namespace printing
