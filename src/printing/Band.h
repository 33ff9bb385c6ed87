// A slice of a laid-out report that a page break may fall between, and what it was laid out on.
#pragma once

#include "printing/Lines.h"

#include <QTextBlock>
#include <QTextTable>

#include <optional>
#include <vector>

class QPainter;

namespace printing {

struct Band;

// What bands are laid out on: a document, or rows of text that our own code laid out. A band is painted, cut and read
// through it, so that nothing after the layout knows which way the band was laid out.
class Surface
{
public:
    Surface() = default;
    Q_DISABLE_COPY_MOVE(Surface)
    virtual ~Surface() = default;

    // Whatever reaches into the clip: the bands beside each other on one surface are painted in one go.
    virtual void Paint(QPainter& painter, const QRectF& clip) const = 0;
    // The lines of text of the band, one rectangle each.
    virtual std::vector<QRectF> LineRects(const Band& band) const = 0;
    virtual std::vector<Line> Lines(const Band& band) const = 0;
};

// A paragraph, a table's column headings, or one of its rows.
struct Band
{
    const Surface* On = nullptr;
    // Where it lies on the surface: the blocks of a document, or the rows of a table or of our own rows.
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
    // A document's blocks; none for rows that our own code laid out.
    std::vector<QTextBlock> Blocks() const;
    // The lowest place, no lower than the limit, that cuts no line of text: for a band that is taller than a page.
    double CutBetween(double top, double limit) const;
    void Paint(QPainter& painter, const QRectF& clip) const { On->Paint(painter, clip); }
    std::vector<Line> Lines() const;
    std::vector<GroupHeading> GroupHeadings() const;
};

} // namespace printing
