#include "supplies/ReturnStore.h"

#include "base/Numbers.h"
#include "charging/SlipNumbers.h"
#include "core/CreditMemos.h"
#include "core/Unit.h"
#include "db/Transaction.h"

namespace supplies {
namespace {

using base::LeadingNumber;

constexpr char RequestProcedure[] = "sp_Nurse_Save_CreditMemo_CommunicationFile";
constexpr int ParametersWithoutReason = 12;

QString LocationOf(RequestKind kind)
{
    return kind == RequestKind::CentralSupply ? "21" : "20";
}

} // namespace

db::Rows PendingReturns::List() const
{
    return m_db.Call("STATION..LoadPendingReturnedItems", {m_idNum});
}

bool PendingReturns::Revoke(const QString& chargeSlip, const QString& itemCode, const QString& creditMemo)
{
    return m_db.Execute("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = 'R', isPosted = 0 WHERE IDNum = ? "
                        "AND ChargeSlip = ? AND ItemID = ? AND CreditMemo = ? AND ISNULL(RecordStatus, '') = ''",
                        {m_idNum, chargeSlip, itemCode, creditMemo}) != 0;
}

ReturnSent ReturnStore::Send(const ReturnPatient& patient, const std::vector<ReturnRow>& rows,
                             const core::Validation& user)
{
    core::CreditMemos memos(m_db);
    const QString idNum = patient.IdNum.trimmed();
    const QString reason = user.Reason.trimmed();
    const QString kind = ReturnKind();

    db::Transaction transaction(m_db);
    if (std::ranges::none_of(rows, &ReturnRow::IsComplete)) {
        memos.EraseCreditMemo(user.UserID, idNum, CurrentCreditMemo());
        transaction.Commit();
        return {};
    }
    // Drawn now, and not when the window opened: another workstation may have sent a return since. Drawing it also
    // holds every other return back until this one is done, so what the rows are checked against stays as read.
    QString creditMemo = m_drugs.DrawCreditMemo();
    while (memos.CreditMemoExists(creditMemo))
        creditMemo = m_drugs.DrawCreditMemo();
    // A cancellation in the charge window takes this lock too, so that only one of the two finds the item standing.
    charging::LockSlips(m_db);
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        if (!rows[index].IsComplete())
            continue;
        if (auto refusal = CheckStanding(index, rows[index]))
            return {.Refusal = ReturnRefusal{index, *std::move(refusal)}};
    }
    memos.EraseCreditMemo(user.UserID, idNum, creditMemo);

    const bool takesReason = core::GetProcParamCount(m_db, "STATION", RequestProcedure) > ParametersWithoutReason;
    for (const ReturnRow& row : rows) {
        if (!row.IsComplete())
            continue;
        const double quantity = LeadingNumber(row.QtyReturned);
        const double amount = LeadingNumber(row.Amount);
        db::Arguments request{patient.HospNum.trimmed(),
                              idNum,
                              kind,
                              row.Code,
                              LeadingNumber(row.QtyIssued),
                              quantity,
                              amount,
                              row.ChargeSlip,
                              creditMemo,
                              QString(""),
                              user.UserID,
                              core::DeptCode};
        if (takesReason)
            request << reason;
        m_db.Call(QString("STATION..") + RequestProcedure, request);
        m_db.Call("STATION..sp_Nurse_Append_tbBillAdjustInfo",
                  {idNum, kind, row.Code, amount, user.UserID.trimmed(), quantity, creditMemo, reason});
        if (!reason.isEmpty())
            m_db.Execute("UPDATE INVENTORY..tbInvStockCard SET Remarks = ? WHERE CreditMemoNum = ?",
                         {reason, creditMemo});
    }
    transaction.Commit();
    return {.CreditMemo = creditMemo};
}

std::optional<base::Notice> ReturnStore::CheckStanding(int index, const ReturnRow& row) const
{
    // Rows of one return never share an item of a slip, so each is measured against its slip alone.
    const hospital::StandingItem standing = m_drugs.StandingOnSlip(m_idNum, row.ChargeSlip, row.Code);
    const double returnable = std::max(0.0, standing.ReturnableQuantity());
    if (base::Round(LeadingNumber(row.QtyReturned), 4) <= base::Round(returnable, 4) &&
        base::Round(LeadingNumber(row.Amount)) <= base::Round(standing.ReturnableAmount()))
        return std::nullopt;
    QString text = QString("Row  %1 can't be sent: only %2 of %3 on charge slip %4 can still be returned, for %5.")
                       .arg(index + 1)
                       .arg(base::NumberText(returnable), row.Description.trimmed(), row.ChargeSlip.trimmed(),
                            base::FormatAmount(std::max(0.0, standing.ReturnableAmount())));
    if (standing.IsPending())
        text += QString(" A return of %1 is pending under credit memo %2.")
                    .arg(base::NumberText(standing.PendingQuantity), standing.PendingCreditMemo.trimmed());
    return base::Exclamation(text + " Nothing was sent.", "Notification");
}

bool ReturnStore::HasPendingReturn(const QString& chargeSlip, const QString& code) const
{
    return !m_db.Query("SELECT TOP 1 1 FROM INVENTORY..tbPharmaCommunication WHERE IDNum = ? AND ChargeSlip = ? "
                       "AND ItemID = ? AND ISNULL(RecordStatus, '') = ''",
                       {m_idNum, chargeSlip, code})
                .IsEmpty();
}

QString ReturnStore::GetActualAmount(const QString& chargeSlip, const QString& code) const
{
    const auto row = m_db.Call("INVENTORY..Pharma_GetActualAmount", {chargeSlip, code}).First();
    return row ? base::FormatNumber(row->Number("Amount"), "##########.##") : "0";
}

std::optional<hospital::Drug> ReturnStore::SearchDrug(const QString& code) const
{
    return m_drugs.SearchDrug(LocationOf(m_kind), code, m_idNum);
}

} // namespace supplies
