/*
 * Paints a report's pages onto a printer or into a PDF through the same routine, and writes
 * exports to disk. Spreadsheet and rich text content comes from their own makers as finished
 * bytes, so all three formats share one way of saving.
 */
#include "printing/Output.h"

#include "base/Error.h"
#include "printing/RichText.h"
#include "printing/Spreadsheet.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace printing {
namespace {

// Report pages count from 0 and print ranges from 1: the range 2-3 gives pages 1 and 2. An empty
// range means the whole report, and numbers past its end are ignored.
std::vector<int> PagesIn(const QPageRanges& ranges, const Report& report)
{
    std::vector<int> pages;
    for (int page = 0; page < report.PageCount(); ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1))
            pages.push_back(page);
    }
    return pages;
}

bool PaintPages(const Report& report, const std::vector<int>& pages, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF paper = report.PaperSize();
    // The resolution gives true size and is the upper limit, so larger paper does not enlarge a
    // page. If it asks for 6 but the width allows only 5.5, the page is drawn at 5.5.
    const double scale = std::min(
        {double(device.logicalDpiX()) / DotsPerInch, device.width() / paper.width(), device.height() / paper.height()});
    painter.scale(scale, scale);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Beginning to paint already opens the first page, so a new one is asked for only before
        // the later ones.
        if (i > 0 && !device.newPage())
            return false;
        report.Paint(painter, pages[i]);
    }
    return painter.end();
}

QByteArray Pdf(const Report& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(report.Title());
    // Without margins the writer's area is the whole sheet, which the scale in PaintPages is
    // measured against.
    writer.setPageLayout({report.Paper().pageSize(), report.Paper().orientation(), QMarginsF()});
    if (!PaintPages(report, PagesIn({}, report), writer))
        throw base::Error("The PDF file could not be made.");
    return buffer.data();
}

} // namespace

void Print(const Report& report, QPrinter& printer)
{
    const std::vector<int> chosen = PagesIn(printer.pageRanges(), report);
    if (chosen.empty())
        throw base::Error("The report has none of the pages that were asked for.");
    std::vector<int> pages;
    // A printer that cannot repeat a job gets the pages repeated instead: pages 0 and 1 in two
    // copies become 0, 1, 0, 1.
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy)
        pages.insert(pages.end(), chosen.begin(), chosen.end());

    printer.setDocName(report.Title());
    // Must come before painting, since it makes the device's size and origin those of the paper
    // rather than of its printable area.
    printer.setFullPage(true);
    if (!PaintPages(report, pages, printer) || printer.printerState() == QPrinter::Error)
        throw base::Error("The report could not be printed. Check the printer and try again.");
}

void Export(const Report& report, FileFormat format, const QString& path)
{
    // Made before the file is opened, so a failure here leaves an existing file as it was.
    const QByteArray content = format == FileFormat::Pdf           ? Pdf(report)
                               : format == FileFormat::Spreadsheet ? Spreadsheet(report)
                                                                   : RichText(report);
    // Writes to a temporary file that replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw base::Error(
            QString("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace printing
