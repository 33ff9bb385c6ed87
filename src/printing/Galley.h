// A report laid out on paper of endless length, and cut into the bands that a page break may fall between.
#pragma once

#include "printing/Band.h"
#include "printing/TextRows.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace printing {

// Lengths are in these dots, whatever the screen or the printer.
inline constexpr int DotsPerInch = 96;

// Which rows our own code lays out: those of text alone, or none, so that a test can compare the two.
enum class RowLayout { TextRowsOwn, DocumentOnly };

class DocumentSurface;

// A long report is laid out a piece at a time, so that its first page can be shown before the rest is ready. Each
// piece is laid out on its own, by a document and by our own code for its rows of text, so that once the whole is
// wanted, threads of the machine lay out those ahead.
class Galley
{
public:
    Galley(const QString& html, const QString& style, double width, RowLayout rowLayout = RowLayout::TextRowsOwn);
    Q_DISABLE_COPY_MOVE(Galley)
    ~Galley();

    // They stay where they are while more are added.
    const std::deque<Band>& Bands() const { return m_bands; }

    // False when every piece is laid out already.
    bool LayOutNext();
    // Has the pieces after the next laid out ahead, in other threads.
    void LayOutAhead();
    bool IsWhole() const;
    // Of the bands so far, those that our own code laid out.
    size_t TextRowBands() const { return m_textRowBands; }

    // A piece of the report's HTML: a run of paragraphs and rows that are laid out together.
    struct Piece
    {
        QString Html;
        bool ContinuesTable = false;
    };

private:
    class Cutter;

    struct LaidOutPiece
    {
        std::unique_ptr<DocumentSurface> Document;
        std::vector<std::unique_ptr<TextRows>> Rows;
        std::vector<Band> Bands;
        size_t TextRowBands = 0;
        bool IsByWorker = false;
    };

    void CutNext();
    LaidOutPiece LayOut(const Piece& piece);
    LaidOutPiece LayOut(const QString& html, bool continuesTable);
    // A piece laid out, waiting for it when another thread is laying it out.
    LaidOutPiece Take(size_t piece);
    void LayOutClaimed();
    // With the lock held.
    void Keep(size_t piece, LaidOutPiece laidOut);
    // Lays out here the next piece that no thread has claimed, up to the last, or else waits for another thread's.
    void HelpOrWait(std::unique_lock<std::mutex>& lock, size_t last);

    QImage m_device;
    QString m_style;
    double m_width;
    RowLayout m_rowLayout;
    std::unique_ptr<Cutter> m_cutter;
    std::vector<Piece> m_pieces;
    size_t m_next = 0;
    std::vector<std::unique_ptr<DocumentSurface>> m_documents;
    std::vector<std::unique_ptr<TextRows>> m_textRows;
    std::deque<Band> m_bands;
    size_t m_textRowBands = 0;

    // The pieces are claimed in order, by this thread or by the workers; those laid out wait here until taken.
    std::atomic<size_t> m_claimed = 0;
    std::atomic<bool> m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_laidOut;
    std::vector<LaidOutPiece> m_ahead;
    bool m_isLayingOutAhead = false;
    size_t m_laidOutCount = 0; // of the pieces laid out, by any thread
    QThreadPool m_workers;
};

// Where a cell's content lies in its document, with its padding.
QRectF CellRect(const QTextTable& table, const QTextTableCell& cell);

} // namespace printing
