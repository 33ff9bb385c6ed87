#include "printing/Galley.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QTimerEvent>

namespace printing {
namespace {

// QTextDocument slows down more than in proportion to a table's length, so a long report is many short documents.
constexpr int RowsPerDocument = 100;

using Piece = Galley::Piece;

// What a piece is cut by: the tables, the end of their column headings, their rows, and the cells that span rows.
const QRegularExpression& Landmarks()
{
    static const QRegularExpression landmarks(R"(<(/?table|/thead|tr)\b[^>]*>|<t[dh][^>]*\browspan\b)",
                                              QRegularExpression::CaseInsensitiveOption);
    return landmarks;
}

} // namespace

// Cuts between the rows of outermost tables, a piece when it is wanted: the first page of a long report need not wait
// for the whole to be cut. A table that is cut is opened again, with its column headings.
class Galley::Cutter
{
public:
    explicit Cutter(QString html) : m_html(std::move(html)), m_landmarks(Landmarks().globalMatch(m_html)) {}

    bool IsDone() const { return m_isDone; }

    Piece Next()
    {
        while (m_landmarks.hasNext()) {
            const QRegularExpressionMatch match = m_landmarks.next();
            const QString tag = match.captured(1).toLower();
            if (tag == "table" && ++m_depth == 1) {
                std::optional<Piece> piece;
                if (m_rows >= RowsPerDocument / 2)
                    piece = Cut(match.capturedStart(), false);
                m_tableStart = match.capturedStart();
                m_opening = match.captured();
                m_rowsInTable = 0;
                m_spansRows = false;
                if (piece)
                    return std::move(*piece);
            } else if (tag == "/table") {
                --m_depth;
            } else if (m_depth == 1 && tag == "/thead") {
                m_opening = m_html.mid(m_tableStart, match.capturedEnd() - m_tableStart);
                m_spansRows = false;
            } else if (m_depth == 1 && tag == "tr") {
                std::optional<Piece> piece;
                if (m_rows >= RowsPerDocument && m_rowsInTable > 0 && !m_spansRows)
                    piece = Cut(match.capturedStart(), true);
                ++m_rows;
                ++m_rowsInTable;
                if (piece)
                    return std::move(*piece);
            } else if (m_depth == 1 && tag.isEmpty()) {
                m_spansRows = true;
            }
        }
        m_isDone = true;
        Piece last{m_piece + m_html.mid(m_done), m_continuesTable};
        QString().swap(m_html);
        return last;
    }

private:
    Piece Cut(qsizetype position, bool insideTable)
    {
        Piece piece{m_piece + m_html.mid(m_done, position - m_done) + (insideTable ? "</table>" : ""),
                    m_continuesTable};
        m_piece = insideTable ? m_opening : QString();
        m_continuesTable = insideTable;
        m_done = position;
        m_rows = 0;
        return piece;
    }

    QString m_html;
    QRegularExpressionMatchIterator m_landmarks;
    bool m_isDone = false;
    QString m_piece; // what the next piece begins with
    bool m_continuesTable = false;
    QString m_opening;
    qsizetype m_done = 0;
    qsizetype m_tableStart = 0;
    int m_depth = 0;
    int m_rows = 0;
    int m_rowsInTable = 0;
    bool m_spansRows = false;
};

namespace {

// A run of rows of text alone, of one look, in an outermost table whose columns have their widths.
struct Run
{
    int Table = 0;    // of the outermost tables of the piece
    int FirstRow = 0; // in the document's table
    std::vector<TextRow> Rows;
    qsizetype ThirdRow = 0; // where the rows that the document does not get begin and end
    qsizetype End = 0;
    bool EndsTable = false;
    bool IsFollowedByRowOrEnd = false; // and not by a body, foot or anything else that the document might make a row
};

// Leaves the first two rows of each run of three or more in the HTML, for the document to lay out and so to show how
// the rest are laid out; the rest are ours.
std::vector<Run> TakeRuns(QString& html)
{
    std::vector<Run> runs;
    std::vector<Run> inTable;
    int depth = 0;
    int tables = 0;
    int row = 0; // of the table, in the document
    bool isInBody = false;
    bool spansRows = false;
    qsizetype readTo = 0;
    Run* current = nullptr;
    const auto endTable = [&] {
        int taken = 0;
        for (Run& run : inTable) {
            if (run.Rows.size() < 3 || spansRows || !run.IsFollowedByRowOrEnd)
                continue;
            run.FirstRow -= taken;
            taken += int(run.Rows.size()) - 2;
            runs.push_back(std::move(run));
        }
        inTable.clear();
        current = nullptr;
    };
    for (const QRegularExpressionMatch& match : Landmarks().globalMatch(html)) {
        if (match.capturedStart() < readTo)
            continue;
        const QString tag = match.captured(1).toLower();
        if (tag == "table" && ++depth == 1) {
            ++tables;
            row = 0;
            isInBody = spansRows = false;
        } else if (tag == "/table" && --depth == 0) {
            endTable();
        } else if (depth == 1 && tag == "/thead") {
            isInBody = true;
        } else if (depth == 1 && tag == "tr") {
            qsizetype end = 0;
            std::optional<TextRow> read = isInBody ? ReadTextRow(html, match.capturedStart(), end) : std::nullopt;
            const bool continues =
                current && read && read->Shape == current->Rows.back().Shape &&
                QStringView(html).sliced(current->End, match.capturedStart() - current->End).trimmed().isEmpty();
            if (!read) {
                current = nullptr;
            } else if (continues) {
                if (current->Rows.size() == 2)
                    current->ThirdRow = match.capturedStart();
                current->Rows.push_back(std::move(*read));
            } else {
                current = &inTable.emplace_back(Run{.Table = tables - 1, .FirstRow = row});
                current->Rows.push_back(std::move(*read));
            }
            if (current) {
                current->End = readTo = end;
                const QStringView after = QStringView(html).sliced(end).trimmed();
                current->EndsTable = after.startsWith(QLatin1StringView("</table"), Qt::CaseInsensitive);
                current->IsFollowedByRowOrEnd =
                    current->EndsTable || after.startsWith(QLatin1StringView("<tr"), Qt::CaseInsensitive);
            }
            ++row;
        } else if (depth == 1 && tag.isEmpty()) {
            spansRows = true;
        }
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        html.remove(run->ThirdRow, run->End - run->ThirdRow);
    return runs;
}

// The rules that may apply to some element of the HTML. A rule for a class that the HTML never names matches nothing,
// yet a document would try it on each of its elements.
QString RulesThatMayMatch(const QString& style, const QString& html)
{
    static const QRegularExpression comment(R"(/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression className(R"(\.([-_a-zA-Z0-9]+))");
    static const QRegularExpression unusual(R"([@\\"'\[])");
    const QString plain = QString(style).remove(comment);
    if (plain.count('{') != plain.count('}'))
        return style;
    const QStringList rules = plain.split('}');
    // A class is looked for in any case, and by the plain letters that begin its name: were those missing, so is it.
    const QString foldedHtml = html.toCaseFolded();
    QHash<QString, bool> named;
    const auto isNamed = [&](const QString& name) {
        auto known = named.find(name);
        if (known == named.end())
            known = named.insert(name, foldedHtml.contains(name.toCaseFolded()));
        return *known;
    };
    QString kept;
    for (const QString& rule : rules) {
        const qsizetype opening = rule.indexOf('{');
        // Only plain rules are weeded: anything else stays as it is.
        if (opening < 0 || rule.indexOf('{', opening + 1) >= 0 || rule.left(opening).contains(unusual)) {
            kept += rule + (&rule == &rules.back() ? "" : "}");
            continue;
        }
        QStringList selectors;
        for (const QString& selector : rule.left(opening).split(',')) {
            bool mayMatch = true;
            for (const QRegularExpressionMatch& match : className.globalMatch(selector))
                mayMatch = mayMatch && isNamed(match.captured(1));
            if (mayMatch)
                selectors << selector;
        }
        if (!selectors.isEmpty())
            kept += selectors.join(',') + rule.mid(opening) + '}';
    }
    return kept;
}

QRectF BlockRect(const QTextBlock& block)
{
    return block.document()->documentLayout()->blockBoundingRect(block);
}

} // namespace

// A piece's document, and the bands of it that are not our own rows.
class DocumentSurface final : public Surface
{
public:
    explicit DocumentSurface(std::unique_ptr<QTextDocument> document) : m_document(std::move(document)) {}

    QTextDocument& Document() const { return *m_document; }

    void Paint(QPainter& painter, const QRectF& clip) const override
    {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = clip;
        m_document->documentLayout()->draw(&painter, context);
    }

    std::vector<QRectF> LineRects(const Band& band) const override
    {
        std::vector<QRectF> lines;
        for (const QTextBlock& block : band.Blocks()) {
            const QPointF origin = BlockRect(block).topLeft();
            for (int line = 0; line < block.layout()->lineCount(); ++line)
                lines.push_back(block.layout()->lineAt(line).rect().translated(origin));
        }
        return lines;
    }

    std::vector<Line> Lines(const Band& band) const override { return ReadDocumentBand(band); }

private:
    std::unique_ptr<QTextDocument> m_document;
};

namespace {

// Whether the cell at this place begins there, rather than spanning it from a row above or a column to the left.
// Cells are compared rather than asked for their row and span, which a long table answers slowly.
bool BeginsAt(const QTextTable& table, const QTextTableCell& cell, int row, int column)
{
    return (row == 0 || cell != table.cellAt(row - 1, column)) &&
           (column == 0 || cell != table.cellAt(row, column - 1));
}

QRectF RowRect(const QTextTable& table, int row)
{
    QRectF rect;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (BeginsAt(table, cell, row, column))
            rect |= CellRect(table, cell);
    }
    return rect;
}

// Rows that share a cell stay together, and so do the column headings.
int EndOfBand(const QTextTable& table, int headingRows, int firstRow)
{
    int end = std::max(firstRow + 1, headingRows);
    for (int row = firstRow; row < end && row + 1 < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            if (table.cellAt(row, column) == table.cellAt(row + 1, column)) {
                end = std::max(end, row + 2);
                break;
            }
        }
    }
    return std::min(end, table.rows());
}

// Marks the column headings of a table that an earlier piece began.
constexpr size_t Inherited = SIZE_MAX;

void Add(std::vector<Band>& bands, Band band)
{
    band.GapAbove = band.Top - (bands.empty() ? 0 : bands.back().Bottom);
    bands.push_back(band);
}

void AddParagraph(std::vector<Band>& bands, const DocumentSurface& surface, const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    const bool isRule = format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    if (block.text().isEmpty() && !isRule)
        return;
    const QRectF rect = BlockRect(block);
    Add(bands, {.On = &surface,
                .First = block,
                .Last = block,
                .Top = rect.top(),
                .Bottom = rect.bottom(),
                .StartsPage = format.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore),
                .KeepsWithNext = format.headingLevel() > 0});
}

void AddTable(std::vector<Band>& bands, const DocumentSurface& surface, QTextTable* table, bool continued)
{
    const QTextTableFormat format = table->format();
    std::optional<size_t> headings = continued ? std::optional(Inherited) : std::nullopt;
    bool isFirst = true;
    for (int row = continued ? format.headerRowCount() : 0; row < table->rows(); isFirst = false) {
        Band band{
            .On = &surface, .Table = table, .FirstRow = row, .EndRow = EndOfBand(*table, format.headerRowCount(), row)};
        QRectF rect;
        int end = 0;
        for (; row < band.EndRow; ++row) {
            rect |= RowRect(*table, row);
            for (int column = 0; column < table->columns(); ++column)
                end = std::max(end, table->cellAt(row, column).lastPosition());
        }
        band.First = table->document()->findBlock(table->cellAt(band.FirstRow, 0).firstPosition());
        band.Last = table->document()->findBlock(end);
        band.Top = rect.top();
        band.Bottom = rect.bottom();
        band.ColumnHeadings = headings;
        band.StartsPage =
            band.FirstRow == 0 && !continued && format.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore);
        if (band.FirstRow < format.headerRowCount()) {
            band.KeepsWithNext = true;
            headings = bands.size();
        }
        // Two rows meet in the middle of the rule between them.
        if (!isFirst)
            band.Top = bands.back().Bottom = (bands.back().Bottom + band.Top) / 2;
        Add(bands, band);
        if (isFirst && continued)
            bands.back().GapAbove = 0;
    }
}

// The column headings that the bands name are counted within the document.
std::vector<Band> BandsOf(const DocumentSurface& surface, bool continuesTable)
{
    std::vector<Band> bands;
    for (auto item = surface.Document().rootFrame()->begin(); !item.atEnd(); ++item) {
        if (auto* table = qobject_cast<QTextTable*>(item.currentFrame()))
            AddTable(bands, surface, table, std::exchange(continuesTable, false));
        else if (item.currentBlock().isValid())
            AddParagraph(bands, surface, item.currentBlock());
    }
    return bands;
}

} // namespace

QRectF CellRect(const QTextTable& table, const QTextTableCell& cell)
{
    QRectF content;
    for (auto item = cell.begin(); !item.atEnd(); ++item) {
        if (const auto* inner = qobject_cast<QTextTable*>(item.currentFrame())) {
            const QTextTableFormat format = inner->format();
            content |= (RowRect(*inner, 0) | RowRect(*inner, inner->rows() - 1))
                           .adjusted(0, -format.topMargin(), 0, format.bottomMargin());
        } else if (item.currentBlock().isValid()) {
            content |= BlockRect(item.currentBlock());
        }
    }
    const QTextCharFormat format = cell.format();
    const auto padding = [&](QTextFormat::Property side) {
        return format.hasProperty(side) ? format.doubleProperty(side) : table.format().cellPadding();
    };
    return content + QMarginsF(padding(QTextFormat::TableCellLeftPadding), padding(QTextFormat::TableCellTopPadding),
                               padding(QTextFormat::TableCellRightPadding),
                               padding(QTextFormat::TableCellBottomPadding));
}

Galley::Galley(const QString& html, const QString& style, double width, RowLayout rowLayout)
    : m_device(1, 1, QImage::Format_Mono), m_width(width), m_rowLayout(rowLayout)
{
    constexpr double InchesPerMetre = 39.37;
    m_device.setDotsPerMeterX(qRound(DotsPerInch * InchesPerMetre));
    m_device.setDotsPerMeterY(m_device.dotsPerMeterX());

    // A template's own style must reach all of the documents.
    static const QRegularExpression styleElement("<style>(.*?)</style>",
                                                 QRegularExpression::DotMatchesEverythingOption);
    m_style = style;
    QString body = html;
    if (html.contains(QLatin1StringView("<style>"))) {
        for (const QRegularExpressionMatch& match : styleElement.globalMatch(html))
            m_style += match.captured(1);
        body.remove(styleElement);
    }
    m_cutter = std::make_unique<Cutter>(std::move(body));
    CutNext();
    // What a thread laid out goes on using the fonts of that thread, which go when the thread ends: so the threads
    // stay for as long as the report, however long it waits to be painted or printed.
    m_workers.setExpiryTimeout(-1);
}

void Galley::CutNext()
{
    m_pieces.push_back(m_cutter->Next());
    m_ahead.emplace_back();
}

bool Galley::IsWhole() const
{
    return m_next == m_pieces.size() && m_cutter->IsDone();
}

Galley::~Galley()
{
    m_stopping = true;
    m_workers.waitForDone();
}

void Galley::LayOutAhead()
{
    // The threads take the pieces by their number.
    while (!m_cutter->IsDone())
        CutNext();
    if (m_isLayingOutAhead || m_claimed + 1 >= m_pieces.size())
        return;
    m_isLayingOutAhead = true;
    // A thread for each core, while this one mostly waits for them; but not so many as to crowd a shared server.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    m_workers.setMaxThreadCount(threads);
    for (int thread = 0; thread < threads; ++thread)
        m_workers.start([this] { LayOutClaimed(); });
}

void Galley::LayOutClaimed()
{
    QThread* const home = QCoreApplication::instance()->thread();
    for (size_t piece = m_claimed++; piece < m_pieces.size() && !m_stopping; piece = m_claimed++) {
        LaidOutPiece laidOut = LayOut(m_pieces[piece]);
        // The layout keeps timers to go on with its work and to tell of its size. A timer does not move to another
        // thread until that thread's event loop runs, so the work is finished here and the telling done at once.
        QTextDocument& document = laidOut.Document->Document();
        QAbstractTextDocumentLayout* const layout = document.documentLayout();
        layout->documentSize();
        for (const QAbstractEventDispatcher::TimerInfo& timer :
             QAbstractEventDispatcher::instance()->registeredTimers(layout)) {
            QTimerEvent due(timer.timerId);
            QCoreApplication::sendEvent(layout, &due);
        }
        document.moveToThread(home);
        laidOut.IsByWorker = true;
        const std::scoped_lock lock(m_mutex);
        Keep(piece, std::move(laidOut));
    }
}

void Galley::Keep(size_t piece, LaidOutPiece laidOut)
{
    m_ahead[piece] = std::move(laidOut);
    ++m_laidOutCount;
    m_laidOut.notify_all();
}

Galley::LaidOutPiece Galley::Take(size_t piece)
{
    std::unique_lock lock(m_mutex);
    while (!m_ahead[piece].Document)
        HelpOrWait(lock, piece);
    // A worker's fonts serve what it laid out; while it goes on with other pieces, nothing of its may be painted. The
    // workers are not ended, though: their fonts go with them.
    if (m_ahead[piece].IsByWorker) {
        while (m_laidOutCount < m_pieces.size())
            HelpOrWait(lock, m_pieces.size() - 1);
    }
    return std::move(m_ahead[piece]);
}

void Galley::HelpOrWait(std::unique_lock<std::mutex>& lock, size_t last)
{
    size_t claimed = m_claimed;
    while (claimed <= last && !m_claimed.compare_exchange_weak(claimed, claimed + 1)) {
    }
    if (claimed <= last) {
        lock.unlock();
        LaidOutPiece laidOut = LayOut(m_pieces[claimed]);
        lock.lock();
        Keep(claimed, std::move(laidOut));
    } else {
        m_laidOut.wait(lock);
    }
}

bool Galley::LayOutNext()
{
    if (IsWhole())
        return false;
    if (m_next == m_pieces.size())
        CutNext();
    LaidOutPiece piece = Take(m_next);
    const std::optional<size_t> inherited = m_bands.empty() ? std::nullopt : m_bands.back().ColumnHeadings;
    const size_t first = m_bands.size();
    for (Band& band : piece.Bands) {
        if (band.ColumnHeadings)
            band.ColumnHeadings = *band.ColumnHeadings == Inherited ? inherited : *band.ColumnHeadings + first;
        m_bands.push_back(band);
    }
    m_textRowBands += piece.TextRowBands;
    m_documents.push_back(std::move(piece.Document));
    std::ranges::move(piece.Rows, std::back_inserter(m_textRows));
    // What it was made from is not needed again.
    QString().swap(m_pieces[m_next++].Html);
    return true;
}

Galley::LaidOutPiece Galley::LayOut(const Piece& piece)
{
    if (m_rowLayout == RowLayout::DocumentOnly)
        return LayOut(piece.Html, piece.ContinuesTable);
    QString html = piece.Html;
    std::vector<Run> runs = TakeRuns(html);
    if (runs.empty())
        return LayOut(piece.Html, piece.ContinuesTable);

    LaidOutPiece laidOut = LayOut(html, piece.ContinuesTable);
    std::vector<QTextTable*> tables;
    for (auto item = laidOut.Document->Document().rootFrame()->begin(); !item.atEnd(); ++item) {
        if (auto* table = qobject_cast<QTextTable*>(item.currentFrame()))
            tables.push_back(table);
    }
    std::vector<Band>& bands = laidOut.Bands;
    // From the last, so that the bands of those before stay where they are.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        QTextTable* const table = run->Table < int(tables.size()) ? tables[run->Table] : nullptr;
        const auto found = std::ranges::find_if(bands, [&](const Band& band) {
            return band.Table == table && band.FirstRow == run->FirstRow && band.EndRow == run->FirstRow + 1;
        });
        const size_t at = found - bands.begin();
        const size_t count = run->Rows.size();
        std::unique_ptr<TextRows> rows =
            table && at + 1 < bands.size() && bands[at + 1].Table == table && bands[at + 1].EndRow == run->FirstRow + 2
                ? TextRows::LayOut(*table, run->FirstRow, std::move(run->Rows), run->EndsTable, &m_device)
                : nullptr;
        // What our own code cannot lay out as the document would is left to the document, the whole piece.
        if (!rows)
            return LayOut(piece.Html, piece.ContinuesTable);

        // The rows meet in the middle of the rules between them, and the last reaches as far below its rule as the
        // second did in the document.
        std::vector<Band> ours(count, Band{.On = rows.get(), .ColumnHeadings = bands[at].ColumnHeadings});
        for (size_t row = 0; row < count; ++row) {
            ours[row].FirstRow = int(row);
            ours[row].EndRow = int(row) + 1;
            ours[row].Top = row == 0 ? bands[at].Top : (rows->Bottom(row - 1) + rows->Top(row)) / 2;
            ours[row].Bottom = row + 1 < count ? (rows->Bottom(row) + rows->Top(row + 1)) / 2
                                               : rows->Bottom(row) + bands[at + 1].Bottom - rows->Bottom(1);
        }
        ours.front().GapAbove = bands[at].GapAbove;
        ours.front().StartsPage = bands[at].StartsPage;
        for (Band& band : bands) {
            if (band.ColumnHeadings && *band.ColumnHeadings != Inherited && *band.ColumnHeadings > at)
                *band.ColumnHeadings += count - 2;
        }
        bands.erase(bands.begin() + ptrdiff_t(at), bands.begin() + ptrdiff_t(at) + 2);
        bands.insert(bands.begin() + ptrdiff_t(at), ours.begin(), ours.end());
        laidOut.Rows.push_back(std::move(rows));
        laidOut.TextRowBands += count;
    }
    return laidOut;
}

Galley::LaidOutPiece Galley::LayOut(const QString& html, bool continuesTable)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font("Arial", 9);
    font.setHintingPreference(QFont::PreferNoHinting);
    document->setLayoutEnabled(false);
    document->setDefaultFont(font);
    document->setUndoRedoEnabled(false);
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    document->setDefaultStyleSheet(RulesThatMayMatch(m_style, html));
    document->setHtml("<body>" +
                      QString(html).replace("<table", R"(<table width="100%" cellspacing="0")", Qt::CaseInsensitive) +
                      "</body>");
    document->setTextWidth(m_width);
    document->documentLayout()->setPaintDevice(&m_device);
    document->setLayoutEnabled(true);
    auto surface = std::make_unique<DocumentSurface>(std::move(document));
    std::vector<Band> bands = BandsOf(*surface, continuesTable);
    return {std::move(surface), {}, std::move(bands)};
}

} // namespace printing
