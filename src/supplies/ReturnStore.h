// Sends a return: each complete row as a credit-memo request to the pharmacy or the supply room, with its bill
// adjustment and the reason on the stock card, under one credit-memo number, all in one transaction. Lists the
// returns still pending and revokes one.
#pragma once

#include "core/Validation.h"
#include "db/Connection.h"
#include "hospital/clsDrug.h"
#include "supplies/ReturnRows.h"

namespace supplies {

struct ReturnPatient
{
    QString HospNum;
    QString IdNum;
};

// The return requests of one admission, and the revoke of one still pending.
class PendingReturns
{
public:
    PendingReturns(db::Connection& db, QString idNum) : m_db(db), m_idNum(std::move(idNum)) {}

    db::Rows List() const;
    // Only while it is still pending: false when the pharmacy has taken the item back since the list was read.
    bool Revoke(const QString& chargeSlip, const QString& itemCode, const QString& creditMemo);

private:
    db::Connection& m_db;
    QString m_idNum;
};

// A row that no longer fits what its slip still holds, or that would now credit another amount: nothing was sent.
struct ReturnRefusal
{
    int Row;
    base::Notice Notice;
};

struct ReturnSent
{
    std::optional<QString> CreditMemo; // nothing when no row was complete, or when a row was refused
    std::optional<ReturnRefusal> Refusal;
};

class ReturnStore : public IssuedItems
{
public:
    ReturnStore(db::Connection& db, RequestKind kind, const QString& idNum)
        : m_db(db), m_drugs(db), m_kind(kind), m_idNum(idNum.trimmed())
    {}

    // The number that the next send will use.
    QString CurrentCreditMemo() const { return m_drugs.CurrentCreditMemo(); }
    // "CC" for supplies, "PC" for medicines.
    QString ReturnKind() const { return m_kind == RequestKind::CentralSupply ? "CC" : "PC"; }
    // "CS" or "PH", as the stock card knows them.
    QString RevenueID() const { return m_kind == RequestKind::CentralSupply ? "CS" : "PH"; }

    // All or nothing. Each row is checked again against its slip, since another workstation may have sent a return of
    // the same item, or cancelled it, since it was picked: a row is sent only while no return of its item is pending,
    // its quantity still stands, and what it credits is what the window showed.
    [[nodiscard]] ReturnSent Send(const ReturnPatient& patient, const std::vector<ReturnRow>& rows,
                                  const core::Validation& user);

    double QuantityIssued(const QString& code) const override { return m_drugs.QuantityIssued(code, m_idNum); }
    hospital::StandingItem Standing(const QString& chargeSlip, const QString& code) const override
    {
        return m_drugs.StandingOnSlip(m_idNum, chargeSlip, code);
    }
    std::optional<hospital::Drug> SearchDrug(const QString& code) const override;

private:
    std::optional<base::Notice> CheckStanding(int index, const ReturnRow& row) const;

    db::Connection& m_db;
    hospital::clsDrug m_drugs;
    RequestKind m_kind;
    QString m_idNum;
};

} // namespace supplies
