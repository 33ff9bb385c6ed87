/*
 * Lists the late charges posted for one patient and cancels the one selected. Double use of a row
 * is settled by the store: the window checks what stands, asks the user, and has the store cancel.
 * The list is then read again, whether the charge was cancelled or refused.
 */
#include "receivables/frmListReceivable.h"

#include "charging/ChargeCanceller.h"
#include "receivables/OlderReceivableStore.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmListReceivable.h"

namespace receivables {
namespace {

using Kind = ui::ListColumn::Kind;
namespace col = charge_column;

class frmListReceivable : public ui::Dialog
{
public:
    // The store keeps a reference to the session, so the session must outlive the dialog.
    frmListReceivable(QWidget* parent, core::Session& session, ListedPatient patient)
        : Dialog(parent), m_patient(std::move(patient)), m_store(session)
    {
        m_ui.setupUi(this);
        m_ui.grdCharges->SetColumns({{"Dept.", col::Department, 70},
                                     {"ChargeSlip", col::Slip, 100},
                                     {"Posted", col::Posted, 100, Kind::Date},
                                     {"Item", col::ItemCode, 80},
                                     {"Description", col::Description},
                                     {"Qty", col::Quantity, 60, Kind::Number},
                                     {"Amount", col::Amount, 110, Kind::Amount},
                                     {"Package", col::PackageCode, 80}});
        m_ui.grdCharges->SetSorting(ui::ListGrid::Sorting::None);
        m_ui.grdCharges->SetEmptyText("No late charges have been posted for this patient.");
        // Rows with an amount below zero are marked, which sets reversals apart from charges.
        m_ui.grdCharges->SetMarking([](const db::Row& row) { return row.Number(col::Amount) < 0; });
        const auto cancel = [this] { CancelCharges(); };
        ui::Connect(m_ui.grdCharges, &ui::ListGrid::Chosen, this, cancel);
        // Choosing with no row selected takes the same path, so the user gets the message that
        // there is nothing to cancel.
        ui::Connect(m_ui.grdCharges, &ui::ListGrid::NothingChosen, this, cancel);
        ui::OnClick(m_ui.cmdCancel, cancel);
    }

    void ListCharges()
    {
        // A list that comes back empty leaves what was shown.
        const db::Rows rows = m_store.ShowReceivable(m_patient.Patient.IdNum);
        if (!rows.IsEmpty())
            m_ui.grdCharges->SetRows(rows);
        m_ui.grdCharges->TakeFocus();
    }

private:
    void CancelCharges()
    {
        const auto row = m_ui.grdCharges->CurrentRow();
        if (!row || row->Text(col::Department).isEmpty())
            return ui::Show(this, base::Critical("There are no charges to be revoke.", "Message"));
        const ReceivableCharge charge = ReceivableChargeOfRow(*row);
        const auto standing = m_store.VerifyCharges(m_patient.Patient.IdNum, charge);
        // Two units charged and two already returned leave 0, and the user is told so before any
        // question. A charge for which nothing was found to verify goes on, and CancelCharge
        // decides.
        if (standing && *standing <= 0)
            return ui::Show(this, charging::AlreadyZero());
        if (!ui::Confirm(this, base::Question("Are you sure you want to Cancel this item?")))
            return;
        // Declared outside the block so that the wait cursor is gone before the outcome is shown.
        std::optional<base::Notice> refusal;
        {
            const ui::WaitCursor wait;
            refusal = m_store.CancelCharge(m_patient.Patient, m_patient.ChosenType, charge);
        }
        ui::Show(this, refusal.value_or(base::Information("Receivable charges has been revoked.", "Message Alert")));
        // What was cancelled, here or at another workstation, must not stay on the screen as if it still stood.
        try {
            ListCharges();
        } catch (const db::Error&) {
            // If the list cannot be read again, the old rows are removed, since they may show a
            // charge that no longer stands. The error then goes on to the caller.
            m_ui.grdCharges->Clear();
            throw;
        }
    }

    Ui::frmListReceivable m_ui;
    ListedPatient m_patient;
    OlderReceivableStore m_store;
};

} // namespace

void ShowListReceivable(QWidget* parent, core::Session& session, const ListedPatient& patient)
{
    frmListReceivable dialog(parent, session, patient);
    // The charges are read before the window opens; if the guard reports failure, it is not shown.
    if (ui::Guard(parent, [&] { dialog.ListCharges(); }))
        dialog.exec();
}

} // namespace receivables
