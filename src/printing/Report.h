// A report in pages, ready to paint on the screen or on paper.
#pragma once

#include "printing/Fill.h"
#include "printing/Galley.h"

class QPainter;

namespace printing {

// Where a group begins. Pages count from 0.
struct Bookmark
{
    GroupHeading Heading;
    int Page = 0;
    double Top = 0; // in dots from the paper's edge
};

// It is laid out as far as it is asked for: painting a page lays out the pages up to it, and whatever needs the whole
// report (the page count, the groups, the text) lays out the rest first.
class Report
{
public:
    explicit Report(const Markup& markup, RowLayout rowLayout = RowLayout::TextRowsOwn);

    const QString& Title() const { return m_title; }
    const QString& Footer() const { return m_footer; }
    const QPageLayout& Paper() const { return m_paper; }
    QSizeF PaperSize() const { return m_paper.fullRectPixels(DotsPerInch).size(); }
    int PageCount() const;
    const std::vector<Bookmark>& Bookmarks() const;

    // For a viewer that shows the first pages while it lays out the rest.
    bool IsLaidOut() const;
    // The pages begun so far; the last may still grow.
    int LaidOutPageCount() const { return static_cast<int>(m_pages.size()); }
    // Lays out one piece more, and has the rest laid out ahead in other threads. False once the report is whole.
    bool LayOutMore() const;
    // Lays out until the page is complete, or the report whole.
    void LayOutPage(int page) const;

    // In dots, with the paper's corner at the painter's origin. "Page n of m" waits for the whole report: until then
    // the footer says "Page n".
    void Paint(QPainter& painter, int page) const;

    // A line for each paragraph or row, with " | " between the cells that hold something; the footer comes last.
    QString PageText(int page) const;
    // The pages' texts, with a form feed between them.
    QString Text() const;

    // The whole report without its page breaks.
    std::vector<Line> Lines() const;

    // Of the bands laid out so far (paragraphs, column headings and rows), how many our own code laid out.
    size_t BandCount() const { return m_galley->Bands().size(); }
    size_t TextRowBandCount() const { return m_galley->TextRowBands(); }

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

    void LayOutWhole() const;
    bool LayOutPiece() const;
    void PlaceLaidOutBands() const;
    bool KeepsWithNext(size_t band) const;
    double NextTop(const Band& band) const;
    void StartPage(const Band& first) const;
    void Place(const Band& band) const;
    void PaintStrip(QPainter& painter, const Placement& strip) const;
    void PaintFooter(QPainter& painter, int page) const;
    QString PageNumber(int page) const;

    QString m_title;
    QString m_footer;
    QPageLayout m_paper;
    QRectF m_body;
    // What is laid out so far, which the const methods extend as they need.
    std::unique_ptr<Galley> m_galley;
    mutable std::vector<Page> m_pages;
    mutable std::vector<Bookmark> m_bookmarks;
    mutable std::vector<std::vector<GroupHeading>> m_headings; // of each band
    mutable size_t m_placed = 0;                               // the bands on pages
};

} // namespace printing
