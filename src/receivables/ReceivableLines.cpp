/*
 * Turns what is typed in the receivable grid into priced lines. A code goes through EnterCode,
 * which picks one of three look-ups by the kind of line. The look-ups of services and supplies
 * turn away an item already selected and fill the line through Choose, so that its price,
 * zero-price mark and amount change together. Quantities and amounts left without Enter come in
 * through Leave, and package items through PackageLineOf. The room class and senior citizen mark
 * last given to ChangePatient decide the prices found from then on.
 */
#include "receivables/ReceivableLines.h"

#include "base/Numbers.h"
#include "base/Text.h"

namespace receivables {
namespace {

using assessment::AssessmentLine;
using assessment::No;
using assessment::Yes;
using base::FormatAmount;
using base::LeadingNumber;

constexpr char Assessment[] = "Assessment";
constexpr char InvalidCode[] = "Invalid Code";

// The service's rate for the room class: "A" to "H" only.
double RateOfClass(const hospital::OtherRevenueRecord& service, const QString& roomClass)
{
    // Class "C" takes the rate at index 2. An empty class, a longer one or a small letter gives 0,
    // and Choose then marks the line as having no price.
    const QString letter = roomClass.trimmed();
    if (letter.size() != 1 || letter.front() < 'A' || letter.front() > 'H')
        return 0;
    return service.Rates.at(letter.front().unicode() - 'A');
}

// The item chosen on the line, at its price times the quantity that the line holds.
void Choose(AssessmentLine& line, const QString& code, const QString& name, double price)
{
    line.Code = code;
    line.Particular = name;
    line.Price = FormatAmount(price);
    // Set again at each choice, so a line that goes from an unpriced item to a priced one loses
    // the mark. A price of 250 with a quantity of 2 gives an amount of 500.
    line.ZeroPrice = price == 0 ? Yes : No;
    line.Amount = FormatAmount(price * LeadingNumber(line.Quantity));
}

} // namespace

assessment::EntryProfile ReceivableLinesProfile()
{
    using namespace assessment::column;
    // Leave uses a cell's column as an index into Columns, so this order must be the grid's own.
    return {.Columns = {Department, Code, Particular, Price, Quantity, Amount},
            .HasStat = false,
            .ChecksQuantity = false,
            .AdjustsRates = false,
            .TypesZeroPriceAsAmount = true,
            .QuantityWithDepartment = true,
            .ListsExamDepartments = false,
            .RefusesUnreadableAmount = true,
            .RefusesAmountBelowZero = true};
}

// The dialogs are kept here under their own type as well, because PickSupply is declared in
// ReceivableDialogs. They are held by reference and must outlive the lines.
ReceivableLines::ReceivableLines(const core::Session& session, ReceivableDialogs& dialogs)
    : AssessmentEntry(session, dialogs, ReceivableLinesProfile()), m_supplyDialogs(dialogs)
{}

void ReceivableLines::ChangePatient(const core::Patient& patient, bool isSeniorCitizen)
{
    m_patient = patient;
    m_isSeniorCitizen = isSeniorCitizen;
}

AssessmentLine ReceivableLines::PackageLineOf(const packages::PackageLine& item) const
{
    // The unit price is worked back from the item's total: an amount of 300 for a quantity of 4
    // gives 75. A quantity of 0 gives a price of 0 instead of a division by zero, and the amount
    // stays.
    const double quantity = LeadingNumber(item.Quantity);
    return {.Department = item.RevenueID,
            .Code = item.ItemID,
            .Particular = item.Description,
            .Price = FormatAmount(quantity == 0 ? 0 : LeadingNumber(item.Amount) / quantity),
            .Quantity = item.Quantity,
            .Amount = FormatAmount(LeadingNumber(item.Amount)),
            .ZeroPrice = No,
            .SearchInventory = item.LocationID.isEmpty() ? No : Yes,
            .Location = item.LocationID,
            .IsFromPackage = true};
}

// A quantity or an amount typed and left without Enter still counts, and the amount follows the quantity. A cell
// passed through unchanged changes nothing: an amount typed for a line of no price stays. An amount that is not a
// plain number stays as typed, for the save to refuse.
void ReceivableLines::Leave(base::Cell cell, const QString& typed)
{
    if (cell.Row >= RowCount() || typed == Text(cell))
        return;
    const int column = ReceivableLinesProfile().Columns.at(cell.Column);
    AssessmentLine& line = Line(cell.Row);
    // An emptied quantity is ignored, and so is one typed on a doctor's fee. At a price of 150, a
    // typed 3 makes the amount 450.
    if (column == assessment::column::Quantity && !typed.isEmpty() && !line.IsDoctorsFee()) {
        line.Quantity = typed;
        if (!line.Code.isEmpty())
            line.Amount = FormatAmount(LeadingNumber(line.Price) * LeadingNumber(typed));
    } else if (column == assessment::column::Amount) {
        line.Amount = base::PlainNumber(typed) ? FormatAmount(LeadingNumber(typed)) : typed;
    }
}

ReceivableLines::Outcome ReceivableLines::EnterCode(int row, const QString& typed)
{
    const AssessmentLine& line = Line(row);
    // Asked first, so a doctor's fee goes to the doctor look-up whatever its inventory mark says.
    if (line.IsDoctorsFee())
        return SelectDoctorFee(row, typed);
    if (line.SearchInventory == Yes)
        return SelectSupply(row, typed);
    return SelectOtherRevenue(row, typed);
}

ReceivableLines::Outcome ReceivableLines::SelectDoctorFee(int row, const QString& typed)
{
    if (!TakeDoctor(row, typed))
        return Refuse({InvalidCode});
    return Outcome::ToAmount;
}

ReceivableLines::Outcome ReceivableLines::SelectOtherRevenue(int row, const QString& typed)
{
    AssessmentLine& line = Line(row);
    const auto service = m_dialogs.FindService(line.Department, typed);
    if (!service)
        return Outcome::Refused;
    if (IsExamSelected(row, line.Department, service->ResultCode)) {
        m_dialogs.Show(base::Exclamation("Exam already selected.", Assessment));
        line.Code.clear();
        return Outcome::Restored;
    }
    Choose(line, service->ResultCode, service->OtherRevenue, RateOfClass(*service, m_patient.RoomClassID));
    return Outcome::NextCell;
}

ReceivableLines::Outcome ReceivableLines::SelectSupply(int row, const QString& typed)
{
    AssessmentLine& line = Line(row);
    // A plain number is taken as the code itself; other text opens the pick list. When nothing is
    // picked, the empty code goes through the same look-up below.
    const QString code =
        base::PlainNumber(typed)
            ? typed
            : m_supplyDialogs.PickSupply(line.Location, typed, base::ProperCase(line.Particular)).value_or("");
    const auto item = m_stock.FindItem(line.Location, code, m_patient.IdNum);
    if (!item)
        return Refuse({InvalidCode});
    // The code chosen is compared, not the text that was typed to find it.
    if (IsExamSelected(row, line.Department, item->DrugCode)) {
        m_dialogs.Show(base::Exclamation("Supply already selected.", Assessment));
        line.Code.clear();
        Refuse({InvalidCode});
        return Outcome::Restored;
    }
    Choose(line, item->DrugCode, item->DrugName, m_isSeniorCitizen ? item->SellingPriceIn : item->SellingPriceOut);
    return Outcome::NextCell;
}

} // namespace receivables
