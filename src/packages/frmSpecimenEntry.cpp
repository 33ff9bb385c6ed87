/*
 * Loads an exam's specimens and opens a modal list only when there is a choice to make. A chosen
 * row is kept as the answer, its name goes into the text box and the list gives way to the Enter
 * button. Emptying the box brings the list back. PickSpecimen reads the kept specimen once the
 * dialog has been accepted.
 */
#include "packages/frmSpecimenEntry.h"

#include "base/Text.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui_frmSpecimenEntry.h"

#include <QHeaderView>

namespace packages {
namespace {

class frmSpecimenEntry : public ui::Dialog
{
public:
    frmSpecimenEntry(QWidget* parent, const db::Rows& specimens, const QString& examName) : Dialog(parent)
    {
        m_ui.setupUi(this);
        m_ui.lblExam->setText(examName);
        m_ui.lblExam->setVisible(!examName.isEmpty());

        m_ui.grdSpecimen->SetColumns({{"Specimen", "Specimen"}});
        m_ui.grdSpecimen->horizontalHeader()->hide();
        m_ui.grdSpecimen->SetRows(specimens);
        // The list hides after a choice. Keeping its space stops the layout from closing up and
        // shifting the other controls.
        QSizePolicy policy = m_ui.grdSpecimen->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_ui.grdSpecimen->setSizePolicy(policy);

        ui::Connect(m_ui.grdSpecimen, &ui::ListGrid::Chosen, this, [this](const db::Row& row) { Choose(row); });
        ui::Connect(m_ui.txtSpecimen, &QLineEdit::textChanged, this, [this] { ShowListIfBoxIsEmpty(); });
        ui::OnClick(m_ui.cmdSearch, [this] { ShowListIfBoxIsEmpty(); });
        ui::OnClick(m_ui.cmdEnter, [this] { accept(); });
        // No text change has reached the handlers yet, so the first showing of the list is asked
        // for here.
        ShowListIfBoxIsEmpty();
    }

    const Specimen& Selected() const { return m_selected; }

private:
    void Choose(const db::Row& row)
    {
        m_selected = SpecimenOf(row);
        m_ui.txtSpecimen->setText(m_selected.Name);
        // The focus moves before the list hides, because Qt hands the focus of a widget being
        // hidden to another one of its own choosing.
        m_ui.cmdEnter->setFocus();
        m_ui.grdSpecimen->hide();
    }

    void ShowListIfBoxIsEmpty()
    {
        if (!base::IsBlank(m_ui.txtSpecimen->text()))
            return;
        m_ui.grdSpecimen->show();
        m_ui.grdSpecimen->SetCurrentPosition(0);
        m_ui.grdSpecimen->setFocus();
    }

    Ui::frmSpecimenEntry m_ui{};
    Specimen m_selected;
};

} // namespace

Specimen PickSpecimen(QWidget* parent, db::Connection& db, const QString& examCode, const QString& examName)
{
    const db::Rows specimens = LoadSpecimens(db, examCode);
    // One specimen is the answer without a question, and none gives a row of nulls.
    if (specimens.Count() < 2)
        return SpecimenOf(specimens.FirstOrNulls());
    frmSpecimenEntry dialog(parent, specimens, examName);
    // Closing the dialog any other way drops even a row that was already chosen.
    return dialog.exec() == QDialog::Accepted ? dialog.Selected() : Specimen();
}

} // namespace packages
