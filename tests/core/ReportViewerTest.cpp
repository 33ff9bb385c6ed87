/*
 * Drives the report preview window as a user would, by buttons, keys, zoom list, group tree and
 * dialogs, and checks what it shows. The fixture holds one three-page viewer and a folder for
 * exports; the tests on long or groupless reports build a viewer of their own. An expected dialog
 * or message is registered before the click or call that raises it. A long report is laid out
 * while events run, so its test waits before it reads the page count.
 */
#include "core/frmReportviewer.h"
#include "support/WindowTest.h"

#include <QGraphicsView>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace core {
namespace {

using test::Driver;

// Three pages, each with one group.
printing::Report ThreePages()
{
    QString html;
    for (const QString name : {"FIRST", "SECOND", "THIRD"})
        html += QString(R"(<p style="page-break-before: always"><span title="group 1">%1</span></p>)").arg(name);
    return printing::Report({.Page = {QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}}, .Html = html});
}

// Members are built in the order they are declared and the constructor's body runs after them, so
// m_realHome is read before HOME is replaced. On the way out the destructor's body puts HOME back
// before m_home deletes its folder.
class ReportViewerTest : public test::WindowTest
{
protected:
    // The save dialog starts in the user's documents or home folder, which a build machine may not have: the test
    // gives the user a home folder of its own.
    ReportViewerTest() { qputenv("HOME", QFile::encodeName(m_home.path())); }
    ~ReportViewerTest() override
    {
        // An unset HOME and an empty one differ: the optional is empty only when the variable was
        // not set, and then it is removed again.
        if (m_realHome)
            qputenv("HOME", *m_realHome);
        else
            qunsetenv("HOME");
    }

    // Call this before the click that opens the dialog. The path is captured by value since the
    // handler runs after this method has returned. The empty name field shows that the viewer
    // suggests no file name.
    void ExpectSaveAs(const QString& path)
    {
        ExpectDialog("dlgSave", [path](Driver& dialog) {
            EXPECT_EQ(dialog.Text("fileNameEdit"), "");
            dialog.Paste("fileNameEdit", path);
            dialog.Press(Qt::Key_Return);
        });
    }

    const std::optional<QByteArray> m_realHome =
        qEnvironmentVariableIsSet("HOME") ? std::optional(qgetenv("HOME")) : std::nullopt;
    QTemporaryDir m_home;
    frmReportviewer m_viewer{nullptr, ThreePages()};
    QTemporaryDir m_folder;
};

TEST_F(ReportViewerTest, PagesByButtonKeyNumberAndGroupTree)
{
    m_viewer.ShowGroupTree();
    Driver viewer(m_viewer);
    const auto page = [&] { return viewer.Find<QSpinBox>("txtPage").value(); };
    const QScrollBar& scrollBar = *viewer.Find<QGraphicsView>("vewPages").verticalScrollBar();
    EXPECT_EQ(viewer.Text("lblPageCount"), "of 3");

    viewer.Press(Qt::Key_End);
    EXPECT_EQ(page(), 3);
    viewer.Click("cmdPrevious");
    EXPECT_EQ(page(), 2);
    viewer.Choose("cmbZoom", "200%");
    EXPECT_EQ(page(), 2);
    viewer.Find<QSpinBox>("txtPage").setValue(1);
    EXPECT_EQ(scrollBar.value(), 0);
    viewer.ClickRow("treGroups", "THIRD");
    EXPECT_EQ(page(), 3);
    // The last of three equal pages begins about two thirds of the way down, so a view that really
    // went there has passed the middle of the scroll range.
    EXPECT_GT(scrollBar.value(), scrollBar.maximum() / 2);
}

// As in any viewer, the keys move through the report from wherever the focus is, but for the controls that use them
// themselves, and End shows the last page's foot, where a report's total is.
TEST_F(ReportViewerTest, PageKeysMoveThePageWhereverTheFocusIs)
{
    Driver viewer(m_viewer);
    const QScrollBar& scrollBar = *viewer.Find<QGraphicsView>("vewPages").verticalScrollBar();
    viewer.Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(scrollBar.value(), scrollBar.maximum());
    EXPECT_EQ(viewer.Find<QSpinBox>("txtPage").value(), 3);
    viewer.Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(scrollBar.value(), 0);

    // Starts from the second page so that there is room to scroll both ways; at the very top a key
    // for up could not move the view.
    viewer.Click("cmdNext");
    const struct
    {
        Qt::Key Key;
        int Moves; // down or up
    } keys[] = {{Qt::Key_PageDown, 1}, {Qt::Key_Down, 1}, {Qt::Key_Up, -1},
                {Qt::Key_PageUp, -1},  {Qt::Key_End, 1},  {Qt::Key_Home, -1}};
    for (const auto& [key, moves] : keys) {
        // The focus goes back to a button in each round, because the key before has moved it to
        // the pages.
        viewer.FocusOn("cmdPdf");
        const int before = scrollBar.value();
        viewer.Press(key);
        // Reduces the movement to its sign: 1 for down, -1 for up, 0 for none. No row expects 0,
        // so a key that does nothing fails.
        EXPECT_EQ(scrollBar.value() > before ? 1 : scrollBar.value() < before ? -1 : 0, moves) << int(key);
        EXPECT_EQ(viewer.Focus(), "vewPages");
    }
    EXPECT_EQ(scrollBar.value(), 0);

    viewer.FocusOn("cmbZoom");
    viewer.Press(Qt::Key_Down);
    EXPECT_EQ(viewer.Text("cmbZoom"), "Whole Page");
}

// As every window does, wherever the focus is in it.
TEST_F(ReportViewerTest, EscClosesIt)
{
    m_viewer.ShowGroupTree();
    for (const char* focus : {"vewPages", "treGroups", "txtPage", "cmbZoom", "cmdMore", "cmdPdf"}) {
        Driver viewer(m_viewer);
        viewer.FocusOn(focus);
        viewer.Press(Qt::Key_Escape);
        EXPECT_FALSE(viewer.IsOpen()) << focus;
    }
}

// Its first pages show at once; the count and the tree come when the rest is laid out, while the user reads.
TEST_F(ReportViewerTest, LongReportShowsItsFirstPageWhileTheRestIsLaidOut)
{
    QString html = "<table><thead><tr><th>Item</th></tr></thead>";
    // Every 500th row is a group heading: rows 0, 500 and so on to 2500 give PART 0 to PART 5.
    for (int row = 0; row < 3000; ++row)
        html += row % 500 == 0 ? QString(R"(<tr><td><span title="group 1">PART %1</span></td></tr>)").arg(row / 500)
                               : QString("<tr><td>LINE %1</td></tr>").arg(row);
    frmReportviewer window(nullptr, printing::Report({.Page = {QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}},
                                                      .Html = html + "</table>"}));
    window.ShowGroupTree();
    Driver viewer(window);
    // These checks have to come before anything that lets the layout finish. The tree stays hidden
    // until then, though it was asked for.
    EXPECT_TRUE(viewer.Text("lblPageCount").endsWith("...")) << viewer.Text("lblPageCount");
    EXPECT_FALSE(viewer.IsVisible("treGroups"));
    viewer.Screenshot("-first-page");

    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Report().IsLaidOut(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.Text("lblPageCount"), QString("of %1").arg(window.Report().PageCount()));
    EXPECT_TRUE(viewer.IsVisible("treGroups"));
    viewer.Press(Qt::Key_End);
    EXPECT_EQ(viewer.Find<QSpinBox>("txtPage").value(), window.Report().PageCount());
}

TEST_F(ReportViewerTest, ReportWithoutGroupsShowsNoEmptyGroupTree)
{
    frmReportviewer viewer(nullptr, printing::Report({.Page = {QPageSize(QPageSize::A5), QPageLayout::Portrait, {}},
                                                      .Html = "<p>no groups</p>"}));
    viewer.ShowGroupTree();
    EXPECT_FALSE(Driver(viewer).IsVisible("treGroups"));
}

TEST_F(ReportViewerTest, ExportsFromTheMorePanelAndACancelExportsNothing)
{
    Driver viewer(m_viewer);
    EXPECT_FALSE(viewer.IsVisible("treGroups"));
    EXPECT_FALSE(viewer.IsVisible("imgExcel"));
    viewer.Click("cmdMore");

    ExpectSaveAs(m_folder.filePath("stock"));
    viewer.Click("imgExcel");
    // The removal succeeds only if the file was there, so this proves that .xls was added to the
    // typed name. It also empties the folder for the check after the two cancels.
    EXPECT_TRUE(QFile::remove(m_folder.filePath("stock.xls")));

    ExpectDialog("dlgSave", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    viewer.Click("imgRTF");
    ExpectDialog("dlgPrint", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    viewer.Click("imgPrint");
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());

    viewer.Click("cmdMore");
    EXPECT_FALSE(viewer.IsVisible("imgExcel"));
}

TEST_F(ReportViewerTest, FailedExportSaysSoAndTheViewerStays)
{
    Driver viewer(m_viewer);
    ExpectSaveAs(m_folder.filePath("gone/stock.pdf"));
    ExpectMessageWith("stock.pdf could not be written");
    viewer.Click("cmdPdf");
    EXPECT_TRUE(viewer.IsOpen());
}

TEST_F(ReportViewerTest, DirectPrintWithoutAPrinterSaysSoAndThePreviewStays)
{
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "It would print on this computer's printer.";
    ExpectMessageWith("no default printer");
    m_viewer.DirectPrint();
    Driver viewer(m_viewer);
    // The wait lets events run until the expected message has come, so the last check sees the
    // viewer as it is afterwards.
    EXPECT_TRUE(QTest::qWaitFor([this] { return NothingIsAwaited(); }));
    EXPECT_TRUE(viewer.IsOpen());
}

} // namespace
} // namespace core
