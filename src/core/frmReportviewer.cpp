/*
 * Shows a report that may still be in the middle of its layout. The constructor lays out page 0
 * and gives the report to the page view; LayOutRest() then does one step per turn of the event
 * loop and calls ShowLaidOutPages() after it, so the page limit grows while the user reads. The
 * view's PageChanged signal drives ShowPageNumber(), and the number box and the two paging buttons
 * call GoTo() in return. Printing and export work on the same m_report.
 */
#include "core/frmReportviewer.h"

#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmReportviewer.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace core {
namespace {

using printing::FileFormat;
using printing::PageView;

constexpr int GroupTreeWidth = 240;

// Runs before the print dialog opens, so the dialog starts with the report's paper and a choice
// made there is not overwritten.
void LoadPaper(QPrinter& printer, const printing::Report& report)
{
    printer.setPageSize(report.Paper().pageSize());
    printer.setPageOrientation(report.Paper().orientation());
}

// A folder that is not there would come up as the file's name.
QString ExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The keys that move through the report.
bool IsPagingKey(const QKeyEvent& event)
{
    static constexpr Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Home, Qt::Key_End};
    // Ctrl may be held, and the keypad flag is ignored because Qt can set it for arrow keys too.
    // So Ctrl+End passes, while Shift+Down does not.
    return std::ranges::find(keys, event.key()) != std::end(keys) &&
           (event.modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

} // namespace

frmReportviewer::frmReportviewer(QWidget* parent, printing::Report report)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmReportviewer>()), m_report(std::move(report))
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    m_ui->treGroups->hide();
    m_ui->imgPrint->setIcon(ui::Icon("printer"));
    m_ui->imgExcel->setIcon(ui::Icon("spreadsheet"));
    m_ui->imgRTF->setIcon(ui::Icon("richtext"));
    m_report.LayOutPage(0);
    m_ui->vewPages->SetReport(m_report);
    SetUpPaging();
    SetUpZoom();
    if (!m_report.IsLaidOut())
        QTimer::singleShot(0, this, [this] { LayOutRest(); });

    ui::OnClick(m_ui->cmdPrint, [this] { PrintOnChosenPrinter(); });
    ui::OnClick(m_ui->imgPrint, [this] { PrintOnChosenPrinter(); });
    ui::OnClick(m_ui->cmdPdf, [this] { Export(FileFormat::Pdf, "PDF Document (*.pdf)", "pdf"); });
    ui::OnClick(m_ui->imgExcel, [this] { Export(FileFormat::Spreadsheet, "Microsof Excel (*.xls)", "xls"); });
    ui::OnClick(m_ui->imgRTF, [this] { Export(FileFormat::RichText, "Rich Text Format (*.rtf)", "rtf"); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    connect(m_ui->cmdMore, &QPushButton::toggled, m_ui->fraMore, &QWidget::setVisible);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, m_ui->cmdPrint, &QPushButton::click);
    PagesTakePagingKeys();
    m_ui->vewPages->setFocus();
}

frmReportviewer::~frmReportviewer() = default;

void frmReportviewer::ShowGroupTree()
{
    m_wantsGroupTree = true;
    if (m_report.IsLaidOut())
        BuildGroupTree();
}

void frmReportviewer::LayOutRest()
{
    // When Guard() returns false no further step is queued, and the pages laid out so far stay in
    // use. The zero timer lets keys and clicks be handled between two steps, and its call is
    // dropped if the window is destroyed first.
    const bool hasMore = ui::Guard(this, [this] { m_report.LayOutMore(); }) && !m_report.IsLaidOut();
    ShowLaidOutPages();
    if (hasMore)
        return QTimer::singleShot(0, this, [this] { LayOutRest(); });
    m_ui->vewPages->viewport()->update(); // the footers now count the pages
    if (m_wantsGroupTree)
        BuildGroupTree();
}

void frmReportviewer::ShowLaidOutPages()
{
    const int pages = m_report.LaidOutPageCount();
    // The maximum is raised before the number is shown, since a spin box cuts a value down to its
    // maximum. With 12 pages done the label reads "of 12..." while steps remain, then "of 12".
    m_ui->txtPage->setMaximum(pages);
    m_ui->lblPageCount->setText(m_report.IsLaidOut() ? QString("of %1").arg(pages) : QString("of %1...").arg(pages));
    m_ui->vewPages->Extend();
    ShowPageNumber(m_ui->vewPages->CurrentPage());
}

void frmReportviewer::BuildGroupTree()
{
    // A report without groups, or one that found no rows, would show an empty panel.
    if (m_report.Bookmarks().empty() || m_ui->treGroups->topLevelItemCount() > 0)
        return;
    QTreeWidget* tree = m_ui->treGroups;
    // The path from the root to the item added last. For depths 1, 2, 2, 1 the list is cut to 1,
    // 2, 2 and 1 entries, so the second and third items both go under the first, and the fourth
    // under the root. The clamp keeps the root in the list, and puts a heading that skips a level
    // under the deepest item there is.
    QList<QTreeWidgetItem*> ancestors{tree->invisibleRootItem()};
    int index = 0;
    for (const printing::Bookmark& bookmark : m_report.Bookmarks()) {
        ancestors.resize(std::clamp<qsizetype>(bookmark.Heading.Depth, 1, ancestors.size()));
        ancestors << new QTreeWidgetItem(ancestors.last(), {bookmark.Heading.Label});
        ancestors.last()->setData(0, Qt::UserRole, index++);
    }

    const auto jump = [this, tree] {
        if (const QTreeWidgetItem* item = tree->currentItem()) {
            const printing::Bookmark& bookmark = m_report.Bookmarks().at(item->data(0, Qt::UserRole).toInt());
            m_ui->vewPages->GoTo(bookmark.Page, bookmark.Top);
        }
    };
    const auto isNested = [](const printing::Bookmark& bookmark) { return bookmark.Heading.Depth > 1; };
    tree->setRootIsDecorated(std::ranges::any_of(m_report.Bookmarks(), isNested));
    // Both signals are needed: the arrow keys change the current item without a click, and a click
    // on the item that is already current does not change it.
    ui::Connect(tree, &QTreeWidget::currentItemChanged, this, jump);
    ui::Connect(tree, &QTreeWidget::itemClicked, this, jump);
    tree->show();
    m_ui->splBody->setStretchFactor(1, 1);
    m_ui->splBody->setSizes({GroupTreeWidth, width() - GroupTreeWidth});
}

void frmReportviewer::DirectPrint()
{
    // This may be called before exec(), because the timer fires only once an event loop runs.
    QTimer::singleShot(0, this, [this] { ui::Guard(this, [this] { PrintOnDefaultPrinter(); }); });
}

void frmReportviewer::SetUpPaging()
{
    PageView* view = m_ui->vewPages;
    // The limit and the number are set before the signals are connected, so filling the box moves
    // no page.
    ShowLaidOutPages();
    ShowPageNumber(0);

    connect(view, &PageView::PageChanged, this, &frmReportviewer::ShowPageNumber);
    // The box counts from 1 and the view from 0: typing 3 calls GoTo(2).
    connect(m_ui->txtPage, &QSpinBox::valueChanged, view, [view](int number) { view->GoTo(number - 1); });
    ui::OnClick(m_ui->cmdPrevious, [view] { view->GoTo(view->CurrentPage() - 1); });
    ui::OnClick(m_ui->cmdNext, [view] { view->GoTo(view->CurrentPage() + 1); });
}

// A button has no use for the keys that move through the report, and would only move the focus on with the arrows:
// the keys go to the pages, which then keep the focus. The page number, the zoom and the group tree keep theirs.
void frmReportviewer::PagesTakePagingKeys()
{
    PageView* view = m_ui->vewPages;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        ui::OnEvent(button, QEvent::KeyPress, [view](QEvent* event) {
            if (!IsPagingKey(*static_cast<QKeyEvent*>(event)))
                return false;
            view->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(view, event);
            return true;
        });
    }
}

void frmReportviewer::SetUpZoom()
{
    QComboBox* zoom = m_ui->cmbZoom;
    // The item data is either one of the view's two fitting modes or a plain percentage, so "75%"
    // passes 75 to SetZoom(). The items are added before the signal is connected, so filling the
    // box does not call SetZoom().
    zoom->addItem("Page Width", PageView::PageWidth);
    zoom->addItem("Whole Page", PageView::WholePage);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(QString("%1%").arg(percent), percent);
    ui::Connect(zoom, &QComboBox::currentIndexChanged, this,
                [this, zoom] { m_ui->vewPages->SetZoom(zoom->currentData().toInt()); });
}

void frmReportviewer::ShowPageNumber(int page)
{
    // Without the blocker, setValue() would emit valueChanged and send the view to a page it has
    // just reported. Of 5 pages, page 0 shows as 1 with Previous disabled; page 4 shows as 5 with
    // Next disabled, since 5 < 5 is false.
    const QSignalBlocker onlyShown(m_ui->txtPage);
    m_ui->txtPage->setValue(page + 1);
    m_ui->cmdPrevious->setEnabled(page > 0);
    m_ui->cmdNext->setEnabled(page + 1 < m_report.LaidOutPageCount());
}

void frmReportviewer::PrintOnDefaultPrinter()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return ui::Show(this, base::Exclamation("The report was not printed: this computer has no default printer."));
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    LoadPaper(printer, m_report);
    const ui::WaitCursor wait;
    printing::Print(m_report, printer);
}

void frmReportviewer::PrintOnChosenPrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    LoadPaper(printer, m_report);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("dlgPrint");
    dialog.setMinMax(1, m_report.PageCount());
    if (dialog.exec() != Accepted)
        return;
    const ui::WaitCursor wait;
    printing::Print(m_report, printer);
}

void frmReportviewer::Export(FileFormat format, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(this, "Export Report", ExportFolder(), filter);
    dialog.setObjectName("dlgSave");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension: "ledger" becomes "ledger.pdf" in a PDF export.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != Accepted)
        return;
    const ui::WaitCursor wait;
    printing::Export(m_report, format, dialog.selectedFiles().value(0));
}

} // namespace core
