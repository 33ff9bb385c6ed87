// The report viewer: shows a report's pages, and prints or exports them. Windows open it with core::ShowReport.
#pragma once

#include "printing/Output.h"
#include "ui/Dialog.h"

namespace Ui {
class frmReportviewer;
}

namespace core {

class frmReportviewer : public ui::Dialog
{
public:
    frmReportviewer(QWidget* parent, printing::Report report);
    ~frmReportviewer() override;

    // When the report has groups. A long report shows its tree once it is laid out whole.
    void ShowGroupTree();
    // Sends the report to the default printer as soon as the window is open.
    void DirectPrint();

    const printing::Report& Report() const { return m_report; }

private:
    void SetUpPaging();
    // One piece at a time while the user reads the first page; the page count and the tree come at the end.
    void LayOutRest();
    void ShowLaidOutPages();
    void BuildGroupTree();
    void PagesTakePagingKeys();
    void SetUpZoom();
    void ShowPageNumber(int page);
    void PrintOnDefaultPrinter();
    void PrintOnChosenPrinter();
    void Export(printing::FileFormat format, const QString& filter, const QString& suffix);

    std::unique_ptr<::Ui::frmReportviewer> m_ui;
    printing::Report m_report;
    bool m_wantsGroupTree = false;
};

} // namespace core
