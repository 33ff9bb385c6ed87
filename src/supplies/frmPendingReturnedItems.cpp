#include "supplies/frmPendingReturnedItems.h"

#include "core/Session.h"
#include "core/frmTransaction_UserValidation.h"
#include "supplies/ReturnStore.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmPendingReturnedItems.h"

namespace supplies {
namespace {

// By position in the list.
enum : int { RequestedAt, ChargeSlip, ItemCode, Description, Quantity, NetAmount, Status, CreditMemo };

constexpr char NoLongerPending[] = "Sorry, you can't revoke this item. It's no longer pending.";

bool IsPending(const db::Row& row)
{
    return row.Text(Status).toUpper() == "PENDING";
}

} // namespace

frmPendingReturnedItems::frmPendingReturnedItems(QWidget* parent, core::Session& session, const PendingHeader& header)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmPendingReturnedItems>()), m_session(session),
      m_idNum(QString(header.IdNum).remove(' '))
{
    m_ui->setupUi(this);
    m_ui->lblPatInfo_9->setText(m_idNum);
    m_ui->lblPatInfo_0->setText(header.HospNo);
    m_ui->lblPatInfo_4->setText(header.Room);
    m_ui->lblPatInfo_1->setText(header.Station);
    m_ui->lblPatInfo_2->setText(header.PName);
    m_ui->lblPatInfo_3->setText(header.Doctor);
    m_ui->lblPatInfo_7->setText(header.Age);
    m_ui->lblPatInfo_8->setText(header.Sex);

    ui::ListGrid& list = *m_ui->grdPending;
    list.SetColumns({{"Date/Time Requested", RequestedAt, 150},
                     {"Ref. No.", ChargeSlip, 90},
                     {"Code", ItemCode, 70},
                     {"Description", Description, 0},
                     {"Qty", Quantity, 50, ui::ListColumn::Kind::Number},
                     {"Net Amount", NetAmount, 100, ui::ListColumn::Kind::Amount},
                     {"Status", Status, 90},
                     {"Credit Memo", CreditMemo, 100}});
    list.SetMarking([](const db::Row& row) { return !IsPending(row); }, ui::RowMark::NoLongerPending);
    list.SetEmptyText("No return request.");

    ui::OnClick(m_ui->cmdRevoke, [this] { Revoke(); });
    ui::OnClick(m_ui->cmdRefresh, [this] { LoadPendingReturns(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    ui::Guard(this, [this] { LoadPendingReturns(); });
}

frmPendingReturnedItems::~frmPendingReturnedItems() = default;

void frmPendingReturnedItems::LoadPendingReturns()
{
    // Emptied first: when the list cannot be read, it shows nothing rather than what has changed since.
    m_ui->grdPending->Clear();
    m_ui->grdPending->SetRows(PendingReturns(m_session.Db(), m_idNum).List());
}

void frmPendingReturnedItems::Revoke()
{
    const auto row = m_ui->grdPending->CurrentRow();
    if (!row || row->Text(ChargeSlip).trimmed().isEmpty())
        return ui::Show(this, base::Information("Please select item to revoke.", "Notification"));
    if (!IsPending(*row))
        return ui::Show(this, base::Information(NoLongerPending, "Notification"));
    if (!core::ValidateTransaction(this, m_session))
        return;

    const bool isRevoked = PendingReturns(m_session.Db(), m_idNum)
                               .Revoke(row->Text(ChargeSlip), row->Text(ItemCode), row->Text(CreditMemo));
    if (!isRevoked)
        ui::Show(this, base::Information(NoLongerPending, "Notification"));
    else
        ui::Show(this,
                 base::Information("You have successfully revoked " + row->Text(Description) + ".", "Notification"));
    LoadPendingReturns();
}

} // namespace supplies
