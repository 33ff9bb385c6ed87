/*
 * Breaks the bands that a galley lays out into pages, and paints or reads these. Pieces come from
 * the galley one at a time, PlaceLaidOutBands puts their bands on the last page or a new one, and
 * painting asks for no more pieces than its page needs. Placements point at the galley's bands, so
 * these must stay put as long as the pages are in use. m_headings and m_placed record how far the
 * bands are prepared and placed, so that a new piece goes on where the one before stopped.
 */
#include "printing/Report.h"

#include <QPainter>

namespace printing {
namespace {

constexpr double FooterHeight = 22;
constexpr int FooterFontSize = 10;

// A row's rules lie on its very edge.
constexpr double RuleOverhang = 1;

} // namespace

// The order of the members matters: the body is cut from the paper, and the galley needs the
// body's width. One empty page is there from the start, as the placing code looks at the last page
// without asking whether there is one.
Report::Report(const Markup& markup, RowLayout rowLayout)
    : m_title(markup.Title), m_footer(markup.Footer), m_paper(markup.Page),
      m_body(QRectF(m_paper.paintRectPixels(DotsPerInch)).adjusted(0, 0, 0, -FooterHeight)),
      m_galley(std::make_unique<Galley>(markup.Html, markup.Style, m_body.width(), rowLayout)), m_pages(1)
{}

int Report::PageCount() const
{
    LayOutWhole();
    return LaidOutPageCount();
}

const std::vector<Bookmark>& Report::Bookmarks() const
{
    LayOutWhole();
    return m_bookmarks;
}

bool Report::IsLaidOut() const
{
    return m_galley->IsWhole() && m_placed == m_galley->Bands().size();
}

bool Report::LayOutMore() const
{
    m_galley->LayOutAhead();
    return LayOutPiece();
}

bool Report::LayOutPiece() const
{
    m_galley->LayOutNext();
    PlaceLaidOutBands();
    return !IsLaidOut();
}

// Only the pieces that the page needs, so that a page near the top is shown at once.
void Report::LayOutPage(int page) const
{
    // A page is complete once a later one has begun: page 0 needs a count of 2, unless the report
    // ends first.
    while (LaidOutPageCount() <= page + 1 && LayOutPiece()) {
    }
}

void Report::LayOutWhole() const
{
    while (LayOutMore()) {
    }
}

bool Report::KeepsWithNext(size_t band) const
{
    return m_galley->Bands()[band].KeepsWithNext || !m_headings[band].empty();
}

void Report::PlaceLaidOutBands() const
{
    const std::deque<Band>& bands = m_galley->Bands();
    // KeepsWithNext reads the headings of bands further on, so they are all gathered before the
    // first band is placed.
    for (size_t i = m_headings.size(); i < bands.size(); ++i)
        m_headings.push_back(bands[i].GroupHeadings());

    // A return from this loop leaves m_placed at the band that must wait, and the next piece tries
    // it again.
    for (; m_placed < bands.size(); ++m_placed) {
        const size_t i = m_placed;
        // A heading goes to the page of the row that it introduces, which may not be laid out yet.
        double needed = bands[i].Height();
        size_t next = i + 1;
        for (; next < bands.size() && KeepsWithNext(next - 1) && needed <= m_body.height(); ++next)
            needed += bands[next].GapAbove + bands[next].Height();
        if (next == bands.size() && KeepsWithNext(next - 1) && needed <= m_body.height() && !m_galley->IsWhole())
            return;
        // What no page can hold may as well begin here, if there is room for a few lines.
        if (needed > m_body.height())
            needed = std::min(bands[i].Height(), double(DotsPerInch));

        // An empty page takes its band as it is; starting another would leave a blank one behind.
        if (!m_pages.back().empty() && (bands[i].StartsPage || NextTop(bands[i]) + needed > m_body.bottom()))
            StartPage(bands[i]);
        // Noted after the page break and before the band is placed, while NextTop still gives the
        // place where the band will begin.
        for (const GroupHeading& heading : m_headings[i])
            m_bookmarks.push_back({heading, LaidOutPageCount() - 1, NextTop(bands[i])});
        Place(bands[i]);
    }
}

double Report::NextTop(const Band& band) const
{
    if (m_pages.back().empty())
        return m_body.top();
    const Placement& last = m_pages.back().back();
    return last.Top + last.To - last.From + band.GapAbove;
}

void Report::StartPage(const Band& first) const
{
    Page& page = m_pages.emplace_back();
    if (!first.ColumnHeadings)
        return;
    const Band& headings = m_galley->Bands()[*first.ColumnHeadings];
    // Headings that fill half the body or more are not repeated, which leaves room for the rows.
    if (headings.Height() < m_body.height() / 2)
        page.push_back({&headings, headings.Top, headings.Bottom, m_body.top()});
}

void Report::Place(const Band& band) const
{
    // Each round places a slice, and the rest goes to a new page. A band from 100 to 1300 with 800
    // dots of room has its limit at 900; cut at 890, say, it goes on from 890 overleaf, below its
    // repeated headings.
    for (double from = band.Top;; StartPage(band)) {
        const double top = NextTop(band);
        // At least 11 dots are offered, even where the page has less room left.
        const double limit = from + std::max(m_body.bottom() - top, FooterHeight / 2);
        const bool fits = band.Bottom <= limit;
        const double to = fits ? band.Bottom : band.CutBetween(from, limit);
        m_pages.back().push_back({&band, from, to, top});
        if (fits)
            return;
        from = to;
    }
}

void Report::Paint(QPainter& painter, int page) const
{
    LayOutPage(page);
    // Bands that lie on the page as they do in their document are painted in one go.
    std::vector<Placement> strips;
    for (const Placement& placed : m_pages.at(page)) {
        Placement* last = strips.empty() ? nullptr : &strips.back();
        // A band from 40 placed at 100 and the next from 70 placed at 130 both have the offset 60,
        // so one strip covers them.
        if (last && last->What->On == placed.What->On &&
            std::abs((placed.Top - placed.From) - (last->Top - last->From)) < 0.01)
            last->To = placed.To;
        else
            strips.push_back(placed);
    }
    for (const Placement& strip : strips)
        PaintStrip(painter, strip);
    PaintFooter(painter, page);
}

void Report::PaintStrip(QPainter& painter, const Placement& strip) const
{
    const QRectF area(0, strip.From, m_body.width(), strip.To - strip.From);
    painter.save();
    painter.translate(m_body.left(), strip.Top - strip.From);
    painter.setClipRect(area.adjusted(-m_body.left(), -RuleOverhang, m_body.left(), RuleOverhang), Qt::IntersectClip);
    // Drawn in, so that the neighbouring rows do not get into a PDF file as hidden text.
    strip.What->Paint(painter, area.adjusted(0, 2 * RuleOverhang, 0, -2 * RuleOverhang));
    painter.restore();
}

void Report::PaintFooter(QPainter& painter, int page) const
{
    QFont font("Arial");
    font.setPixelSize(FooterFontSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRectF area(m_body.bottomLeft(), QSizeF(m_body.width(), FooterHeight));

    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetricsF(font).elidedText(m_footer, Qt::ElideRight, area.width() - DotsPerInch));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, PageNumber(page));
    painter.restore();
}

QString Report::PageNumber(int page) const
{
    if (!IsLaidOut())
        return QString("Page %1").arg(page + 1);
    return QString("Page %1 of %2").arg(page + 1).arg(LaidOutPageCount());
}

QString Report::PageText(int page) const
{
    LayOutWhole();
    QStringList text;
    // Column headings repeated by StartPage begin at their band's own top, so they are read on
    // each page that shows them.
    for (const Placement& placed : m_pages.at(page)) {
        // A band that runs over several pages is read on its first.
        if (placed.From > placed.What->Top)
            continue;
        for (const Line& line : placed.What->Lines()) {
            QStringList cells;
            for (const Cell& cell : line.Cells)
                cells << cell.Text;
            cells.removeAll(QString());
            text << cells.join(" | ");
        }
    }
    text << m_footer << PageNumber(page);
    text.removeAll(QString());
    return text.join('\n') + '\n';
}

QString Report::Text() const
{
    QStringList pages;
    for (int page = 0; page < PageCount(); ++page)
        pages << PageText(page);
    return pages.join('\f');
}

std::vector<Line> Report::Lines() const
{
    LayOutWhole();
    std::vector<Line> lines;
    for (const Band& band : m_galley->Bands())
        std::ranges::move(band.Lines(), std::back_inserter(lines));
    return lines;
}

} // namespace printing
