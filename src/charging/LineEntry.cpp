/*
 * Turns typed text into priced charge lines. Enter checks that the cell takes text, Step hands it
 * to the method of its column, and the Outcome that comes back decides the next cell. A drug or
 * service is built as a separate line, priced for m_patient, and goes in through Replace only
 * after its checks have passed. The lines, patient, department list and last hint live on between
 * calls, so the patient and the departments must be set before items are typed.
 */
#include "charging/LineEntry.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "charging/Discounts.h"
#include "charging/PackageLines.h"
#include "core/StockCheck.h"

namespace charging {
namespace {

using base::LeadingNumber;

// Help shows m_help only if that exact text is among the hints of the cell's column, so a new hint
// must be added to Hints as well.
constexpr char FirstHelp[] =
    "Type the Charging Code..(See Department Codes for the list) click View help Code to view List of Code";
constexpr char DepartmentHelp[] =
    "Type the Charging Code..(See Department Codes for the list) click View help Code to view list of code";
constexpr char ItemHelp[] = "Type the Service Code or First letters of Service Name then Press the <Enter> Key";
constexpr char DosageHelp[] = "Type Dosage Code or first letters of Dosage Name then Press <Enter>....";
constexpr char QuantityHelp[] = "Type how many quantity to charge...";
constexpr char AmountHelp[] = "Type the total amount to charge.....";

// By entry_column: the hints of each cell. The department's first one is that of a new slip, the other the one that a
// finished line leaves for the next.
const std::array<QStringList, 8> Hints{
    QStringList{FirstHelp, DepartmentHelp}, {ItemHelp}, {}, {DosageHelp}, {QuantityHelp}, {AmountHelp}, {}, {}};

constexpr char NotAboveZero[] = "Quantity should be greater than Zero!";
constexpr char SameService[] = "Can't charge the same Service !";
constexpr char CannotProcess[] = "The system can't process the specified item.";

// By entry_column.
constexpr std::array Cells{&ChargeLine::Department, &ChargeLine::ItemCode, &ChargeLine::Description,
                           &ChargeLine::Dosage,     &ChargeLine::Quantity, &ChargeLine::UnitPrice,
                           &ChargeLine::Amount,     &ChargeLine::Stat};

// One of the item. Nothing of another item stays on the line: neither its dosage nor its package.
ChargeLine WithItem(ChargeLine line, const QString& code, const QString& description, const QString& price)
{
    // The same code entered again keeps its dosage and package, yet its quantity still goes back
    // to 1. The amount is not worked out here; that is left to the caller.
    if (line.ItemCode != code)
        line.ClearItem();
    line.ItemCode = code;
    line.Description = description;
    line.Quantity = "1";
    line.UnitPrice = price;
    return line;
}

// A fee is typed and a package's item is priced by its package: neither was looked up for the patient.
bool HasPriceLookedUp(const ChargeLine& line)
{
    return line.HasItem() && !line.IsDoctorsFee() && line.PackageCode.isEmpty();
}

// A doctor's fee may be left at nothing.
bool IsValidQuantity(const ChargeLine& line, const QString& typed)
{
    // For a doctor's fee an empty text and "0" both pass; on other lines both are refused. Text
    // that is no plain number is refused on either.
    const auto quantity = base::PlainNumber(typed);
    if (line.IsDoctorsFee())
        return typed.isEmpty() || (quantity && *quantity >= 0);
    return quantity && *quantity > 0;
}

} // namespace

base::Notice TypedAmountNotACharge()
{
    return {NotAboveZero, "Message"};
}

// The session, the dialogs and the profile are kept by reference, so all three must outlive this
// object.
LineEntry::LineEntry(const core::Session& session, EntryDialogs& dialogs, const SlipProfile& profile)
    : m_session(session), m_dialogs(dialogs), m_profile(profile), m_rates(session.Db()), m_stock(session.Db()),
      m_checks(session.Db()), m_help(FirstHelp)
{}

void LineEntry::StartSlip(const core::Patient& patient)
{
    // The department list is not reset, so it need not be loaded again for each slip.
    m_patient = patient;
    m_lines = {};
    m_help = FirstHelp;
}

void LineEntry::ChangePatient(const core::Patient& patient)
{
    // Compared before m_patient is overwritten. The same patient with fresh details is still
    // stored, but the prices are not looked up again.
    const bool isAnother = patient.IdNum != m_patient.IdNum;
    m_patient = patient;
    if (!isAnother)
        return;
    // Declared outside the try so that the handler goes on from the line that failed. With five
    // lines and a failure at row 2, rows 0 and 1 keep their new prices, while rows 2 to 4 lose any
    // item whose price was looked up. Typed fees and package items stay.
    int row = 0;
    try {
        for (; row < m_lines.Count(); ++row)
            LookUpPriceAgain(row);
    } catch (...) {
        // No line that was not looked up again keeps the price of the patient before.
        for (; row < m_lines.Count(); ++row) {
            if (HasPriceLookedUp(m_lines[row]))
                m_lines[row].ClearItem();
        }
        throw;
    }
    TookBackTyped(); // no duplicate is found here, and nothing is in the editor to empty
    m_lines.AddRow();
}

// An Enter leaves the hint of the cell that it expects next. Where the editor is elsewhere, a refusal having kept
// it on its cell or a key having moved it, the cell's own hint is shown.
QString LineEntry::Help(base::Cell cell) const
{
    // The row is tested first because IsEditable reads the line without checking it.
    if (cell.Row < 0 || cell.Row >= m_lines.Count() || !IsEditable(cell))
        return {};
    const QStringList& hints = Hints.at(cell.Column);
    // After a package is added m_help is AmountHelp, but the cursor goes to a department cell.
    // That column lacks this text, so its first hint, FirstHelp, is shown. A column without hints
    // gives an empty text.
    return hints.contains(m_help) ? m_help : hints.value(0);
}

void LineEntry::DeleteRow(int row)
{
    m_lines.DeleteRow(row);
    m_help = FirstHelp;
}

void LineEntry::RepriceStock(bool isDiscounted)
{
    // The in-patient price needs both the patient's flag and no discount; any other case takes the
    // out-patient price.
    const bool paysInPatientPrice = m_rates.GetIPDPriceFlag(m_patient.IdNum) && !isDiscounted;
    for (int row = 0; row < m_lines.Count(); ++row) {
        ChargeLine& line = m_lines[row];
        // Only a line with a location can be looked up in stock, which leaves out services and
        // fees.
        if (!line.HasItem() || line.Location.isEmpty())
            continue;
        // An item that is no longer found keeps the price it has.
        if (const auto item = FindItem(line.Location, line.ItemCode)) {
            line.UnitPrice = base::NumberText(paysInPatientPrice ? item->SellingPriceIn : item->SellingPriceOut);
            line.ComputeAmount();
        }
    }
    m_lines.AddRow();
}

QString LineEntry::Text(base::Cell cell) const
{
    // Cells maps the column to a member of ChargeLine, so its order must follow entry_column. A
    // column outside it throws, but the row is the caller's to keep in range.
    return m_lines[cell.Row].*Cells.at(cell.Column);
}

bool LineEntry::IsEditable(base::Cell cell) const
{
    const ChargeLine& line = m_lines[cell.Row];
    // The description and the amount follow from the other cells. A price is typed only for a
    // doctor's fee, being looked up or set by a package elsewhere, and a stat mark needs an item
    // to apply to.
    switch (cell.Column) {
    case entry_column::Description:
    case entry_column::Amount:
        return false;
    case entry_column::UnitPrice:
        return line.IsDoctorsFee();
    case entry_column::Stat:
        return line.HasItem() && !line.IsDoctorsFee();
    default:
        return true;
    }
}

std::optional<base::Cell> LineEntry::Enter(base::Cell cell, const QString& typed)
{
    // A locked cell never reaches Step; its own text is simply put back.
    const Outcome outcome = IsEditable(cell) ? Step(cell, typed.trimmed()) : Outcome::Restored;
    // Comes before the next cell is chosen, because both NextLine and EntryLine count the lines.
    m_lines.AddRow();
    switch (outcome) {
    case Outcome::Refused:
        return std::nullopt;
    case Outcome::Restored:
        break;
    case Outcome::NextColumn:
        // From Item Code this passes over the description to Dosage. It can't run past the last
        // column: no step after Quantity answers NextColumn, and Quantity does so only for a
        // doctor's fee, whose Unit Price is editable.
        do {
            ++cell.Column;
        } while (!IsEditable(cell));
        break;
    case Outcome::NextLine:
        // With Enter on row 2, four lines give row 3, but with three lines the limit keeps it on
        // row 2.
        return base::Cell{std::min(cell.Row + 1, m_lines.Count() - 1), entry_column::Department};
    case Outcome::EntryLine:
        return StartOfEntryLine();
    }
    return cell;
}

LineEntry::Outcome LineEntry::Step(base::Cell cell, const QString& typed)
{
    switch (cell.Column) {
    case entry_column::Department:
        return EnterDepartment(cell.Row, typed);
    case entry_column::ItemCode:
        return EnterItem(cell.Row, typed);
    case entry_column::Dosage:
        return EnterDosage(m_lines[cell.Row], typed);
    case entry_column::Quantity:
        return EnterQuantity(m_lines[cell.Row], typed);
    case entry_column::UnitPrice:
        return EnterUnitPrice(m_lines[cell.Row], typed);
    // Stat is the only column left here, as Enter keeps the description and the amount out.
    default:
        return EnterStat(m_lines[cell.Row], typed);
    }
}

LineEntry::Outcome LineEntry::EnterDepartment(int row, const QString& typed)
{
    m_help = ItemHelp;
    // Tried before the department list, so a package's code need not be listed. Its lines are
    // appended, and the line typed on is not filled in.
    if (const auto package = LoadHemoPackage(m_session.Db(), typed)) {
        m_lines.Append(package->Lines);
        m_help = AmountHelp;
        m_dialogs.Show(base::Information("You have selected " + package->Name, "Notification"));
        return Outcome::EntryLine;
    }

    if (typed == department::Discount)
        return Refuse(NoDiscount(), Outcome::Restored);

    ChargeLine& line = m_lines[row];
    const bool isListed = m_departments.contains(typed);
    // A different listed code starts the line afresh, dropping its item. An unlisted code is kept
    // only on a line without an item; a line that has one stays whole. Typing the same code again
    // changes nothing.
    if (typed != line.Department && (isListed || !line.HasItem()))
        line = {.Department = typed};
    if (!isListed)
        return Refuse({"Department Code Not Exist!!!"});
    return typed.isEmpty() ? Outcome::Refused : Outcome::NextColumn;
}

LineEntry::Outcome LineEntry::EnterItem(int row, const QString& typed)
{
    m_help = QuantityHelp;
    ChargeLine& line = m_lines[row];
    // EnterDepartment can leave an unlisted code on the line. No item is looked up for it, and the
    // cursor just moves on.
    if (!m_departments.contains(line.Department))
        return Outcome::NextColumn;
    // The stock location decides first: a department that has one sells stock items, and only the
    // others are tried as a doctor's fee or a service.
    if (const auto location = m_stock.GetStockLocation(line.Department))
        return EnterStockItem(row, typed, *location);
    if (line.IsDoctorsFee())
        return EnterDoctor(row, typed);
    return EnterService(row, typed);
}

LineEntry::Outcome LineEntry::EnterDoctor(int row, const QString& typed)
{
    const auto doctor = m_dialogs.FindDoctor(typed);
    // Giving up the search moves on and leaves the line as it was, unlike the service search,
    // which stays on the cell.
    if (!doctor)
        return Outcome::NextColumn;
    if (IsRepeated(row, doctor->ResultCode))
        return Refuse({SameService});
    // The price starts at "0" because the fee is typed later in Unit Price. This path does not use
    // Replace, so the amount is worked out right after.
    m_lines[row] = WithItem(m_lines[row], doctor->ResultCode, TitledName(*doctor), "0");
    m_lines[row].ComputeAmount();
    return Outcome::NextColumn;
}

LineEntry::Outcome LineEntry::EnterService(int row, const QString& typed)
{
    const auto service = m_dialogs.FindService(m_lines[row].Department, typed);
    return service ? TakeService(row, *service) : Outcome::Refused;
}

LineEntry::Outcome LineEntry::TakeService(int row, const hospital::OtherRevenueRecord& service)
{
    ChargeLine& line = m_lines[row];
    // A restricted service also takes the present item off the line, whereas a repeated one leaves
    // the line alone.
    if (m_checks.IsOtherRevenueRestricted(service.ResultCode, line.Department)) {
        line.ClearItem();
        return Refuse({"Non-Emergency items cannot be charged for CASH-BASIS patient(s). "
                       "Please proceed to Cash Assessment entry.",
                       "Message"},
                      Outcome::Restored);
    }
    if (IsRepeated(row, service.ResultCode))
        return Refuse({SameService});

    // Everything is read from the database before the line changes, so a failure here leaves it as
    // it was.
    const QString price = ServicePrice(m_rates.RatesOf(line.Department, service), m_rates.FactsOf(m_patient),
                                       core::LoadHemoFlags(m_session.Db()));
    ChargeLine chosen = WithItem(line, service.ResultCode, service.OtherRevenue, price);
    // A newly chosen service starts without the stat mark. LookUpPriceAgain puts back the one that
    // the line had.
    chosen.Stat = StatNo;
    Replace(line, chosen);
    return Outcome::NextColumn;
}

LineEntry::Outcome LineEntry::EnterStockItem(int row, const QString& typed, const QString& location)
{
    // Text that starts with a number above zero, such as "1024", is taken as the code itself.
    // Other text, such as "para", opens the drug list, and giving that up restores the cell.
    const auto code = LeadingNumber(typed) > 0 ? typed : m_dialogs.PickDrug(location, typed);
    return code ? TakeStockItem(row, *code, location) : Outcome::Restored;
}

LineEntry::Outcome LineEntry::TakeStockItem(int row, const QString& code, const QString& location)
{
    // From here on the code from the stock record is used, not the typed one. LookUpPriceAgain
    // compares it with the line's old code.
    const auto item = FindItem(location, code);
    if (!item)
        return Refuse({"Code Not Exists!"});

    ChargeLine& line = m_lines[row];
    // The user is asked only when consent is needed. A "no" clears the item, as does a stock
    // refusal below, but an unknown or repeated code leaves the line alone.
    if (NeedsFormularyConsent(item->DrugCode) &&
        !m_dialogs.Confirm(base::Question(item->DrugName + " is not under PNF List. Do you want to Proceed?"))) {
        line.ClearItem();
        return Outcome::Refused;
    }
    if (const auto refusal = core::StockCheck(m_session).CheckStockLeft(item->DrugCode, location, item->DrugName)) {
        line.ClearItem();
        return Refuse(*refusal, Outcome::Restored);
    }
    if (IsRepeated(row, item->DrugCode))
        return Refuse({"Can't charge the same Medicine/Supply !"});

    ChargeLine chosen = WithItem(line, item->DrugCode, item->DrugName, StockPrice(*item, m_rates.FactsOf(m_patient)));
    // RepriceStock finds the item again by this location and passes over lines without one.
    chosen.Location = location;
    Replace(line, chosen);
    return Outcome::NextColumn;
}

LineEntry::Outcome LineEntry::EnterDosage(ChargeLine& line, const QString& typed)
{
    const auto location = m_stock.GetStockLocation(line.Department);
    // Only pharmacy items have a dosage. Elsewhere Enter moves on without storing what was typed.
    if (!location || !m_stock.IsPharmacy(*location))
        return Outcome::NextColumn;
    const auto dosage = m_dialogs.FindDosage(typed);
    // A search given up and a code not found both come back empty, so both get this message.
    if (!dosage)
        return Refuse(base::Information("Dosage code does not exist.", "Notification"));

    // Without stock counting there is no item to compare with, and the dosage is never short.
    const auto item = core::StockCheck(m_session).IsCounted() ? FindItem(*location, line.ItemCode) : std::nullopt;
    // The dosage's frequency becomes the quantity. At 10 with 6 on hand it is short, and both
    // cells are emptied; at 6 with 6 on hand it passes.
    const bool isShort = item && LeadingNumber(dosage->Frequency) > item->StockOnHand;
    ChargeLine dosed = line;
    dosed.Dosage = isShort ? QString() : dosage->ResultCode;
    dosed.Quantity = isShort ? QString() : dosage->Frequency;
    Replace(line, dosed);
    if (!isShort)
        return Outcome::NextColumn;
    // The item holds a value here, since isShort can't be true without one.
    return Refuse(base::Critical(QString("There is no enough stock left for %1. Remaining stock is %2. %3")
                                     .arg(item->DrugName, base::NumberText(item->StockOnHand), CannotProcess),
                                 "Notification"),
                  Outcome::Restored);
}

LineEntry::Outcome LineEntry::EnterQuantity(ChargeLine& line, const QString& typed)
{
    m_help = DepartmentHelp;
    if (!IsValidQuantity(line, typed))
        return Refuse({NotAboveZero});

    const core::StockCheck stock(m_session);
    if (const auto location = stock.IsCounted() ? m_stock.GetStockLocation(line.Department) : std::nullopt) {
        if (const auto refusal = stock.CheckQuantity(line.ItemCode, *location, typed)) {
            // A quantity that the stock refuses falls back to 1, not to the one before, and
            // Replace brings an existing amount into line with it.
            ChargeLine single = line;
            single.Quantity = "1";
            Replace(line, single);
            return Refuse(*refusal, Outcome::Restored);
        }
    }
    // A doctor's fee is let through at zero because its price is typed in the next step.
    if (!line.IsDoctorsFee() && LeadingNumber(line.UnitPrice) == 0) {
        return Refuse(base::Information(
            "Unable to proceed Zero Unit Price, Please Contact MIS Department \n for further instruction!"));
    }

    line.Quantity = typed;
    // Entering the quantity again takes the stat mark off, so that the amount is worked out
    // without the stat rate. The mark has to be typed again afterwards.
    line.Stat = StatNo;
    line.ComputeAmount();
    return line.IsDoctorsFee() ? Outcome::NextColumn : Outcome::NextLine;
}

LineEntry::Outcome LineEntry::EnterUnitPrice(ChargeLine& line, const QString& typed)
{
    // Text that is no number counts as 0 and is refused along with zero and negative prices.
    const double price = base::PlainNumber(typed).value_or(0);
    if (price <= 0)
        return Refuse(TypedAmountNotACharge());
    // By default a fee can't go below the price on the line: with 500 there, 400 is refused and
    // 500 passes. When the profile sets the quantity as the floor, a quantity of 2 lets 400
    // through but refuses 1.
    const double floor = LeadingNumber(m_profile.KeepsFeeAboveQuantity ? line.Quantity : line.UnitPrice);
    if (price < floor)
        return Refuse({"Quantity should be greater than original value!"}, Outcome::Restored);
    line.UnitPrice = typed;
    line.ComputeAmount();
    return Outcome::NextLine;
}

LineEntry::Outcome LineEntry::EnterStat(ChargeLine& line, const QString& typed)
{
    const bool changesAmounts = typed == StatYes || line.Stat == StatYes;
    // Read before the mark changes, so a failing database leaves the line as it was. It is needed
    // when the mark goes on and also when it comes off.
    const double percent = changesAmounts ? m_rates.HemoStatRate() : 0;
    // Anything but StatYes counts as StatNo, even invalid text. The refusal below then puts that
    // stored mark back in the cell.
    line.Stat = typed == StatYes ? StatYes : StatNo;
    if (changesAmounts)
        m_lines.ApplyStatRate(percent);
    return typed == line.Stat ? Outcome::NextLine
                              : Refuse(base::Question("Invalid Stat Code!", "Information"), Outcome::Restored);
}

LineEntry::Outcome LineEntry::Refuse(const base::Notice& notice, Outcome outcome)
{
    m_dialogs.Show(notice);
    return outcome;
}

bool LineEntry::IsRepeated(int row, const QString& itemCode)
{
    // Both sides are trimmed so that padding in a code does not hide a repeat. The same item under
    // another department is no repeat.
    const QString department = m_lines[row].Department.trimmed();
    return RefuseRepeated(m_lines.All(), row,
                          [&](const ChargeLine& line) {
                              return line.Department.trimmed() == department &&
                                     line.ItemCode.trimmed() == itemCode.trimmed();
                          })
        .has_value();
}

// Whatever refuses the item for this patient leaves the line without it, so that no price of the patient before stays.
void LineEntry::LookUpPriceAgain(int row)
{
    // A copy, because the Take methods overwrite the line, and its quantity and stat mark are
    // needed afterwards.
    const ChargeLine before = m_lines[row];
    if (!HasPriceLookedUp(before))
        return;
    // Stays Refused when the service search comes back empty, which clears the item below.
    Outcome outcome = Outcome::Refused;
    if (const auto location = m_stock.GetStockLocation(before.Department))
        outcome = TakeStockItem(row, before.ItemCode, *location);
    else if (const auto service = m_dialogs.FindService(before.Department, before.ItemCode))
        outcome = TakeService(row, *service);

    ChargeLine& line = m_lines[row];
    // Only NextColumn means that the item was taken. The search may also return another service
    // than the one on the line, and that must not slip in under the old quantity.
    if (outcome != Outcome::NextColumn || line.ItemCode != before.ItemCode) {
        line.ClearItem();
        return;
    }
    // Taking the item set its quantity to 1. A line of 3 gets its 3 back here, and Replace works
    // out an existing amount from that and the new price.
    ChargeLine kept = line;
    kept.Quantity = before.Quantity;
    kept.Stat = before.Stat;
    Replace(line, kept);
}

bool LineEntry::NeedsFormularyConsent(const QString& drugCode) const
{
    // All three must hold, and a later check runs only if those before it do. The last is asked
    // with the drug's code, although its name speaks of a patient.
    return m_checks.HasClassificationType(drugCode) && m_checks.IsValidPHICPatient(m_patient.IdNum) &&
           !m_checks.IsPNFPatient(drugCode);
}

std::optional<hospital::Drug> LineEntry::FindItem(const QString& location, const QString& code) const
{
    return m_stock.FindItem(location, code, m_profile.FindsItemsByAdmission ? m_patient.IdNum : QString());
}

// A line that had an amount never keeps the old one beside a new quantity or price, not even if the database fails.
void LineEntry::Replace(ChargeLine& line, ChargeLine changed) const
{
    // The amount on the old line decides. If it is empty, none is worked out here, and it waits
    // for EnterQuantity or EnterUnitPrice.
    if (!line.Amount.isEmpty() && changed.Stat == StatYes)
        changed.ApplyStatRate(m_rates.HemoStatRate());
    else if (!line.Amount.isEmpty())
        changed.ComputeAmount();
    // Moved in only once the copy is complete, so an exception from the rate look-up leaves the
    // old line whole.
    line = std::move(changed);
}

} // namespace charging
