/*
 * Shows a report as a column of pages, painted as the background of a scene that holds no items.
 * The scene covers only the pages laid out so far; GoTo lays out more when asked for a later one
 * and lets the scene grow. Scrolling, zooming and jumping all end in SetCurrentPage, which
 * announces a change of page.
 */
#include "printing/PageView.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace printing {
namespace {

constexpr double Gutter = 12;

} // namespace

PageView::PageView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A bar that came and went would change the page's width, and so the need for the bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Keeps only a pointer, so the report must outlive its use here. The scene is sized first, because
// SetZoom scrolls within it.
void PageView::SetReport(const Report& report)
{
    m_report = &report;
    Extend();
    SetZoom(m_zoom);
    GoTo(0);
}

void PageView::Extend()
{
    const int last = m_report->LaidOutPageCount() - 1;
    setSceneRect(QRectF(QPointF(), PageRect(last).bottomRight() + QPointF(Gutter, Gutter)));
}

void PageView::SetZoom(int zoom)
{
    m_zoom = zoom;
    if (!m_report)
        return;
    const QSizeF page = m_report->PaperSize() + QSizeF(2 * Gutter, 2 * Gutter);
    const double toWidth = (viewport()->width() - 2) / page.width();
    const double toFit = std::min(toWidth, viewport()->height() / page.height());
    // Apart from the two fitting modes, zoom is a percentage: 150 gives a scale of 1.5.
    const double scale = zoom == PageWidth ? toWidth : zoom == WholePage ? toFit : zoom / 100.0;

    const int current = m_page;
    // The place is noted before the transform changes, as that can scroll the view and alter
    // m_page. With the view's top 100 below the page's top this is 112, and GoTo takes the gutter
    // of 12 off again.
    const double top = zoom == WholePage ? 0 : mapToScene(0, 0).y() - PageRect(current).top() + Gutter;
    setTransform(QTransform::fromScale(scale, scale));
    GoTo(current, top);
}

void PageView::GoTo(int page, double top)
{
    if (page >= m_report->LaidOutPageCount())
        m_report->LayOutPage(page);
    if (sceneRect().bottom() < PageRect(m_report->LaidOutPageCount() - 1).bottom())
        Extend();
    // Clamped only now, since laying out may have raised the count.
    page = std::clamp(page, 0, m_report->LaidOutPageCount() - 1);
    // The scroll bar counts in pixels of the view, hence the scene position times the vertical
    // scale.
    verticalScrollBar()->setValue(qRound((PageRect(page).top() + top - Gutter) * transform().m22()));
    // Scrolling picks the page at the middle of the view, which may be a later one when pages are
    // small; the page asked for prevails.
    SetCurrentPage(page);
}

void PageView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    painter->fillRect(exposed, palette().dark());
    if (!m_report)
        return;
    for (int page = PageAt(exposed.top()); page <= PageAt(exposed.bottom()); ++page) {
        painter->save();
        painter->fillRect(PageRect(page), Qt::white);
        painter->translate(PageRect(page).topLeft());
        m_report->Paint(*painter, page);
        painter->restore();
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The fitting modes depend on the size of the view, so the scale is worked out afresh.
    SetZoom(m_zoom);
}

void PageView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    if (m_report)
        SetCurrentPage(PageAt(mapToScene(viewport()->rect().center()).y()));
}

// Home and End, with Ctrl or without, go to the very top and the very foot of the report, where its total is.
void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        GoTo(0);
    } else if (event->key() == Qt::Key_End) {
        // GoTo extends the scene to the last page, and only then is the bar's maximum the foot of
        // the report.
        GoTo(m_report->PageCount() - 1);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
        QGraphicsView::keyPressEvent(event);
    }
}

QRectF PageView::PageRect(int page) const
{
    const QSizeF paper = m_report->PaperSize();
    return {QPointF(Gutter, Gutter + page * (paper.height() + Gutter)), paper};
}

// The inverse of PageRect, with the gutter above a page counted as part of it. For paper 1000
// high, page 2 begins at 2036 and any y from 2024 up to 3036 gives 2. Positions outside the column
// give the first or last laid-out page.
int PageView::PageAt(double y) const
{
    const int last = m_report->LaidOutPageCount() - 1;
    return std::clamp(static_cast<int>(y / (m_report->PaperSize().height() + Gutter)), 0, last);
}

void PageView::SetCurrentPage(int page)
{
    if (std::exchange(m_page, page) != page)
        emit PageChanged(page);
}

} // namespace printing
