// The inventory's credit memos, for returns of posted supplies and medicines.
#pragma once

#include "db/Connection.h"

namespace core {

struct CreditMemoItem
{
    QString UserID;
    QString RefNum;
    QString Description;
    double Quantity = 0;
    double Amount = 0;
    QString ChargeSlip;
    int QtyIssued = 0;
    QString IdNum;
};

class CreditMemos
{
public:
    explicit CreditMemos(db::Connection& db) : m_db(db) {}

    void EraseCreditMemo(const QString& userId, const QString& idNum, const QString& refNum);
    void AppendCreditMemo(const CreditMemoItem& item);
    bool CreditMemoExists(const QString& number) const;

private:
    db::Connection& m_db;
};

// Tells which version of a procedure a hospital has.
int GetProcParamCount(db::Connection& db, const QString& database, const QString& procedure);

} // namespace core
