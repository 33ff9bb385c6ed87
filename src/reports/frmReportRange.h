// The date-range dialog through which the unit's reports are produced for a period. The caller chooses the report;
// the user picks the first and last day and views it, as often as wanted, until the dialog is closed.
#pragma once

#include "core/Navigator.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace reports {

namespace Ui {
class frmReportRange;
}

class frmReportRange : public ui::Dialog
{
public:
    frmReportRange(QWidget* parent, core::Session& session, const core::ReportChoice& choice);
    ~frmReportRange() override;

    // Another report for the dialog that is open: its dates and caption stay as they are.
    void SetChoice(const core::ReportChoice& choice) { m_choice = choice; }
    const core::ReportChoice& Choice() const { return m_choice; }

private:
    void View();

    std::unique_ptr<Ui::frmReportRange> m_ui;
    core::Session& m_session;
    core::ReportChoice m_choice;
};

} // namespace reports
