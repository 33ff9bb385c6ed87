// Rows of a table that hold only text, laid out by our own code rather than by a document: a long report is mostly
// such rows, and a document lays out each of its cells several times over.
#pragma once

#include "printing/Band.h"

#include <QTextLayout>
#include <QTextTable>

#include <memory>
#include <optional>
#include <vector>

namespace printing {

// A row as the report's HTML has it: "<tr ...>", then cells of text, of line breaks and of marked spans.
struct TextRow
{
    struct Cell
    {
        QString Text;
        std::vector<std::pair<int, int>> Marked; // where a span with a mark begins, and its length
        std::vector<QString> Marks;
        int ColumnSpan = 1;
    };
    QString Shape; // the tags of the row and of its cells, which give every cell its look
    std::vector<Cell> Cells;
};

// Reads the row that begins at the position, and tells where it ends; nothing for a row of any other kind.
std::optional<TextRow> ReadTextRow(const QString& html, qsizetype position, qsizetype& end);

// Rows of one look, laid out at the places that the document gave two of them. A band of them is one of the rows.
class TextRows final : public Surface
{
public:
    // The table's document has laid out the first two rows: each cell's look and place are taken from them. Nothing
    // when those two are not as our own layout would have them.
    static std::unique_ptr<TextRows> LayOut(const QTextTable& table, int firstRow, std::vector<TextRow> rows,
                                            bool endsTable, QPaintDevice* device);

    size_t Count() const { return m_rows.size(); }
    // The row within its rules: the band of a row reaches to the middle of the rules around it.
    double Top(size_t row) const { return m_rows[row].Top; }
    double Bottom(size_t row) const { return m_rows[row].Top + m_rows[row].Height; }
    // As the document would: the rows that reach into the clip.
    void Paint(QPainter& painter, const QRectF& clip) const override;
    std::vector<QRectF> LineRects(const Band& band) const override;
    std::vector<Line> Lines(const Band& band) const override;

    struct Column
    {
        double Left = 0; // of the cell, within its rules
        double Right = 0;
        QMarginsF Padding;
        QFont Font;
        QTextOption Option;
        QTextCharFormat Format; // of the text, without its font
        QBrush Background;
        QBrush Rule;
        int Span = 1;
        // As the exports read it.
        Qt::Alignment Alignment;
        double PointSize = 0;
        bool IsBold = false;
    };
    struct Cell
    {
        std::unique_ptr<QTextLayout> Layout;
        bool IsNumber = false;
    };
    struct Row
    {
        double Top = 0;
        double Height = 0;
        std::vector<Cell> Cells;
    };

    const std::vector<Column>& Columns() const { return m_columns; }
    const Row& RowAt(size_t row) const { return m_rows[row]; }

private:
    bool DrawsAsTheDocument(const QTextTable& table) const;
    void Paint(QPainter& painter, const Row& row, bool isLast, const QRectF& clip) const;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    bool m_endsTable = false;
};

} // namespace printing
