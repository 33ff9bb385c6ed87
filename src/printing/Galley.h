// A report laid out on paper of endless length, and cut into the bands that a page break may fall between.
#pragma once

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace printing {

// Lengths are in these dots, whatever the screen or the printer.
inline constexpr int DotsPerInch = 96;

// A paragraph, a table's column headings, or one of its rows.
struct Band
{
    QTextDocument* Document = nullptr;
    QTextBlock First;
    QTextBlock Last;
    QTextTable* Table = nullptr;
    int FirstRow = 0;
    int EndRow = 0;

    double Top = 0;
    double Bottom = 0;
    double GapAbove = 0;

    std::optional<size_t> ColumnHeadings; // the band to repeat above this one at the top of a page
    bool StartsPage = false;
    bool KeepsWithNext = false;

    double Height() const { return Bottom - Top; }
    std::vector<QTextBlock> Blocks() const;
    // The lowest place, no lower than the limit, that cuts no line of text: for a band that is taller than a page.
    double CutBetween(double top, double limit) const;
};

// A long report is laid out a piece at a time, so that its first page can be shown before the rest is ready.
class Galley
{
public:
    Galley(const QString& html, const QString& style, double width);
    Q_DISABLE_COPY_MOVE(Galley)
    ~Galley() = default;

    // They stay where they are while more are added.
    const std::deque<Band>& Bands() const { return m_bands; }

    // False when every piece is laid out already.
    bool LayOutNext();
    bool IsWhole() const { return m_next == m_pieces.size(); }

    // A piece of the report's HTML: a run of paragraphs and rows that one document lays out.
    struct Piece
    {
        QString Html;
        bool ContinuesTable = false;
    };

private:
    QTextDocument* LayOut(const QString& html);
    void AddParagraph(QTextDocument* document, const QTextBlock& block);
    void AddTable(QTextTable* table, bool continued);
    void Add(Band band);

    QImage m_device;
    QString m_style;
    double m_width;
    std::vector<Piece> m_pieces;
    size_t m_next = 0;
    std::vector<std::unique_ptr<QTextDocument>> m_documents;
    std::deque<Band> m_bands;
};

// Where a cell's content lies in its document, with its padding.
QRectF CellRect(const QTextTable& table, const QTextTableCell& cell);

} // namespace printing
