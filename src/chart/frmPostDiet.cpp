/*
 * Runs the window in which a typed diet name is searched, its code is kept in a box of its own,
 * and that code is written for the patient through ChartStore. A successful search sets the name,
 * the code and m_chosenName together; typing another name empties the code, and Save refuses an
 * empty one. The caller gets the new name only after the write has succeeded.
 */
#include "chart/frmPostDiet.h"

#include "chart/ChartStore.h"
#include "core/Session.h"
#include "hospital/clsCodeSearch.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmPostDiet.h"

namespace chart {

frmPostDiet::frmPostDiet(QWidget* parent, core::Session& session, core::ChartPatient patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmPostDiet>()), m_session(session), m_patient(std::move(patient))
{
    m_ui->setupUi(this);
    m_ui->txtOldDiet->setText(m_patient.Diet);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    const std::array<QWidget*, 6> order{m_ui->txtNewDiet, m_ui->txtRemarks, m_ui->chkExtraMeal,
                                        m_ui->Command1_0, m_ui->Command1_1, m_ui->txtOldDiet};
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    ui::FilterKeys(m_ui->txtNewDiet, ui::UpperCaseKey);
    ui::OnEnter(m_ui->txtNewDiet, [this] { SearchDiet(); });
    // Leaving the box searches, unless the nurse is cancelling.
    ui::OnLeave(m_ui->txtNewDiet, [this] {
        if (focusWidget() != m_ui->Command1_1)
            SearchDiet();
    });
    // Qt sends textEdited for typing only, not for setText, so SearchDiet can fill the box without
    // this handler emptying the code.
    ui::Connect(m_ui->txtNewDiet, &QLineEdit::textEdited, this, [this] {
        // A code chosen for another name must not be saved under the name now typed.
        if (m_ui->txtNewDiet->text() != m_chosenName)
            m_ui->txtDietCode->clear();
    });
    ui::OnClick(m_ui->Command1_0, [this] { Save(); });
    ui::OnClick(m_ui->Command1_1, [this] { reject(); });
    m_ui->txtNewDiet->setFocus();
}

frmPostDiet::~frmPostDiet() = default;

void frmPostDiet::SearchDiet()
{
    const auto diet = hospital::clsCodeSearch(this, m_session.Db()).Diet(m_ui->txtNewDiet->text());
    if (!diet) {
        // A search that gives nothing drops the code only if the name has changed. Choosing a
        // diet, searching again and cancelling thus keeps the first choice ready to save.
        if (m_ui->txtNewDiet->text() != m_chosenName)
            m_ui->txtDietCode->clear();
        return;
    }
    m_chosenName = diet->Diet;
    m_ui->txtNewDiet->setText(diet->Diet);
    m_ui->txtDietCode->setText(diet->ResultCode);
    m_ui->txtRemarks->setPlainText(diet->Remarks);
}

void frmPostDiet::Save()
{
    const QString extraMeal = m_ui->chkExtraMeal->isChecked() ? "Y" : "";
    if (m_ui->txtDietCode->text().isEmpty())
        return ui::Show(this, {"Invalid Diet Name!"});
    try {
        ChartStore(m_session.Db())
            .AppendDiet(m_patient, m_ui->txtDietCode->text(), m_session.Now(), m_ui->txtRemarks->toPlainText(),
                        m_session.User().EmployeeName, extraMeal);
    } catch (const base::Error& failure) {
        // The window stays open after a failed write, with the entries still in place, and
        // m_newDiet stays empty.
        return ui::Show(this, {"Error While Saving New Diet  " + failure.Message()});
    }
    m_newDiet = m_ui->txtNewDiet->text();
    accept();
}

std::optional<QString> PostDiet(QWidget* parent, core::Session& session, const core::ChartPatient& patient)
{
    frmPostDiet window(parent, session, patient);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    // The name is copied out before the window is destroyed, since NewDiet answers a reference to
    // its member.
    return window.NewDiet();
}

} // namespace chart
