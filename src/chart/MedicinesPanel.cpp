/*
 * Shows the summary of medicines in an editable grid and writes it back. SetUp supplies the
 * session and patient that the other methods need, so it comes first. Fill rebuilds the grid from
 * the database, Save collects the grid's text into lines, and PrintSave saves before opening the
 * report.
 */
#include "chart/MedicinesPanel.h"

#include "core/Reports.h"
#include "core/Session.h"
#include "treatment_record/clsHemoMain.h"
#include "ui/Guard.h"
#include "ui_MedicinesPanel.h"

namespace chart {
namespace {

// Positions in the grid. Apart from RowNumber, each is one more than its column in the result set:
// result column 0 goes to Unused and column 5 to DrugDate.
enum Column { RowNumber, Unused, DateOrdered, DrugName, Dosage, Frequency, DrugDate, ColumnCount };

} // namespace

MedicinesPanel::MedicinesPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::MedicinesPanel>())
{
    m_ui->setupUi(this);
}

MedicinesPanel::~MedicinesPanel() = default;

void MedicinesPanel::SetUp(core::Session& session, const core::ChartPatient& patient)
{
    m_session = &session;
    m_patient = patient;
    ui::OnClick(m_ui->cmdSummary_0, [this] { emit ExitRequested(); });
    ui::OnClick(m_ui->cmdSummary_1, [this] { Save(); });
    ui::OnClick(m_ui->cmdSummary_2, [this] { PrintSave(); });
}

void MedicinesPanel::Fill()
{
    const db::Rows rows = treatment_record::clsHemoMain(m_session->Db()).LoadSummary(m_patient.IdNum);
    QStringList headings{" "};
    // Takes at most six headings after the blank one, and the loop below fills up to seven when
    // the result has fewer, so the list matches ColumnCount.
    for (int column = 0; column < rows.Columns().size() && column + 1 < ColumnCount; ++column)
        headings << rows.Columns()[column];
    while (headings.size() < ColumnCount)
        headings << QString();

    auto* grid = m_ui->flxSummary;
    grid->SetUp({.Headings = headings,
                 .Stored = {headings, rows.Count()},
                 .RowsShown = rows.Count(),
                 .EditorName = "T1",
                 .AutoReturn = m_ui->AutoReturn,
                 .ReturnColumn = DateOrdered,
                 .FirstSidewaysColumn = DateOrdered,
                 .HiddenColumns = {RowNumber, Unused},
                 .PassedOver = {DrugName},
                 .FillsItsHeight = false});
    int row = 0;
    for (const db::Row& line : rows) {
        // The number restarts at 1 with each fill and has a leading blank; Save sends that text
        // back as it stands, " 1" for the first row.
        grid->item(row, RowNumber)->setText(" " + QString::number(row + 1));
        for (int column = Unused; column < ColumnCount; ++column)
            grid->item(row, column)->setText(line.Text(column - Unused));
        // Clears just the editable flag, so the drug's name can still be selected but not typed
        // over.
        grid->item(row, DrugName)->setFlags(grid->item(row, DrugName)->flags() & ~Qt::ItemIsEditable);
        ++row;
    }
    if (row > 0)
        grid->setCurrentCell(0, DateOrdered);
}

void MedicinesPanel::Save()
{
    const auto* grid = m_ui->flxSummary;
    QList<treatment_record::SummaryLine> lines;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const auto text = [&](int column) { return grid->item(row, column)->text(); };
        // The values are positional and follow SummaryLine's fields, not the grid's columns: the
        // row number goes last and Unused is not sent.
        lines.push_back(
            {text(DateOrdered), text(DrugName), text(Dosage), text(Frequency), text(DrugDate), text(RowNumber)});
    }
    treatment_record::clsHemoMain(m_session->Db()).SaveSummaryMeds(m_patient.IdNum, lines);
}

void MedicinesPanel::PrintSave()
{
    // Stores the edits before the report opens; if saving throws, no report is shown.
    Save();
    core::ShowReport(
        this, *m_session,
        {.How = core::Opener::OpenHemoReport,
         .Template = "SummaryMeds.RPT",
         .Values = {m_patient.IdNum, m_patient.Name, m_patient.Age, m_patient.RoomID, m_patient.AttendingDoctor1.Name},
         .Caption = "Print ChargeSlip"});
}

} // namespace chart
