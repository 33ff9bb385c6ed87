/*
 * Lists a patient's confinements and shows the clinical summary of the chosen one. SetUp must run
 * before Load or ComposeSummary, since both go through the session pointer, which starts as null.
 * Load fills the particulars and the list; ComposeSummary, run by the button or by a choice in the
 * list, reads the current row and rewrites the text pane.
 */
#include "chart/ConfinementPanel.h"

#include "chart/ClinicalSummary.h"
#include "core/ClinicalText.h"
#include "core/Session.h"
#include "hospital/NurseActivity.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui_ConfinementPanel.h"

namespace chart {

ConfinementPanel::ConfinementPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ConfinementPanel>())
{
    m_ui->setupUi(this);
    m_ui->cmdClinical_1->setIcon(ui::Icon("exit"));
    // The dates are shown as the list holds them.
    m_ui->mshflexClin->SetColumns({{"Admision No.", "Admision No.", 110},
                                   {"Admision Date/Time", "Admision Date/Time", 170},
                                   {"Discharged Date/Time", "Discharged Date/Time", 170},
                                   {"Room No.", "Room"}});
    m_ui->mshflexClin->SetSorting(ui::ListGrid::Sorting::None);
    // Summary lines are aligned with blanks, and wrapping would break up their columns.
    m_ui->rtbClinical->setLineWrapMode(QTextEdit::NoWrap);
}

ConfinementPanel::~ConfinementPanel() = default;

void ConfinementPanel::SetUp(core::Session& session, const core::ChartPatient& patient)
{
    // Just the address is kept, so the session must outlive the panel. The patient is a copy, and
    // later changes reach the panel through SetPatient.
    m_session = &session;
    m_patient = patient;
    ui::OnClick(m_ui->cmdClinical_0, [this] { ComposeSummary(); });
    ui::OnClick(m_ui->cmdClinical_1, [this] { emit ExitRequested(); });
    ui::Connect(m_ui->mshflexClin, &ui::ListGrid::Chosen, this, [this] { ComposeSummary(); });
}

void ConfinementPanel::Load()
{
    m_ui->rtbClinical->clear();
    m_ui->mshflexClin->Clear();
    m_ui->lblClinHEad_9->setText(m_patient.Address.trimmed());
    m_ui->lblClinHEad_12->setText(m_patient.BirthPlace);
    m_ui->lblClinHEad_13->setText(m_patient.Nationality);
    m_ui->lblClinHEad_14->setText(m_patient.Religion);
    m_ui->lblClinHEad_15->setText(m_patient.CivilStatus);
    m_ui->lblClinHEad_16->setText(m_patient.SpouseName);
    m_ui->lblClinHEad_17->setText(m_patient.FatherName);
    m_ui->lblClinHEad_18->setText(m_patient.MotherName);

    const db::Rows periods = hospital::clsConfinement(m_session->Db()).GetConfinementPeriod(m_patient.HospNum);
    m_ui->mshflexClin->SetRows(periods);
    const bool hasAny = !periods.IsEmpty();
    // With no confinements there is nothing to compose, so both ways of asking for a summary are
    // switched off.
    m_ui->mshflexClin->setEnabled(hasAny);
    m_ui->cmdClinical_0->setEnabled(hasAny);
    if (hasAny)
        m_ui->mshflexClin->SetCurrentPosition(0);
}

void ConfinementPanel::ComposeSummary()
{
    const auto row = m_ui->mshflexClin->CurrentRow();
    if (!row)
        return;
    // The field names must match the list's column keys to the letter, "Admision" included.
    const SummarySource source = ReadSummarySource(m_session->Db(), row->Text("Admision No."), m_patient.HospNum,
                                                   row->Text("Admision Date/Time"), row->Text("Discharged Date/Time"));
    m_ui->rtbClinical->clear();
    // The chart:: prefix is needed: inside this method the plain name finds the member function,
    // which takes no argument.
    for (const ClinicalRun& run : chart::ComposeSummary(source))
        core::AppendClinicalText(*m_ui->rtbClinical, run.Text, run.Format);
    // Brings the view back to the title after text was appended at the end.
    m_ui->rtbClinical->moveCursor(QTextCursor::Start);
    emit SummaryComposed();
}

} // namespace chart
