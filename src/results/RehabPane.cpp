/*
 * Lists the rehabilitation results and puts the three long texts of the current one into boxes.
 * Load empties the boxes and fills the grid, and a change of the current row calls ShowResult. The
 * procedure's rows go into the grid under their own names, so the names used for the columns and
 * in ShowResult must be those of the procedure.
 */
#include "results/RehabPane.h"

#include "ui/Guard.h"
#include "ui_RehabPane.h"

namespace results {

RehabPane::RehabPane(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::RehabPane>())
{
    m_ui->setupUi(this);
    m_ui->mshflexPT->SetColumns({{"REF. NO", "REF. NO", 67},
                                 {"REQ. NO", "REQ. NO", 67},
                                 {"EXAM. NAME", "EXAM. NAME", 167},
                                 {"RESULT DATE", "RESULT DATE", 165},
                                 {"RESULT", "result", 133},
                                 {"INITIALEVALUATION", "INITIALEVALUATION", 133},
                                 {"ENDORSEMENT", "Endorsement", 133}});
    m_ui->mshflexPT->SetSorting(ui::ListGrid::Sorting::None);
    m_ui->mshflexPT->Clear();
    ui::Connect(m_ui->mshflexPT, &ui::ListGrid::CurrentRowChanged, this,
                [this](const db::Row& result) { ShowResult(result); });
}

RehabPane::~RehabPane() = default;

void RehabPane::EmptyTexts()
{
    for (QPlainTextEdit* box : {m_ui->txtPT_0, m_ui->txtPT_1, m_ui->txtPT_2})
        box->clear();
}

void RehabPane::Load(const db::Rows& results)
{
    // Emptied before the new rows go in, so that a text shown by a row change during SetRows is
    // kept.
    EmptyTexts();
    m_ui->mshflexPT->SetRows(results);
    m_ui->mshflexPT->setEnabled(!results.IsEmpty());
}

void RehabPane::ShowResult(const db::Row& result)
{
    EmptyTexts();
    m_ui->txtPT_0->setPlainText(result.Text("result"));
    m_ui->txtPT_1->setPlainText(result.Text("INITIALEVALUATION"));
    m_ui->txtPT_2->setPlainText(result.Text("Endorsement"));
}

} // namespace results
