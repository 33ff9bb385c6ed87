/*
 * Erases and appends credit memos through the inventory's stored procedures, looks for a memo's
 * number on the stock cards, and counts the parameters of a procedure. Database errors are not
 * caught here and reach the caller.
 */
#include "core/CreditMemos.h"

#include <QRegularExpression>

namespace core {

void CreditMemos::EraseCreditMemo(const QString& userId, const QString& idNum, const QString& refNum)
{
    m_db.Call("INVENTORY.dbo.Pharma_EraseCM", {userId, idNum, refNum});
}

void CreditMemos::AppendCreditMemo(const CreditMemoItem& item)
{
    // A longer description is cut to its first 90 characters without notice.
    constexpr int LongestDescription = 90;
    m_db.Call("INVENTORY.dbo.Pharma_AppendCM",
              {item.UserID, item.RefNum, item.Description.left(LongestDescription), item.Quantity, item.Amount,
               item.ChargeSlip, item.QtyIssued, item.IdNum});
}

bool CreditMemos::CreditMemoExists(const QString& number) const
{
    return !m_db.Query("SELECT IdNum FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = ?", {number.trimmed()})
                .IsEmpty();
}

int GetProcParamCount(db::Connection& db, const QString& database, const QString& procedure)
{
    // A database's name can't be bound.
    static const QRegularExpression plainName(R"(\A\w+\z)");
    // The name is joined into the SQL, so only letters, digits and underscores may pass:
    // "INVENTORY" does, "INVENTORY..tbInvent" throws. The procedure's name is a value and is
    // bound.
    if (!plainName.match(database).hasMatch())
        throw db::Error(QString("'%1' is not the name of a database.").arg(database));
    const db::Rows count = db.Query("SELECT COUNT(1) AS ParamCount FROM " + database +
                                        ".INFORMATION_SCHEMA.PARAMETERS WHERE SPECIFIC_NAME = ?",
                                    {procedure});
    // Zero means either a procedure without parameters or one that the database does not have.
    return count.FirstOrNulls().Integer(0);
}

} // namespace core
