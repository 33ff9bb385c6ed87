/*
 * Asks for a first and a last day and shows the chosen report for them. A census goes on to its
 * own chooser with the same range; for other choices RangeReport() makes the call from the range,
 * the user's code and the hospital's details. View() does not close the dialog, and it reads the
 * dates and the choice afresh each time, so a choice replaced while the dialog is open takes
 * effect at the next view.
 */
#include "reports/frmReportRange.h"

#include "core/Session.h"
#include "reports/RangeReports.h"
#include "reports/frmCensus.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmReportRange.h"

namespace reports {

frmReportRange::frmReportRange(QWidget* parent, core::Session& session, const core::ReportChoice& choice)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmReportRange>()), m_session(session), m_choice(choice)
{
    m_ui->setupUi(this);
    m_ui->cmdClose->setIcon(ui::Icon("exit"));
    setWindowTitle(!choice.Caption.isEmpty()                              ? choice.Caption
                   : choice.ReportType == core::ReportChoice::Type::Audit ? QString("Audit Report")
                                                                          : QString("Range"));
    const QDate today = session.Now().date();
    m_ui->dtpStartDate->setDate(today);
    m_ui->dtpEndDate->setDate(today);

    ui::OnClick(m_ui->cmdView, [this] { View(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    m_ui->dtpStartDate->setFocus();
}

frmReportRange::~frmReportRange() = default;

void frmReportRange::View()
{
    const Range range{m_ui->dtpStartDate->date(), m_ui->dtpEndDate->date()};
    // A single day is a valid range: the 5th to the 5th passes, the 6th to the 5th stops here with
    // the dialog still open.
    if (range.Start > range.End)
        return ui::Show(this, base::Exclamation("End date must be greater than start date."));

    if (m_choice.ReportType == core::ReportChoice::Type::Census)
        return ChooseCensus(this, m_session, range);
    const core::HospitalRecord& hospital = m_session.Hospital();
    const ReportContext context{m_session.User().EmployeeCode, hospital.HospitalName, hospital.HospitalAddress,
                                m_session.Kidney().ChargeSlipSuffix};
    if (const auto call = RangeReport(m_choice, range, context))
        core::ShowReport(this, m_session, *call);
}

} // namespace reports
