#include "supplies/ReturnStore.h"

#include "base/Numbers.h"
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

std::optional<QString> ReturnStore::Send(const ReturnPatient& patient, const std::vector<ReturnRow>& rows,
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
        return std::nullopt;
    }
    // Drawn now, and not when the window opened: another workstation may have sent a return since.
    QString creditMemo = m_drugs.DrawCreditMemo();
    while (memos.CreditMemoExists(creditMemo))
        creditMemo = m_drugs.DrawCreditMemo();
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
    return creditMemo;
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
