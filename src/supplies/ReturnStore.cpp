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
    charging::LockMoneyWrites(m_db);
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
    const hospital::StandingItem standing = Standing(row.ChargeSlip, row.Code);
    const QString rowOf = QString("Row  %1 can't be sent: ").arg(index + 1);
    const QString item = row.Description.trimmed() + " on charge slip " + row.ChargeSlip.trimmed();
    const double quantity = LeadingNumber(row.QtyReturned);
    // The pick refuses such an item too: until the pharmacy or the supply room has done with one return of it, what
    // stands of it is not yet known.
    if (standing.IsPending()) {
        return base::Exclamation(
            rowOf + QString("a return of %1 of %2 is pending under credit memo %3. Nothing was sent.")
                        .arg(base::NumberText(standing.PendingQuantity), item, standing.PendingCreditMemo.trimmed()),
            "Notification");
    }
    if (!standing.Holds(quantity)) {
        const double returnable = std::max(0.0, standing.Quantity());
        return base::Exclamation(
            rowOf + QString("only %1 of %2 can still be returned, for %3. Nothing was sent.")
                        .arg(base::NumberText(returnable), item, base::FormatAmount(standing.CreditFor(returnable))),
            "Notification");
    }
    const double credit = standing.CreditFor(quantity);
    if (base::Cents(LeadingNumber(row.Amount)) != base::Cents(credit)) {
        return base::Exclamation(rowOf + QString("%1 of %2 now credit %3, not %4. Nothing was sent.")
                                             .arg(base::NumberText(quantity), item, base::FormatAmount(credit),
                                                  base::FormatAmount(LeadingNumber(row.Amount))),
                                 "Notification");
    }
    return std::nullopt;
}

std::optional<hospital::Drug> ReturnStore::SearchDrug(const QString& code) const
{
    return m_drugs.SearchDrug(LocationOf(m_kind), code, m_idNum);
}

} // namespace supplies
