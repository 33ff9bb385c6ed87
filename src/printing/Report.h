// A report in pages, ready to paint on the screen or on paper.
#pragma once

#include "printing/Fill.h"
#include "printing/Lines.h"

class QPainter;

namespace printing {

// Where a group begins. Pages count from 0.
struct Bookmark
{
    GroupHeading Heading;
    int Page = 0;
    double Top = 0; // in dots from the paper's edge
};

class Report
{
public:
    explicit Report(const Markup& markup);

    const QString& Title() const { return m_title; }
    const QString& Footer() const { return m_footer; }
    const QPageLayout& Paper() const { return m_paper; }
    QSizeF PaperSize() const { return m_paper.fullRectPixels(DotsPerInch).size(); }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const std::vector<Bookmark>& Bookmarks() const { return m_bookmarks; }

    // In dots, with the paper's corner at the painter's origin.
    void Paint(QPainter& painter, int page) const;

    // A line for each paragraph or row, with " | " between the cells that hold something; the footer comes last.
    QString PageText(int page) const;
    // The pages' texts, with a form feed between them.
    QString Text() const;

    // The whole report without its page breaks.
    std::vector<Line> Lines() const;

private:
    // A band on a page; or a slice of one that is taller than a page.
    struct Placement
    {
        const Band* What;
        double From;
        double To;
        double Top; // on the paper
    };
    using Page = std::vector<Placement>;

    void Paginate();
    double NextTop(const Band& band) const;
    void StartPage(const Band& first);
    void Place(const Band& band);
    void PaintStrip(QPainter& painter, const Placement& strip) const;
    void PaintFooter(QPainter& painter, int page) const;
    QString PageNumber(int page) const;

    QString m_title;
    QString m_footer;
    QPageLayout m_paper;
    QRectF m_body;
    std::unique_ptr<Galley> m_galley;
    std::vector<Page> m_pages;
    std::vector<Bookmark> m_bookmarks;
};

} // namespace printing
