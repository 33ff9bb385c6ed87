/*
 * Keeps a request as lines of text and turns each typed cell into a changed line and a next cell.
 * Enter hands the text to Step, which picks the column's routine; that routine looks up, checks
 * and prices, writes into the line and answers Done or Refused. A taken code sets IsAccepted,
 * which IsComplete needs, and IsComplete in turn decides when a blank line is added. The list
 * starts with one line and no deletion takes it below one, so row 0 can be read at any time.
 */
#include "supplies/RequestLines.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/StockCheck.h"

namespace supplies {
namespace {

using namespace request_column;
using base::LeadingNumber;

// Text indexes this by column, so the order must follow request_column: column 4 is Quantity in
// both. A column past GenericFlag makes at() throw.
constexpr std::array Cells{&RequestLine::Number,  &RequestLine::Code,       &RequestLine::Description,
                           &RequestLine::Dosage,  &RequestLine::Quantity,   &RequestLine::Amount,
                           &RequestLine::Remarks, &RequestLine::GenericFlag};

RequestLine NewLine(int number)
{
    return {.Number = " " + QString::number(number)};
}

// A refusal of the item empties what the line said of it; the remarks stay.
void ClearItem(RequestLine& line)
{
    line.Code.clear();
    line.Description.clear();
    line.Dosage.clear();
    line.Quantity.clear();
    line.Amount.clear();
    // Price and acceptance go with the text, or a later quantity would be priced for the refused
    // item and the line could count as complete.
    line.UnitPrice = 0;
    line.IsAccepted = false;
}

} // namespace

// Session, profile and dialogs are held by reference and must outlive this object; the patient is
// copied.
RequestLines::RequestLines(const core::Session& session, const RequestProfile& profile,
                           const core::ChartPatient& patient, RequestDialogs& dialogs)
    : m_session(session), m_profile(profile), m_patient(patient), m_dialogs(dialogs), m_drugs(session.Db()),
      m_checks(session.Db()), m_lines{NewLine(1)}
{}

// The amount must be present but may be "0", as on a generic line. Only the pharmacy needs a
// dosage.
bool RequestLines::IsComplete(int row) const
{
    const RequestLine& line = m_lines[row];
    return line.IsAccepted && !line.Code.isEmpty() && !line.Quantity.isEmpty() && !line.Amount.isEmpty() &&
           (!m_profile.IsPharmacy() || !line.Dosage.isEmpty());
}

bool RequestLines::HasCompleteLine() const
{
    for (int row = 0; row < RowCount(); ++row)
        if (IsComplete(row))
            return true;
    return false;
}

std::optional<QString> RequestLines::Prompt(int column)
{
    switch (column) {
    case Code:
        return "Type Item Code or first 4 letters of Item Name then Press <Enter>....";
    case Dosage:
        return "Type Dosage Code or first letters of Dosage Name then Press <Enter>....";
    case Quantity:
        return "Type Quantity to request then Press <Enter>....";
    case Remarks:
        return "Type Addition Remarks and then Press <Enter>....";
    default:
        return std::nullopt;
    }
}

QString RequestLines::Text(base::Cell cell) const
{
    return m_lines[cell.Row].*Cells.at(cell.Column);
}

bool RequestLines::IsEditable(base::Cell cell) const
{
    switch (cell.Column) {
    case Code:
    case Quantity:
    case Remarks:
        return true;
    case Dosage:
        return m_profile.IsPharmacy();
    case Description:
        return m_profile.IsPharmacy() && (!m_isDescriptionLocked || m_lines[cell.Row].IsFreeLine());
    case Amount:
        return m_profile.IsPharmacy() && m_lines[cell.Row].IsFreeLine();
    default:
        return false;
    }
}

// Nothing means the entry was refused. A cell that takes no text returns itself, and the typed
// text is dropped.
std::optional<base::Cell> RequestLines::Enter(base::Cell cell, const QString& typed)
{
    if (!IsEditable(cell))
        return cell;
    if (Step(cell.Row, cell.Column, typed) == Outcome::Refused)
        return std::nullopt;

    // This waits until Step is done, because adding a line can move the vector's storage and would
    // leave Step's line references dangling.
    if (IsComplete(cell.Row))
        AddRow(cell.Row);
    // With a single line, Enter in its remarks goes to row 1 if the line was complete and a new
    // one was added; otherwise it stays on row 0.
    if (cell.Column == Remarks)
        return base::Cell{std::min(cell.Row + 1, RowCount() - 1), Code};
    // On an ordinary pharmacy line, Quantity skips the locked Amount and goes to Remarks, which is
    // editable on any line.
    for (base::Cell next{cell.Row, cell.Column + 1}; next.Column <= Remarks; ++next.Column)
        if (IsEditable(next))
            return next;
    return cell;
}

// The typed text is not stored here. The row test covers a row that no longer exists, such as a
// last row just deleted.
void RequestLines::Leave(base::Cell cell, const QString&)
{
    if (cell.Row < RowCount() && IsComplete(cell.Row))
        AddRow(cell.Row);
}

std::optional<base::Cell> RequestLines::End(base::Cell cell) const
{
    const int bound = m_profile.IsPharmacy() ? Amount : Quantity;
    // From a supply line's Code this passes Description and Dosage and stops at Quantity; from
    // Quantity it stays.
    for (base::Cell next = cell; next.Column < bound;)
        if (++next.Column; IsEditable(next))
            return next;
    return cell;
}

RequestLines::Outcome RequestLines::Step(int row, int column, const QString& typed)
{
    RequestLine& line = m_lines[row];
    switch (column) {
    case Code:
        return m_profile.IsPharmacy() ? EnterMedicine(row, typed) : EnterSupply(row, typed);
    case Description:
        line.Description = typed;
        return Outcome::Done;
    case Dosage:
        return EnterDosage(line, typed);
    case Quantity:
        return EnterQuantity(line, typed);
    case Remarks:
        line.Remarks = typed;
        return Outcome::Done;
    default:
        return Outcome::Done; // a free line's amount is its quantity's
    }
}

RequestLines::Outcome RequestLines::EnterSupply(int row, const QString& typed)
{
    RequestLine& line = m_lines[row];
    if (line.Code.isEmpty())
        line.Code = typed;

    const bool isTyped = LeadingNumber(typed) > 0;
    const auto code = CodeOf(typed);
    if (!code)
        return Outcome::Refused;
    const auto item = FindItem(*code);
    const auto noStock = [&] { return RefuseNoStock(line, *code, [&] { return item ? item->DrugName : *code; }); };
    // A picked code is tested for stock before its record, a typed one after, so an unknown typed
    // code is told it does not exist rather than that it is out of stock.
    if (const auto refused = isTyped ? std::nullopt : noStock())
        return *refused;
    if (!item)
        return Refuse({"Code Not Exists!"});
    if (const auto refused = isTyped ? noStock() : std::nullopt)
        return *refused;
    if (item->IsInactive)
        return Refuse(base::Exclamation("Record is inactive...please reenter...", "Message"));
    if (IsRequested(row, item->DrugCode)) {
        // The code goes, and with it the line's item: what else the line holds stays to be seen.
        line.Code.clear();
        line.IsAccepted = false;
        return Refuse({m_profile.SameItem});
    }
    FillItem(line, *item);
    return Outcome::Done;
}

RequestLines::Outcome RequestLines::EnterMedicine(int row, const QString& typed)
{
    RequestLine& line = m_lines[row];
    // This comes before CodeOf, because "00" is not above zero and would open the pick list.
    if (typed.trimmed() == FreeLineCode) {
        // Its medicine is typed by hand, and carries no price.
        line.Code = typed;
        line.UnitPrice = 0;
        line.IsAccepted = true;
        RecomputeAmount(line);
        return Outcome::Done;
    }
    // Set before the look-up, so descriptions lock even if this code is then refused.
    m_isDescriptionLocked = true;
    if (line.Code.isEmpty())
        line.Code = typed;

    const bool isTyped = LeadingNumber(typed) > 0;
    const auto chosen = CodeOf(typed);
    if (!chosen)
        return Refuse(base::Information("Please Enter Quantity!"));
    const QString& code = *chosen;
    const auto picked = [&] {
        const auto item = FindItem(code);
        return item ? item->DrugName : code;
    };
    if (const auto refused = isTyped ? std::nullopt : RefuseNoStock(line, code, picked))
        return *refused;

    if (IsGenericMode()) {
        if (const auto generic = m_drugs.SearchGeneric(code)) {
            // The pharmacy chooses the brand; a generic line has no price, and may stand twice.
            line.Code = code;
            line.Description = generic->GenericName + "(" + generic->ClassificationName + ")";
            line.UnitPrice = 0;
            // Not left empty, since IsComplete asks for an amount.
            line.Amount = "0";
            line.GenericFlag = "1";
            line.IsAccepted = true;
            return Outcome::Done;
        }
    }

    const auto item = FindItem(code);
    if (!item)
        return Refuse({"Code Not Exists!"});
    if (!IsGenericMode()) {
        if (const auto refused = isTyped ? RefuseNoStock(line, code, [&] { return item->DrugName; }) : std::nullopt)
            return *refused;
        // The tests run left to right, so the question appears only for a valid PHIC patient and
        // an item off the PNF list. A "no" takes the item off the line.
        if (m_checks.IsValidPHICPatient(m_patient.IdNum) && !m_checks.IsPNFPatient(item->DrugCode) &&
            !m_dialogs.Confirm(base::Question(item->DrugName + " is not under PNF List. Do you want to Proceed?"))) {
            ClearItem(line);
            return Outcome::Refused;
        }
    }
    if (item->IsInactive)
        return Refuse(base::Exclamation("Record is inactive...please reenter...", "Message"));
    // The line keeps the code as typed; only the editor lets it go.
    if (IsRequested(row, item->DrugCode))
        return Refuse({m_profile.SameItem});

    FillItem(line, *item);
    if (IsGenericMode()) {
        // With dosage and quantity filled in, the line can be complete from its code alone, and
        // Enter then adds the next one.
        line.Dosage = "PRN";
        line.Quantity = "1";
        line.GenericFlag.clear(); // not a generic line, whatever the line held before
        RecomputeAmount(line);
    } else {
        line.GenericFlag = "0";
    }
    return Outcome::Done;
}

RequestLines::Outcome RequestLines::EnterDosage(RequestLine& line, const QString& typed)
{
    const auto dosage = m_dialogs.FindDosage(typed);
    if (!dosage)
        return Refuse({"Dosage Code Does not Exist !"});
    line.Dosage = dosage->ResultCode;
    // The dosage's frequency replaces any quantity typed before: at a price of 2.5, a frequency of
    // 3 gives an amount of 7.5.
    line.Quantity = dosage->Frequency;
    RecomputeAmount(line);
    return Outcome::Done;
}

RequestLines::Outcome RequestLines::EnterQuantity(RequestLine& line, const QString& typed)
{
    // Whole units only: "1/2" or "1.5" would be priced as something else than what is asked for.
    if (!base::IsDigits(typed) || LeadingNumber(typed) <= 0)
        return Refuse({"Quantity should be greater than zero!"});
    if (const auto refusal = core::StockCheck(m_session).CheckQuantity(line.Code, m_profile.Location, typed)) {
        // The refused quantity is not kept; the line falls back to one unit and its price.
        line.Quantity = "1";
        RecomputeAmount(line);
        return Refuse(*refusal);
    }
    line.Quantity = typed.trimmed();
    RecomputeAmount(line);
    return Outcome::Done;
}

std::optional<QString> RequestLines::CodeOf(const QString& typed)
{
    // "123" is returned unchecked for the caller to look up, while letters or a zero open the pick
    // list.
    if (LeadingNumber(typed) > 0)
        return typed;
    const auto picked = m_dialogs.PickItem(m_profile.Location, typed);
    if (!picked || picked->isEmpty())
        return std::nullopt;
    return picked;
}

std::optional<RequestLines::Outcome> RequestLines::RefuseNoStock(RequestLine& line, const QString& code,
                                                                 const std::function<QString()>& nameOf)
{
    const auto refusal = core::StockCheck(m_session).CheckStockLeft(code, m_profile.Location, nameOf);
    if (!refusal)
        return std::nullopt;
    ClearItem(line);
    return Refuse(*refusal);
}

std::optional<hospital::Drug> RequestLines::FindItem(const QString& code) const
{
    return m_drugs.SearchDrug(m_profile.Location, code, m_patient.IdNum);
}

bool RequestLines::IsRequested(int row, const QString& code)
{
    return RefuseRepeated(m_lines, row,
                          [&](const RequestLine& other) { return other.Code.trimmed() == code.trimmed(); })
        .has_value();
}

void RequestLines::FillItem(RequestLine& line, const hospital::Drug& item) const
{
    line.Code = item.DrugCode;
    line.Description = item.DrugName;
    line.UnitPrice = PriceOf(item);
    line.IsAccepted = true;
    // Until a quantity is known the amount shows the price of one unit. A line that already holds
    // 4 and gets an item at 12.5 shows 50.
    if (line.Quantity.isEmpty())
        line.Amount = base::NumberText(line.UnitPrice);
    else
        RecomputeAmount(line);
}

hospital::DrugPrices PricesFor(const core::ChartPatient& patient)
{
    return core::IsVisitNumber(patient.IdNum) ? hospital::DrugPrices::OutPatient : hospital::DrugPrices::InPatient;
}

double RequestLines::PriceOf(const hospital::Drug& item) const
{
    return hospital::SellingPrice(item, PricesFor(m_patient));
}

void RequestLines::RecomputeAmount(RequestLine& line) const
{
    line.Amount = base::NumberText(LeadingNumber(line.Quantity) * line.UnitPrice);
}

void RequestLines::AddRow(int row)
{
    if (RowCount() > 1 && !IsComplete(RowCount() - 1))
        return;
    if (IsComplete(row))
        m_lines.push_back(NewLine(RowCount() + 1));
}

base::Cell RequestLines::DeleteRow(int row)
{
    // The first line is emptied even when others follow, and its number comes back with Renumber.
    if (row == 0)
        m_lines[0] = {};
    else
        m_lines.erase(m_lines.begin() + row);
    Renumber();
    return {RowCount() - 1, Code};
}

std::optional<base::Notice> RequestLines::CheckDelete(int row) const
{
    const auto isQualified = [&](int r) {
        // The number column is left out, since a line has a number even when nothing was typed.
        for (int column = Code; column <= GenericFlag; ++column)
            if (!base::IsBlank(Text({r, column})))
                return true;
        return false;
    };
    // The row == 0 test must come first, as there is no line above the first to read.
    if (!isQualified(row) && (row == 0 || m_lines[row - 1].Description.isEmpty()))
        return base::Question("Cannot continue. No Data to delete !", "Information");
    if (!isQualified(row))
        return base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE");
    return std::nullopt;
}

base::Cell RequestLines::RemoveRow(int row)
{
    if (RowCount() > 1)
        m_lines.erase(m_lines.begin() + row);
    else
        m_lines[0] = {};
    Renumber();
    // Typing goes on in the line that moved up. Of three lines, removing row 1 returns row 1, and
    // removing row 2 returns row 1, now the last.
    return {std::min(row, RowCount() - 1), Code};
}

void RequestLines::Renumber()
{
    for (int row = 0; row < RowCount(); ++row)
        m_lines[row].Number = QString::number(row + 1);
}

RequestLines::Outcome RequestLines::Refuse(const base::Notice& notice)
{
    m_dialogs.Show(notice);
    return Outcome::Refused;
}

} // namespace supplies
