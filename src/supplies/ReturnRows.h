// The rows of a return of posted medicines or supplies: each names an item of a charge slip, picked from what was
// issued to the patient, and the quantity to give back, which may not exceed what still stands of it there. What a row
// credits is worked out from what stands, as hospital::StandingItem says which units go back first.
#pragma once

#include "base/EntryRules.h"
#include "base/Notice.h"
#include "hospital/clsDrug.h"
#include "supplies/RequestProfile.h"
#include "supplies/ReturnHeader.h"

namespace supplies {

namespace return_column {
enum : int { ChargeSlip, Code, Description, QtyIssued, QtyReturned, Stock, Amount, Remarks };
}

inline constexpr int ReturnRowCount = 30;

struct ReturnRow
{
    QString ChargeSlip;
    QString Code;
    QString Description;
    QString QtyIssued;
    QString QtyReturned;
    QString Stock;
    QString Amount;
    QString Remarks;
    QString UnitAmount;     // what one that stands on that slip was billed, 0 where none stands charged alone
    bool IsCovered = false; // all that stands of it a package line pays for: it goes back into stock for nothing

    // Picked, with a quantity and an amount above 0 (or a covered item): a send sends these rows alone.
    bool IsComplete() const;
    // Picked: a send asks about the quantity of such a row when it is not complete.
    bool IsItemRow() const;
    bool IsEmpty() const;
};

class ReturnDialogs
{
public:
    virtual ~ReturnDialogs() = default;

    virtual void Show(const base::Notice& notice) = 0;
    // The whole list of the patient's issued items, or that of one charge slip.
    virtual std::optional<IssuedItem> PickIssued(const QString& chargeSlip) = 0;
};

// What picking needs to know about the admission's items.
class IssuedItems
{
public:
    virtual ~IssuedItems() = default;

    virtual double QuantityIssued(const QString& code) const = 0;
    // What stands of the item on the slip, and whether a return of it is pending there.
    virtual hospital::StandingItem Standing(const QString& chargeSlip, const QString& code) const = 0;
    virtual std::optional<hospital::Drug> SearchDrug(const QString& code) const = 0;
};

class ReturnRows : public base::EntryRules
{
public:
    ReturnRows(const IssuedItems& items, ReturnDialogs& dialogs);

    const std::vector<ReturnRow>& Rows() const { return m_rows; }
    bool HasEntries() const;
    // The total of the amounts, as "###0.00".
    QString ComputeReturnTotal() const;
    void Clear();
    void ClearRow(int row) { m_rows[row] = {}; }

    // The up-down step of the returned quantity.
    static QString StepQuantity(const QString& typed, int step);

    int RowCount() const override { return ReturnRowCount; }
    QString Text(base::Cell cell) const override;
    bool IsEditable(base::Cell cell) const override;
    std::optional<base::Cell> Enter(base::Cell cell, const QString& typed) override;
    // From the code to the quantity; from the quantity or the remark to the next row's code.
    std::optional<base::Cell> End(base::Cell cell) const override;

private:
    bool PickItem(int row);
    bool CommitQuantity(int row, const QString& typed);
    // The first row with this item of this slip, or -1.
    int FindItemRow(const QString& code, const QString& chargeSlip) const;
    void Refill(ReturnRow& row, const hospital::Drug& drug, const IssuedItem& issued,
                const hospital::StandingItem& standing) const;

    const IssuedItems& m_items;
    ReturnDialogs& m_dialogs;
    std::vector<ReturnRow> m_rows;
};

} // namespace supplies
