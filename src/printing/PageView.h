// Shows a report's pages one below the other, painting only those in sight.
#pragma once

#include "printing/Report.h"

#include <QGraphicsView>

namespace printing {

class PageView : public QGraphicsView
{
    Q_OBJECT

public:
    // A zoom is a percentage, or one of these.
    static constexpr int PageWidth = 1;
    static constexpr int WholePage = 2;

    explicit PageView(QWidget* parent = nullptr);

    // The report must outlive the view's last painting. It may be laid out only in part: Extend makes room for the
    // pages laid out since, and the view is to be repainted once their footers have the page count.
    void SetReport(const Report& report);
    void Extend();
    void SetZoom(int zoom);

    int CurrentPage() const { return m_page; }
    // Brings a place on the page, in dots from its upper edge, to the top of the view.
    void GoTo(int page, double top = 0);

signals:
    void PageChanged(int page);

protected:
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF PageRect(int page) const;
    int PageAt(double y) const;
    void SetCurrentPage(int page);

    const Report* m_report = nullptr;
    int m_zoom = PageWidth;
    int m_page = 0;
};

} // namespace printing
