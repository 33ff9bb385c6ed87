/*
 * Shows the census chooser and prints the layout whose option is checked, for a date range fixed
 * when the dialog is made. Viewing leaves the dialog open, so several layouts can be printed one
 * after another before it is closed.
 */
#include "reports/frmCensus.h"

#include "core/Session.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui_frmCensus.h"

namespace reports {

frmCensus::frmCensus(QWidget* parent, core::Session& session, Range range)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmCensus>()), m_session(session), m_range(range)
{
    m_ui->setupUi(this);
    m_ui->cmdClose->setIcon(ui::Icon("exit"));
    ui::OnClick(m_ui->cmdView, [this] { View(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    m_ui->optCensus_0->setFocus();
}

frmCensus::~frmCensus() = default;

CensusLayout frmCensus::ChosenLayout() const
{
    if (m_ui->optCensus_0->isChecked())
        return CensusLayout::Alphabetical;
    if (m_ui->optCensus_1->isChecked())
        return CensusLayout::ByStation;
    if (m_ui->optCensus_2->isChecked())
        return CensusLayout::ByAdmissionDate;
    // The fourth option is not asked for: PhilHealth is also the answer when none of the other
    // three is checked.
    return CensusLayout::PhilHealth;
}

void frmCensus::View()
{
    core::ShowReport(this, m_session, CensusReport(ChosenLayout(), m_range));
}

void ChooseCensus(QWidget* parent, core::Session& session, Range range)
{
    frmCensus(parent, session, range).exec();
}

} // namespace reports
