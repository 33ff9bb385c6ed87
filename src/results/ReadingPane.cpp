/*
 * Shows one tab of readings as its profile describes it. The constructor names the controls, sets
 * the captions and lays out the columns. Load then has ReadingRows turn the procedure's rows into
 * the grid's own columns, and a change of the current row makes ShowReading fill the labels and
 * the text box. The pane keeps only a reference to its profile, which must therefore outlive it.
 */
#include "results/ReadingPane.h"

#include "printing/Rtf.h"
#include "ui/Look.h"
#include "ui_ReadingPane.h"

namespace results {
namespace {

std::vector<ui::ListColumn> ColumnsOf(const ReadingProfile& profile)
{
    std::vector<ui::ListColumn> columns;
    columns.reserve(static_cast<size_t>(profile.Headers.size()));
    // The columns are bound by position, not by name. Headers must not be longer than Widths,
    // which holds nine; with eight headers the ninth width goes unused.
    for (int i = 0; i < profile.Headers.size(); ++i)
        columns.push_back({profile.Headers[i], i, profile.Widths[static_cast<size_t>(i)]});
    return columns;
}

} // namespace

ReadingPane::ReadingPane(QWidget* parent, const ReadingProfile& profile, PaneActions actions)
    : QWidget(parent), m_ui(std::make_unique<Ui::ReadingPane>()), m_profile(profile)
{
    m_ui->setupUi(this);
    // The controls take the names of their tab, so that each tab's are told apart.
    m_ui->grdList->setObjectName(profile.Grid);
    m_ui->txtBox->setObjectName(profile.Box);
    m_ui->fraBox->setObjectName(profile.Frame);
    m_ui->lblInterpretation->setObjectName(profile.InterpretationHeading);
    m_ui->lblList->setObjectName(profile.ListHeading);
    m_ui->cmdRefresh->setObjectName(profile.Refresh);
    m_ui->cmdExit->setObjectName(profile.Exit);
    m_ui->cmdExit->setIcon(ui::Icon("exit"));
    m_ui->cmdExit->setToolTip("Close the chart");
    const std::array captions{m_ui->lblCaption_0, m_ui->lblCaption_1, m_ui->lblCaption_2,
                              m_ui->lblCaption_3, m_ui->lblCaption_4, m_ui->lblCaption_5};
    // The order must be that of Detail, since Value() uses the enumerator as the index:
    // Detail::Doctor is 5, so it is lblValue_5.
    m_values = {m_ui->lblValue_0, m_ui->lblValue_1, m_ui->lblValue_2,
                m_ui->lblValue_3, m_ui->lblValue_4, m_ui->lblValue_5};
    for (size_t i = 0; i < captions.size(); ++i) {
        // A negative number hides the caption together with its value; nuclear medicine and
        // pulmonary have -1 at index 4, which is Detail::Films.
        if (profile.ValueLabels[i] < 0) {
            captions[i]->hide();
            m_values[i]->hide();
            continue;
        }
        captions[i]->setObjectName(QString("%1_%2").arg(profile.LabelArray).arg(profile.CaptionLabels[i]));
        m_values[i]->setObjectName(QString("%1_%2").arg(profile.LabelArray).arg(profile.ValueLabels[i]));
    }
    m_ui->lblCaption_1->setText(profile.TransDateCaption);
    m_ui->lblCaption_5->setText(profile.DoctorCaption);

    m_ui->grdList->SetColumns(ColumnsOf(profile));
    m_ui->grdList->SetSorting(ui::ListGrid::Sorting::None);
    m_ui->grdList->Clear();
    // Connected after the grid's setup, so that nothing it signals until then reaches ShowReading.
    ui::Connect(m_ui->grdList, &ui::ListGrid::CurrentRowChanged, this,
                [this](const db::Row& reading) { ShowReading(reading); });

    ui::OnClick(m_ui->cmdRefresh, std::move(actions.Refresh));
    ui::OnClick(m_ui->cmdExit, std::move(actions.Exit));
    if (profile.Print.isEmpty()) {
        m_ui->cmdPrint->hide();
    } else {
        m_ui->cmdPrint->setObjectName(profile.Print);
        ui::OnClick(m_ui->cmdPrint, std::move(actions.Print));
    }
}

// Defined here, where Ui::ReadingPane is a complete type, as the unique_ptr needs in order to
// delete it.
ReadingPane::~ReadingPane() = default;

void ReadingPane::EmptyDetails()
{
    for (const Detail detail :
         {Detail::TransNo, Detail::TransDate, Detail::ResultDate, Detail::ExamName, Detail::Doctor})
        Value(detail)->clear();
}

void ReadingPane::Load(const db::Rows& records)
{
    if (m_profile.LoadEmptiesLabels)
        EmptyDetails();
    // The text box is emptied whatever the profile says, even on the tabs that keep their labels.
    m_ui->txtBox->clear();
    const db::Rows readings = ReadingRows(m_profile, records);
    m_ui->grdList->SetRows(readings);
    if (m_profile.DisablesEmptyList)
        m_ui->grdList->setEnabled(!readings.IsEmpty());
}

std::optional<db::Row> ReadingPane::CurrentRow() const
{
    if (const auto current = m_ui->grdList->CurrentRow())
        return current;
    if (m_ui->grdList->RowCount() > 0)
        return m_ui->grdList->RowAt(0);
    return std::nullopt;
}

void ReadingPane::ShowReading(const db::Row& reading)
{
    EmptyDetails();
    m_ui->txtBox->clear();
    // The names are the grid's headers, which ReadingRows has put in place of the procedure's
    // field names.
    Value(Detail::TransNo)->setText(reading.Text("Trans. No"));
    Value(Detail::TransDate)->setText(reading.Text("Trans. Date"));
    Value(Detail::ResultDate)->setText(reading.Text("Result Date"));
    Value(Detail::ExamName)->setText(reading.Text("Exam. Name"));
    Value(Detail::Doctor)->setText(DoctorLine(reading));
    printing::ReadRtf(reading.Text("Interpretation"), *m_ui->txtBox->document());
}

} // namespace results
