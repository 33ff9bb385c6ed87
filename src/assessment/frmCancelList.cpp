/*
 * Lets the user search charge requests and answers the number of the one chosen. A search fills
 * the list and enables the select button only when it found rows. A choice, from the list or the
 * button, keeps the row's RequestNum and closes the dialog, and the caller reads it after exec has
 * returned.
 */
#include "assessment/frmCancelList.h"

#include "assessment/CancellationStore.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui_frmCancelList.h"

namespace assessment {
namespace {

class frmCancelList : public ui::Dialog
{
public:
    frmCancelList(QWidget* parent, const core::Session& session) : Dialog(parent), m_store(session)
    {
        m_ui.setupUi(this);
        // SearchRequests casts the index in this box to RequestSearch, so the two must keep the
        // same order.
        m_ui.cmbSearch->addItems({"Patient", "Charge Slip #"});
        m_ui.grdTable->SetColumns({{"Charge Slip", "RefNum", 110},
                                   {"Patient", "Patient"},
                                   {"Exam", "Exam"},
                                   {"Date", "TransDate", 100, ui::ListColumn::Kind::Date}});
        ui::FilterKeys(m_ui.txtSearch, ui::UpperCaseKey);
        ui::OnEnter(m_ui.txtSearch, [this] { SearchRequests(); });
        ui::OnKey(m_ui.txtSearch, Qt::Key_Down, [this] { m_ui.grdTable->TakeFocus(); });
        ui::Connect(m_ui.grdTable, &ui::ListGrid::Chosen, this, [this] { Choose(); });
        ui::OnClick(m_ui.cmdSelect, [this] { Choose(); });
        ui::OnClick(m_ui.cmdClose, [this] { reject(); });
        m_ui.txtSearch->setFocus();
    }

    const std::optional<QString>& Chosen() const { return m_chosen; }

private:
    void SearchRequests()
    {
        m_ui.grdTable->Clear();
        // Off until rows have arrived: if the search throws, it stays off and Choose does nothing.
        m_ui.cmdSelect->setEnabled(false);
        const auto kind = static_cast<RequestSearch>(m_ui.cmbSearch->currentIndex());
        const db::Rows rows = m_store.SearchRequests(kind, m_ui.txtSearch->text());
        m_ui.grdTable->SetRows(rows);
        m_ui.cmdSelect->setEnabled(!rows.IsEmpty());
        if (!rows.IsEmpty())
            m_ui.grdTable->SetCurrentPosition(0); // as the first row stands ready to be chosen
    }

    void Choose()
    {
        // The list reports a choice without going through the button, so the button's state is
        // tested here for both.
        if (!m_ui.cmdSelect->isEnabled())
            return;
        const auto row = m_ui.grdTable->CurrentRow();
        if (!row)
            return;
        m_chosen = row->Text("RequestNum");
        accept();
    }

    Ui::frmCancelList m_ui{};
    CancellationStore m_store;
    std::optional<QString> m_chosen;
};

} // namespace

std::optional<QString> PickRequestToCancel(QWidget* parent, const core::Session& session)
{
    frmCancelList dialog(parent, session);
    dialog.exec();
    // Copied out before the dialog on the stack is destroyed.
    return dialog.Chosen();
}

} // namespace assessment
