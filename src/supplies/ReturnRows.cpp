/*
 * Holds the fixed grid of return rows and decides what each entry does to it. Entering a code
 * picks an issued item and fills the row; entering a quantity checks it against what was issued
 * and works out the credit. Both read the item's standing through IssuedItems and explain most
 * refusals through ReturnDialogs, so the rules need no window or database of their own. Cells stay
 * as text, and numbers are parsed from them whenever they are needed.
 */
#include "supplies/ReturnRows.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <cmath>

namespace supplies {
namespace {

using namespace return_column;
using base::LeadingNumber;

// Indexed by the return_column values, so the order here must match that enum: column 4,
// QtyReturned, is the fifth entry. A new column needs a place in both.
constexpr std::array Cells{&ReturnRow::ChargeSlip,  &ReturnRow::Code,  &ReturnRow::Description, &ReturnRow::QtyIssued,
                           &ReturnRow::QtyReturned, &ReturnRow::Stock, &ReturnRow::Amount,      &ReturnRow::Remarks};

// As the unit's return sheets write amounts: the point always shows, so twelve is "12." and nothing is ".".
QString WithPoint(const QString& number)
{
    return number.contains('.') ? number : number + '.';
}

// What the row credits, from what stands: nothing shows before there is a quantity.
QString AmountOf(const ReturnRow& row, const hospital::StandingItem& standing, const char* picture)
{
    const double quantity = LeadingNumber(row.QtyReturned);
    if (quantity <= 0)
        return {};
    const double amount = standing.CreditFor(quantity);
    // An exact zero, as for a covered item, is written out in full, because the picture with
    // optional digits could leave only a point.
    return amount == 0 ? "0.00" : WithPoint(base::FormatNumber(amount, picture));
}

// What the next one to go back was billed, as a price.
QString BilledPrice(const hospital::StandingItem& standing)
{
    const double each = standing.BilledEach();
    return each <= 0 ? "0" : base::FormatNumber(each, "##########.##");
}

// Keeps the price and the covered flag in step, since IsComplete relies on the flag to accept a
// row whose amount is 0.
void SetPrice(ReturnRow& row, const hospital::StandingItem& standing)
{
    row.UnitAmount = BilledPrice(standing);
    row.IsCovered = standing.BilledEach() <= 0;
}

} // namespace

bool ReturnRow::IsComplete() const
{
    return LeadingNumber(QtyReturned) > 0 && (LeadingNumber(Amount) > 0 || IsCovered) && !Code.trimmed().isEmpty() &&
           !ChargeSlip.trimmed().isEmpty();
}

// Looks only at whether the picked cells are filled, not at the quantity to return, so it also
// holds for a row that IsComplete turns down.
bool ReturnRow::IsItemRow() const
{
    return !ChargeSlip.isEmpty() && !Code.isEmpty() && !Description.isEmpty() && !QtyIssued.isEmpty();
}

bool ReturnRow::IsEmpty() const
{
    // The charge slip is not among these cells, so a row that holds nothing but a slip number
    // still counts as empty.
    for (const QString* cell : {&Code, &Description, &QtyIssued, &QtyReturned, &Stock, &Amount, &Remarks, &UnitAmount})
        if (!base::IsBlank(*cell))
            return false;
    return true;
}

ReturnRows::ReturnRows(const IssuedItems& items, ReturnDialogs& dialogs)
    : m_items(items), m_dialogs(dialogs), m_rows(ReturnRowCount)
{}

bool ReturnRows::HasEntries() const
{
    return std::ranges::any_of(m_rows, &ReturnRow::IsComplete);
}

// Adds the amounts as the rows show them, already rounded, so the total agrees with the column:
// "12." and "3.5" give "15.50".
QString ReturnRows::ComputeReturnTotal() const
{
    double total = 0;
    for (const ReturnRow& row : m_rows)
        total += LeadingNumber(row.Amount);
    return base::FormatNumber(total, "###0.00");
}

void ReturnRows::Clear()
{
    // The row count must stay at ReturnRowCount, because RowCount reports that constant and the
    // cells are indexed without a check.
    m_rows.assign(ReturnRowCount, {});
}

// Only the sign of the step counts. Up goes to the nearest whole number plus one, so 2.5 becomes 3
// and 3.5 becomes 5. Down subtracts from the value as typed, so 2.5 becomes 1.5, while 0.5 rounds
// to 0 and is left alone.
QString ReturnRows::StepQuantity(const QString& typed, int step)
{
    const double value = LeadingNumber(typed);
    const double rounded = std::nearbyint(value); // halves to even
    if (step > 0)
        return base::NumberText(rounded + 1);
    return rounded > 0 ? base::NumberText(value - 1) : typed;
}

QString ReturnRows::Text(base::Cell cell) const
{
    return m_rows[cell.Row].*Cells.at(cell.Column);
}

bool ReturnRows::IsEditable(base::Cell cell) const
{
    return cell.Column == Code || cell.Column == QtyReturned || cell.Column == Remarks;
}

// Returns the cell to go to next, or nothing when the pick or the quantity was refused. The last
// row has no successor, so from there the move goes back to its own code cell.
std::optional<base::Cell> ReturnRows::Enter(base::Cell cell, const QString& typed)
{
    switch (cell.Column) {
    case Code:
        if (!PickItem(cell.Row))
            return std::nullopt;
        return base::Cell{cell.Row, QtyReturned};
    case QtyReturned:
        if (!CommitQuantity(cell.Row, typed))
            return std::nullopt;
        break;
    case Remarks:
        m_rows[cell.Row].Remarks = typed;
        break;
    default:
        return cell;
    }
    return base::Cell{std::min(cell.Row + 1, ReturnRowCount - 1), Code};
}

std::optional<base::Cell> ReturnRows::End(base::Cell cell) const
{
    if (cell.Column < QtyReturned)
        return base::Cell{cell.Row, QtyReturned};
    return base::Cell{std::min(cell.Row + 1, ReturnRowCount - 1), Code};
}

// The row is written only by Refill at the end, so each refusal before it leaves the row as it
// was.
bool ReturnRows::PickItem(int index)
{
    ReturnRow& row = m_rows[index];
    const QString code = row.Code.trimmed();
    std::optional<IssuedItem> chosen;
    // A code the patient was issued is taken with the slip and quantity already in the row;
    // otherwise the list opens, limited to the row's slip if it has one.
    if (m_items.QuantityIssued(code) != 0) {
        chosen = IssuedItem{code, row.ChargeSlip, LeadingNumber(row.QtyIssued)};
    } else {
        if (!code.isEmpty())
            m_dialogs.Show(base::Information("That medicine was not posted to the patient.", "Notification"));
        chosen = m_dialogs.PickIssued(row.ChargeSlip.trimmed());
        if (chosen && !row.ChargeSlip.trimmed().isEmpty())
            chosen->ChargeSlip = row.ChargeSlip;
    }
    if (!chosen || chosen->Code.trimmed().isEmpty())
        return false;

    // Asked for this one slip, since the same code may stand on several.
    const hospital::StandingItem standing = m_items.Standing(chosen->ChargeSlip.trimmed(), chosen->Code.trimmed());
    if (standing.IsPending()) {
        m_dialogs.Show(base::Information("Pending return request was detected for this item with the same chargeslip.",
                                         "Notification"));
        return false;
    }
    const int found = FindItemRow(chosen->Code, chosen->ChargeSlip);
    // The row already holds this very item, so it is kept as it is, with any quantity typed into
    // it.
    if (found == index)
        return true;
    if (found >= 0) {
        m_dialogs.Show(
            base::Information("Drug code is already in line  " + QString::number(found + 1) + ".", "Notification"));
        return false;
    }
    const auto drug = m_items.SearchDrug(chosen->Code);
    if (!drug)
        return false;
    Refill(row, *drug, *chosen, standing);
    return true;
}

void ReturnRows::Refill(ReturnRow& row, const hospital::Drug& drug, const IssuedItem& issued,
                        const hospital::StandingItem& standing) const
{
    row.Code = issued.Code;
    row.Description = drug.DrugName + " " + drug.Description;
    row.Stock = base::NumberText(drug.StockOnHand);
    if (issued.IssuedQuantity > 0)
        SetPrice(row, standing);
    row.QtyIssued = base::NumberText(issued.IssuedQuantity);
    // A slip number already in the row stays, as it was what the list was limited to.
    if (row.ChargeSlip.isEmpty())
        row.ChargeSlip = issued.ChargeSlip;
    // Another item may have been issued in a smaller quantity than the one typed for the last.
    if (LeadingNumber(row.QtyReturned) > issued.IssuedQuantity)
        row.QtyReturned.clear();
    // A whole amount shows here without decimals, as "12.", and as "12.00" once a quantity is
    // committed; both parse to the same number.
    row.Amount = AmountOf(row, standing, "####.##");
}

bool ReturnRows::CommitQuantity(int index, const QString& typed)
{
    ReturnRow& row = m_rows[index];
    // Equal quantities pass: with 5 issued, 5 is accepted and 6 refused. A quantity of 0 is
    // accepted too, but clears the amount, so the row is not complete and will not be sent.
    if (LeadingNumber(row.QtyIssued) < LeadingNumber(typed)) {
        m_dialogs.Show(base::Exclamation("Quantity returned is greater than quantity issued.", "Notification"));
        return false;
    }
    // Read again: what stands may have moved since the pick, as when a send was refused for it.
    const hospital::StandingItem standing = m_items.Standing(row.ChargeSlip.trimmed(), row.Code.trimmed());
    SetPrice(row, standing);
    // Must be stored before the amount is worked out, because AmountOf reads the quantity from the
    // row.
    row.QtyReturned = typed;
    row.Amount = AmountOf(row, standing, "####.00");
    return true;
}

// Both sides are trimmed, so padding from the database doesn't hide a duplicate.
int ReturnRows::FindItemRow(const QString& code, const QString& chargeSlip) const
{
    return base::LineHolding(m_rows,
                             [&](const ReturnRow& row) {
                                 return row.ChargeSlip.trimmed() == chargeSlip.trimmed() &&
                                        row.Code.trimmed() == code.trimmed();
                             })
        .value_or(-1);
}

} // namespace supplies
