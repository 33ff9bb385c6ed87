/*
 * Lists heart station results and shows the details of the current one in labels below its own
 * grid setup. Load fills the grid, a change of the current row leads to ShowResult, and that turns
 * the two doctor codes into names through the shared code search.
 */
#include "results/HeartPane.h"

#include "hospital/clsCodeSearch.h"
#include "ui/Look.h"
#include "ui_HeartPane.h"

namespace results {

// The code search is kept by reference and must outlive the pane.
HeartPane::HeartPane(QWidget* parent, const hospital::clsCodeSearch& doctors, PaneActions actions)
    : QWidget(parent), m_ui(std::make_unique<Ui::HeartPane>()), m_doctors(doctors)
{
    m_ui->setupUi(this);
    m_ui->cmdExitResultE_0->setIcon(ui::Icon("exit"));
    m_ui->cmdExitResultE_0->setToolTip("Close the chart");
    // The second text of each column is the field it reads; ShowResult uses the same field names.
    m_ui->mshflexHeart->SetColumns({{"Trans. No", "REQUEST NO.", 67},
                                    {"Exam. Name", "EXAMINATION NAME", 200},
                                    {"Trans. Date", "TRANS. DATE", 165},
                                    {"Result Date", "RESULT DATE", 165},
                                    {"FORM", "Form", 67},
                                    {"ATTN. DOCTOR", "ATTN. DOCTOR", 267},
                                    {"CARDIOLOGIST", "CARDIOLOGIST", 267}});
    m_ui->mshflexHeart->SetSorting(ui::ListGrid::Sorting::None);
    m_ui->mshflexHeart->Clear();
    ui::Connect(m_ui->mshflexHeart, &ui::ListGrid::CurrentRowChanged, this,
                [this](const db::Row& result) { ShowResult(result); });
    ui::OnClick(m_ui->cmdExitResultE_1, std::move(actions.Refresh));
    ui::OnClick(m_ui->cmdExitResultE_0, std::move(actions.Exit));
}

HeartPane::~HeartPane() = default;

void HeartPane::EmptyDetails()
{
    for (QLabel* label :
         {m_ui->lblHEart_6, m_ui->lblHEart_7, m_ui->lblHEart_8, m_ui->lblHEart_9, m_ui->lblHEart_10, m_ui->lblHEart_11})
        label->clear();
}

void HeartPane::Load(const db::Rows& results)
{
    // Emptied before the rows are set: if setting them changes the current row, ShowResult fills
    // the labels, and clearing afterwards would wipe them.
    EmptyDetails();
    m_ui->mshflexHeart->SetRows(results);
    m_ui->mshflexHeart->setEnabled(!results.IsEmpty());
}

void HeartPane::ShowResult(const db::Row& result)
{
    // Cleared before the doctors are looked up, so nothing of the previous result remains if a
    // lookup fails.
    EmptyDetails();
    m_ui->lblHEart_10->setText(DoctorName(result.Text("ATTN. DOCTOR")));
    m_ui->lblHEart_11->setText(DoctorName(result.Text("CARDIOLOGIST")));
    m_ui->lblHEart_6->setText(result.Text("REQUEST NO."));
    m_ui->lblHEart_7->setText(result.Text("TRANS. DATE"));
    m_ui->lblHEart_8->setText(result.Text("RESULT DATE"));
    m_ui->lblHEart_9->setText(result.Text("EXAMINATION NAME"));
}

// A blank code is looked up nowhere.
QString HeartPane::DoctorName(const QString& code) const
{
    if (code.trimmed().isEmpty())
        return {};
    const auto doctor = m_doctors.Doctor(code.trimmed());
    // A code without a doctor gives an empty name, not a lone "DR. ".
    return doctor ? "DR. " + doctor->FirstName + " " + doctor->LastName : QString();
}

} // namespace results
