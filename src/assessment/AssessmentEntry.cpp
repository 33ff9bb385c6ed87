/*
 * Turns what is typed in a grid cell into changes to the lines and the next cell to edit. Enter
 * maps the grid position to a line column, Step hands the text to that column's method, and the
 * Outcome it returns becomes a cell, with MoveToNextCell and Land passing over closed columns.
 * m_skip holds the stops for the whole grid, m_heldOpen opens a single cell beside them, and the
 * profile switches checks on and off. Start has to run before any typing, because it takes the
 * patient and loads the settings that the look-ups and the pricing read.
 */
#include "assessment/AssessmentEntry.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "charging/LineEntry.h"
#include "core/StockCheck.h"

namespace assessment {
namespace {

using base::FormatAmount;
using base::LeadingNumber;
using hospital::ExamKind;

constexpr char Assessment[] = "Assessment";
constexpr char InvalidCode[] = "Invalid Code";

// Departments whose lines are neither a plain charge nor typed by amount.
const QStringList ListedDepartments{"LB", "XR", "CT", "US", "HS", "AU", "PA", "NU", "PT", "DA", "DZ", "MN", "UR", "HQ"};
// Departments that search no master: only their stock, if they keep any.
const QStringList UnsearchedDepartments{"PH", "DA", "MN", "EM", "LM", "LC", "RS", "UR"};
// Medicines and supplies, found in the inventory once more after the exam look-up.
const QStringList DrugDepartments{"DZ", "DA", "CS", "PH"};

// Ties a department to the exam master its codes are looked up in. A department without an entry
// goes to the service look-up in FindExamCharge, unless UnsearchedDepartments names it.
struct ExamDepartment
{
    const char* Department;
    ExamKind Kind;
};

// clang-format off
constexpr ExamDepartment ExamDepartments[] = {
    {"LB", ExamKind::Laboratory}, {"PA", ExamKind::Pulmonary},  {"PT", ExamKind::Rehabilitation},
    {"XR", ExamKind::XRay},       {"CT", ExamKind::CTScan},     {"US", ExamKind::Ultrasound},
    {"AU", ExamKind::Audiometry}, {"NU", ExamKind::Nuclear},    {"HS", ExamKind::HeartStation},
};
// clang-format on

std::optional<ExamKind> ExamKindOf(const QString& department)
{
    for (const ExamDepartment& exam : ExamDepartments) {
        if (department == exam.Department)
            return exam.Kind;
    }
    return std::nullopt;
}

// Compares the whole text, untrimmed: "y" is a mark, "y " is not, and ApplyStatRates then writes
// No over it.
bool IsStatMark(const QString& text)
{
    return text == "Y" || text == "y";
}

// Two lines hold the same item when they are of one department and one code, whatever blanks a server's fixed-width
// column padded either with.
bool IsSameItem(const AssessmentLine& line, const QString& department, const QString& code)
{
    return line.Department.trimmed() == department.trimmed() && line.Code.trimmed() == code.trimmed();
}

} // namespace

EntryProfile AssessmentProfile()
{
    using namespace column;
    return {.Columns = {Department, Code, Particular, Price, Quantity, Amount, Stat}, .HasStat = true};
}

// The session and the dialogs are held by reference and must outlive this object. The first line
// is added here so that FirstCell points at a real row even before Start.
AssessmentEntry::AssessmentEntry(const core::Session& session, AssessmentDialogs& dialogs, EntryProfile profile)
    : m_session(session), m_dialogs(dialogs), m_stock(session.Db()), m_checks(session.Db()),
      m_profile(std::move(profile)), m_store(session.Db())
{
    m_lines.emplace_back();
}

void AssessmentEntry::Start(const core::Patient& patient)
{
    m_patient = patient;
    m_lines = {AssessmentLine()};
    // Every column is closed first, then the three that are typed on an ordinary line are opened.
    // Price, Amount and Stat open later, as the steps call for them.
    m_skip.fill(true);
    m_skip[column::Department] = m_skip[column::Code] = m_skip[column::Quantity] = false;
    m_heldOpen.reset();
    m_packageCode.clear();
    // The switch, settings and flags are read once per assessment, so a change made to them
    // meanwhile counts from the next Start.
    m_drugSearchByIdNum = m_checks.IsInventorySwitch89On();
    m_settings = core::LoadHemoSettings(m_session.Db());
    m_flags = core::LoadHemoFlags(m_session.Db());
    m_isStat = m_profile.HasStat && m_settings.IsAllowNewHemoStatRate &&
               IsStatDay(m_session.Now().date(), m_store.FixedHolidays(), m_session.Hospital().ClientName);
}

// Answers the position of a line column in this grid, or -1 where the profile hides it. With
// Department, Code and Amount shown, Amount is at 2.
int AssessmentEntry::GridColumn(int lineColumn) const
{
    const auto found = std::ranges::find(m_profile.Columns, lineColumn);
    return found == m_profile.Columns.end() ? -1 : static_cast<int>(found - m_profile.Columns.begin());
}

bool AssessmentEntry::IsShown(int lineColumn) const
{
    return GridColumn(lineColumn) >= 0;
}

QString AssessmentEntry::Total() const
{
    double total = 0;
    for (const AssessmentLine& line : m_lines)
        total += LeadingNumber(line.Amount);
    return FormatAmount(total);
}

// Prices every line that has a code anew from its Price and Quantity. Price itself is never
// written, so repeated calls don't pile one mark-up on another.
void AssessmentEntry::ApplyStatRates()
{
    const StatRates rates = m_store.LoadStatRates();
    const core::Surcharges surcharges(m_session.Db(), m_settings);
    std::optional<QChar> surchargeCode; // read once for all lines: they are priced at one moment
    for (AssessmentLine& line : m_lines) {
        // A plain charge has no code; its typed amount is all it has and must not be replaced by
        // price times quantity.
        if (line.Code.isEmpty())
            continue;
        const double price = LeadingNumber(line.Price);
        const double quantity = LeadingNumber(line.Quantity);
        // A doctor's fee keeps its own amount and takes no mark-up; it is only formatted again.
        if (line.IsDoctorsFee()) {
            line.Amount = FormatAmount(LeadingNumber(line.Amount));
        } else if (!m_profile.HasStat) {
            line.Amount = FormatAmount(price * quantity);
        } else if (m_isStat) {
            if (!surchargeCode)
                surchargeCode = surcharges.GetSurchargeCode();
            const StatMarkup markup = StatMarkupOf(*surchargeCode, rates);
            // An item without a first rate keeps its own price, rather than being marked up from nothing.
            const double base = markup.UsesFirstRate
                                    ? surcharges.FindOPDFirstRate(line.Department, line.Code, m_flags).value_or(price)
                                    : price;
            // Two items at a base of 100 with a markup of 25 percent give 200 + 50 = 250.
            line.Amount = FormatAmount(quantity * base + base * quantity * markup.Percent / 100);
            // On a stat day the mark is forced, so a No typed in the Stat column doesn't last.
            line.Stat = Yes;
        } else {
            const double amount = price * quantity;
            const bool isStat = IsStatMark(line.Stat);
            // On other days the mark decides line by line: price 100, quantity 2 and a rate of 20
            // give 240 with the mark and 200 without.
            line.Amount = FormatAmount(isStat ? amount + amount * rates.HemoStatRate / 100 : amount);
            line.Stat = isStat ? Yes : No;
        }
    }
}

// The only line is emptied rather than erased, which keeps front(), back() and FirstCell valid.
// The row must exist.
void AssessmentEntry::DeleteRow(int row)
{
    if (m_lines.size() > 1)
        m_lines.erase(m_lines.begin() + row);
    else
        m_lines.front() = {};
    // The held cell is remembered by row number, and the rows below the deleted one have moved up.
    m_heldOpen.reset();
}

// IsEditable compares against the held cell, so this opens one Amount without touching m_skip,
// which would open the whole column. MoveToNextCell lets go of it.
base::Cell AssessmentEntry::OpenAmount(int row)
{
    const base::Cell cell{row, GridColumn(column::Amount)};
    m_heldOpen = cell;
    return cell;
}

void AssessmentEntry::TakePackage(const packages::PickedPackage& picked)
{
    // An empty pick leaves the lines and the package code already held as they are.
    if (picked.Lines.empty())
        return;
    m_packageCode = picked.PackageCode;
    // Both ends are tested for each item, since the previous one may have filled the empty line. A
    // typed line followed by an empty one, given items X and Y, becomes the typed line, X, Y.
    for (const packages::PackageLine& item : picked.Lines) {
        const AssessmentLine line = PackageLineOf(item);
        // The empty line that the editor waits on takes the first item, rather than staying as a gap between lines.
        if (m_lines.front().Department.trimmed().isEmpty())
            m_lines.front() = line;
        else if (!m_lines.back().HasText())
            m_lines.back() = line;
        else
            m_lines.push_back(line);
    }
}

// Deleting lines doesn't clear m_packageCode, so the lines themselves are asked whether the
// package is still there.
QString AssessmentEntry::PackageCode() const
{
    return std::ranges::any_of(m_lines, &AssessmentLine::IsFromPackage) ? m_packageCode : QString();
}

// Gives one entry per grid line, in order. Lines typed by hand go in with an empty code rather
// than being left out, so positions still match the rows.
packages::HeldLines AssessmentEntry::HeldLines() const
{
    packages::HeldLines held;
    for (const AssessmentLine& line : m_lines) {
        const QString code = line.IsFromPackage ? m_packageCode : QString();
        held.push_back({.PackageCode = code, .LocationID = code});
    }
    return held;
}

// The package's code stands in the line's location, and its lab items carry their specimens.
AssessmentLine AssessmentEntry::PackageLineOf(const packages::PackageLine& item) const
{
    return {.Department = item.RevenueID,
            .Code = item.ItemID,
            .Particular = item.Description,
            .Price = item.UnitPrice,
            .Quantity = item.Quantity,
            .Amount = item.Amount,
            .Location = item.PackageCode,
            .Specimen = item.SpecimenID,
            .IsFromPackage = true};
}

// The cell's column is a grid position and has to go through the profile to become a line column.
// A row or column out of range throws from at().
QString AssessmentEntry::Text(base::Cell cell) const
{
    return *m_lines.at(cell.Row).Cell(m_profile.Columns.at(cell.Column));
}

bool AssessmentEntry::IsEditable(base::Cell cell) const
{
    // m_skip is indexed by line column, not by grid position, hence the translation first.
    const int lineColumn = m_profile.Columns.at(cell.Column);
    // One table of stops for the whole grid: a Price opened by one line is open on every line until it closes.
    if (!m_skip.at(lineColumn) || m_heldOpen == cell)
        return true;
    // Where a zero price is typed as an amount, that line's Amount is open.
    return lineColumn == column::Amount && OpensAmount(m_lines.at(cell.Row));
}

// An empty answer keeps the editor where it is with the typed text. The same cell coming back
// means that the editor is to show the cell's stored text instead.
std::optional<base::Cell> AssessmentEntry::Enter(base::Cell cell, const QString& typed)
{
    const int lineColumn = m_profile.Columns.at(cell.Column);
    const Outcome outcome = Step(cell.Row, lineColumn, typed);
    switch (outcome) {
    case Outcome::Refused:
        return std::nullopt;
    case Outcome::Restored:
        return cell;
    case Outcome::NextCell:
        return MoveToNextCell(cell.Row, lineColumn);
    case Outcome::ToCode:
        return base::Cell{cell.Row, GridColumn(column::Code)};
    case Outcome::ToPrice:
        return base::Cell{cell.Row, GridColumn(column::Price)};
    case Outcome::ToAmount:
        return base::Cell{cell.Row, GridColumn(column::Amount)};
    }
    return cell;
}

AssessmentEntry::Outcome AssessmentEntry::Step(int row, int lineColumn, const QString& typed)
{
    switch (lineColumn) {
    case column::Department:
        return EnterDepartment(row, typed);
    case column::Code:
        return EnterCode(row, typed);
    case column::Price:
        return EnterPrice(row, typed);
    case column::Quantity:
        return EnterQuantity(row, typed);
    case column::Amount:
        return EnterAmount(row, typed);
    case column::Stat:
        return EnterStat(row, typed);
    // A column without a rule of its own, such as Particular, is passed and the typed text
    // dropped.
    default:
        return Outcome::NextCell;
    }
}

AssessmentEntry::Outcome AssessmentEntry::EnterDepartment(int row, const QString& typed)
{
    // Closed before the look-up, so an Amount opened by an earlier plain charge doesn't stay a
    // stop for this line.
    m_skip[column::Amount] = true;
    const auto revenue = m_dialogs.ValidateRevenue(typed);
    if (!revenue)
        return Outcome::Refused;

    AssessmentLine& line = Line(row);
    // Nothing of another department's item may stay on the line and be saved under this one.
    if (revenue->RevenueID != line.Department || line.Code.isEmpty()) {
        // The whole line is replaced, which also drops code, price, quantity, amount and package
        // mark. Typing the same department again on a line that has a code keeps its item.
        line = {.Department = revenue->RevenueID,
                .Particular = revenue->Revenue,
                .WithItems = revenue->WithItems,
                .ZeroPrice = No,
                .SearchInventory = revenue->SearchInventory ? Yes : No,
                .Location = revenue->LocationID};
    }
    if (m_profile.QuantityWithDepartment && line.Quantity.isEmpty())
        line.Quantity = "1";
    // A listed department goes to Code even when its revenue record has neither items nor
    // inventory, provided the profile lists exam departments.
    const bool isListed = m_profile.ListsExamDepartments && ListedDepartments.contains(revenue->RevenueID);
    const bool isPlainCharge =
        revenue->WithItems != Yes && !revenue->SearchInventory && !line.IsDoctorsFee() && !isListed;
    if (!isPlainCharge)
        return Outcome::ToCode;
    // With no item to look up, Code is passed over and the amount is typed directly.
    m_skip[column::Amount] = false;
    return Outcome::ToAmount;
}

// A doctor's fee has its own look-up. Other lines go through the masters and the stock first, and
// a drug department searched in the inventory goes through a second look-up, which overwrites what
// the first one put on the line.
AssessmentEntry::Outcome AssessmentEntry::EnterCode(int row, const QString& typed)
{
    if (Line(row).IsDoctorsFee())
        return EnterDoctor(row, typed);

    const Found found = LookupExamCharge(row, typed);
    if (found == Found::Refused)
        return Outcome::Restored;
    // Only what this look-up found moves the editor on, never what an earlier line's did.
    const bool movesOn = found == Found::Item || found == Found::ByStockStep;

    const AssessmentLine& line = Line(row);
    if (DrugDepartments.contains(line.Department) && line.SearchInventory == Yes) {
        // When the second look-up fails, the notice appears either way, but the editor still moves
        // on if the first one had filled the line.
        if (!LookupDrugSupply(row, typed))
            return Refuse({InvalidCode}, movesOn ? Outcome::NextCell : Outcome::Refused);
        return Outcome::NextCell;
    }
    return movesOn ? Outcome::NextCell : Outcome::Refused;
}

bool AssessmentEntry::TakeDoctor(int row, const QString& typed)
{
    const auto doctor = m_dialogs.FindDoctor(typed);
    if (!doctor)
        return false;
    AssessmentLine& line = Line(row);
    line.Code = doctor->ResultCode;
    line.Particular = "(PF) DR. " + doctor->LastName + ", " + doctor->FirstName;
    // A fee has no list price. The old one is cleared so that an earlier item's price can't pass
    // for it, and EnterDoctor sends the editor to Price to have it typed.
    line.Price.clear();
    line.Quantity = "1";
    return true;
}

AssessmentEntry::Outcome AssessmentEntry::EnterDoctor(int row, const QString& typed)
{
    if (!TakeDoctor(row, typed))
        return Refuse({InvalidCode});
    // Has to follow TakeDoctor, so that an amount left from before is worked out from the cleared
    // price.
    Recompute(Line(row));
    // Opens the whole Price column. Land and EnterQuantity set it again by the line they are
    // dealing with.
    m_skip[column::Price] = false;
    return Outcome::ToPrice;
}

AssessmentEntry::Found AssessmentEntry::LookupExamCharge(int row, const QString& typed)
{
    // The look-ups write to a copy. On a refusal or an empty result the grid's line stays as it
    // was, and TakeExamCharge alone puts the copy back.
    AssessmentLine changed = Line(row);
    const ExamCharge charge = FindExamCharge(changed, typed);
    bool isStockFilled = false;
    if (const auto location = m_stock.GetStockLocation(changed.Department)) {
        const Found stock = StockStep(changed, typed, *location, row);
        // A stock refusal ends the look-up even when the master had found the code.
        if (stock == Found::Refused)
            return Found::Refused;
        isStockFilled = stock == Found::ByStockStep;
    }
    return TakeExamCharge(row, std::move(changed), charge, isStockFilled);
}

// The exam's or the service's master by the line's department. A laboratory exam's specimen and section are taken for
// the typed code, found or not.
AssessmentEntry::ExamCharge AssessmentEntry::FindExamCharge(AssessmentLine& changed, const QString& typed)
{
    const QString& department = changed.Department;
    ExamCharge charge;
    // The zero test comes before the mark-up because TakeExamCharge copies it to ZeroPrice, which
    // later decides whether the editor stops for a price. Exams and services are marked up under
    // different settings, so the caller passes the one that counts.
    const auto surcharged = [&](bool isMarkedUp) {
        charge.IsZeroPrice = charge.Price == 0;
        if (isMarkedUp)
            charge.Price = core::Surcharges(m_session.Db(), m_settings).ComputeSurchargedPrice(charge.Price);
    };

    if (const auto kind = ExamKindOf(department)) {
        if (const auto exam = m_dialogs.FindExam(*kind, typed)) {
            charge = {.IsFound = true,
                      .Code = exam->ResultCode,
                      .Name = exam->Exam,
                      .Price = ExamPrice(*exam, m_flags.IsAllowAssessmentRateG)};
            surcharged(m_settings.IsAllowNewHemoStatRate);
        }
        // Stands outside the test for a found exam on purpose of the order: a code that only the
        // stock step fills still gets its specimen and section.
        if (*kind == ExamKind::Laboratory && m_settings.AllowOPDShowLabSpecimen) {
            changed.Specimen = m_dialogs.PickSpecimen(typed);
            changed.LabSection = m_checks.GetLabSectionID(typed);
        }
    } else if (!UnsearchedDepartments.contains(department)) {
        if (const auto service = m_dialogs.FindService(department, typed)) {
            charge = {.IsFound = true,
                      .Code = service->ResultCode,
                      .Name = service->OtherRevenue,
                      .Price = ServicePrice(*service)};
            surcharged(m_settings.IsAssesmentMarkUp);
        }
    }
    return charge;
}

// What the master found goes on the line, unless another line has it; with nothing found, what the stock step filled.
AssessmentEntry::Found AssessmentEntry::TakeExamCharge(int row, AssessmentLine changed, const ExamCharge& charge,
                                                       bool isStockFilled)
{
    const QString& department = changed.Department;
    const auto& [found, code, name, price, isZeroPrice] = charge;
    if (!found) {
        // The stock's item counts only when the master has none. Where both found something, the
        // master's code, name and price replace it below.
        if (isStockFilled) {
            Recompute(changed);
            Line(row) = changed;
            return Found::ByStockStep;
        }
        return Found::Nothing;
    }
    // Tested before anything is written. EnterCode turns this refusal into Restored, so the cell
    // goes back to the code it had.
    if (IsExamSelected(row, department, code)) {
        m_dialogs.Show(base::Exclamation("Exam already selected.", Assessment));
        return Found::Refused;
    }

    changed.Code = code;
    changed.Particular = name;
    changed.Price = FormatAmount(price);
    changed.ZeroPrice = isZeroPrice ? Yes : No;
    changed.Quantity = "1";
    if (department == "LB" && m_settings.AllowOPDShowLabSpecimen)
        changed.Specimen = m_dialogs.PickSpecimen(code);
    // Comes after price and quantity are set: a line that had an amount and now takes an item at
    // 350 gets quantity 1 and amount 350. A line without an amount stays without one until the
    // quantity is entered.
    Recompute(changed);
    Line(row) = changed;
    return Found::Item;
}

AssessmentEntry::Found AssessmentEntry::StockStep(AssessmentLine& line, const QString& typed, const QString& location,
                                                  int row)
{
    // Giving up the pick list isn't handled apart; it continues as an empty code into the search
    // below.
    const QString picked = m_dialogs.PickDrug(location, typed).value_or(QString());
    const auto item = m_stock.FindItem(location, picked, m_drugSearchByIdNum ? m_patient.IdNum : QString());
    if (!item) {
        m_dialogs.Show({"Code Not Exists!"});
        // Not a refusal: what the master found for the typed code may still go on the line.
        return Found::Nothing;
    }
    // Stock left and repeats are both checked before the line is filled, so a refused item leaves
    // no trace on it.
    if (const auto refusal = core::StockCheck(m_session).CheckStockLeft(item->DrugCode, location, item->DrugName)) {
        m_dialogs.Show(*refusal);
        return Found::Refused;
    }
    if (IsExamSelected(row, line.Department, item->DrugCode)) {
        m_dialogs.Show({"Can't charge the same Medicine/Supply !"});
        return Found::Refused;
    }
    line.Code = item->DrugCode;
    line.Particular = item->DrugName;
    line.Price = base::NumberText(item->SellingPriceOut);
    line.Quantity = "1";
    line.WithItems = location;
    return Found::ByStockStep;
}

bool AssessmentEntry::LookupDrugSupply(int row, const QString& typed)
{
    AssessmentLine& line = Line(row);
    // A plain number is taken as the item's code, while other text opens the pick list: "1024" is
    // searched as typed, "para" is offered for picking.
    const QString code = base::PlainNumber(typed) ? typed : m_dialogs.PickMedicine(line.Location, typed).value_or("");
    const auto item = m_stock.FindItem(line.Location, code, m_drugSearchByIdNum ? m_patient.IdNum : QString());
    if (!item)
        return false;
    // Only the type Out gets the out-patient price; every other patient type pays SellingPriceIn.
    const bool isOutPatient = m_patient.Type == core::PatientType::Out;
    const double price = isOutPatient ? item->SellingPriceOut : item->SellingPriceIn;
    // This method writes straight to the grid's line, so the repeat has to be caught before the
    // first assignment.
    if (IsExamSelected(row, line.Department, item->DrugCode)) {
        m_dialogs.Show(base::Exclamation("Supply already selected.", Assessment));
        return false;
    }
    line.Code = item->DrugCode;
    line.Particular = item->DrugName;
    line.Price = FormatAmount(price);
    line.ZeroPrice = price == 0 ? Yes : No;
    Recompute(line);
    return true;
}

// The price depends on the patient's class, which is asked for at each look-up, as well as on two
// flags loaded by Start.
double AssessmentEntry::ServicePrice(const hospital::OtherRevenueRecord& service) const
{
    return OtherRevenuePrice(
        service, m_store.ClassOf(m_patient.IdNum, m_patient.HospNum),
        {.IsSocialized = m_flags.AllowHmoSocializedPricing, .IsRateG = m_flags.IsAllowAssessmentRateG});
}

bool AssessmentEntry::IsExamSelected(int row, const QString& department, const QString& code)
{
    return RefuseRepeated(m_lines, row,
                          [&](const AssessmentLine& other) { return IsSameItem(other, department, code); })
        .has_value();
}

AssessmentEntry::Outcome AssessmentEntry::EnterPrice(int row, const QString& typed)
{
    AssessmentLine& line = Line(row);
    const double price = LeadingNumber(typed);
    // An empty quantity counts as one for the amount but stays empty on the line: price 250 gives
    // 250, and with quantity 2 it gives 500.
    const double quantity = line.Quantity.isEmpty() ? 1 : LeadingNumber(line.Quantity);
    line.Price = FormatAmount(price);
    line.Amount = FormatAmount(quantity * price);
    return Outcome::NextCell;
}

// The plain profile takes any text that isn't empty. The checking one wants a number above zero,
// then a price above zero, then enough stock, and stops at the first that fails.
AssessmentEntry::Outcome AssessmentEntry::EnterQuantity(int row, const QString& typed)
{
    AssessmentLine& line = Line(row);
    if (!m_profile.ChecksQuantity) {
        if (typed.isEmpty())
            return Refuse(base::Exclamation("Input quantity."));
        line.Quantity = typed;
        // A doctor's fee keeps the amount typed for it, whatever the quantity.
        if (!line.IsDoctorsFee())
            line.Amount = FormatAmount(LeadingNumber(line.Price) * LeadingNumber(typed));
        return Outcome::NextCell;
    }
    // Text that is no number counts as zero here, so "2 pcs" is refused along with "0" and "-1".
    if (base::PlainNumber(typed).value_or(0) <= 0)
        return Refuse(base::Critical("Invalid Quantity..", "Information"));
    if (LeadingNumber(line.Price) <= 0) {
        return Refuse(base::Question(
            "Unable to proceed with Zero(0) amount Please Contact EDP for further instruction.", "Information"));
    }
    const core::StockCheck stock(m_session);
    // The location is looked up only where stock is counted; without a location the quantity isn't
    // checked against stock.
    if (const auto location = stock.IsCounted() ? m_stock.GetStockLocation(line.Department) : std::nullopt) {
        if (const auto refusal = stock.CheckQuantity(line.Code, *location, typed)) {
            // The line falls back to one and its amount follows, while the editor keeps the
            // refused text for correction.
            line.Quantity = "1";
            Recompute(line);
            return Refuse(*refusal);
        }
    }
    // Once a quantity has been accepted, Stat stays a stop for all lines until the next Start.
    if (m_profile.HasStat)
        m_skip[column::Stat] = false;
    line.IsRateAdjustable = IsRateAdjustable(line);
    m_skip[column::Price] = !line.IsRateAdjustable;
    // Must be stored before ApplyStatRates, which reads the quantity from the line and prices the
    // other coded lines again too.
    line.Quantity = typed;
    ApplyStatRates();
    return Outcome::NextCell;
}

AssessmentEntry::Outcome AssessmentEntry::EnterAmount(int row, const QString& typed)
{
    // Blank text is let through; only text that is there but can't be read as a number is refused.
    if (m_profile.RefusesUnreadableAmount && !typed.trimmed().isEmpty() && !base::PlainNumber(typed))
        return Refuse(base::Exclamation("Enter the amount as a plain number, such as 1500.00."));
    // The editor then shows the amount that stands, for another to be typed over it.
    if (m_profile.RefusesAmountBelowZero && base::PlainNumber(typed).value_or(0) < 0)
        return Refuse(charging::TypedAmountNotACharge(), Outcome::Restored);
    // Where amounts are typed, the Amount that a plain line opened closes again behind it; a doctor's fee stays open.
    if (m_profile.TypesZeroPriceAsAmount && !Line(row).IsDoctorsFee())
        m_skip[column::Amount] = true;
    Line(row).Amount = FormatAmount(LeadingNumber(typed));
    return Outcome::NextCell;
}

// The text is stored raw, and on a line with a code the repricing then turns it into Yes or No:
// "y" becomes Yes with the mark-up, "x" becomes No without it.
AssessmentEntry::Outcome AssessmentEntry::EnterStat(int row, const QString& typed)
{
    Line(row).Stat = typed;
    ApplyStatRates();
    return Outcome::NextCell;
}

// Finds the next open column of the row, or goes to the next row's Department. Land may call back
// from a column it passes; each such call starts further right, so the two come to an end.
base::Cell AssessmentEntry::MoveToNextCell(int row, int lineColumn)
{
    // Released first, because the editor is leaving the cell, and Land may hold another one below.
    m_heldOpen.reset();
    for (int next = lineColumn + 1; next < column::Count; ++next) {
        const bool opensForAmount = next == column::Amount && OpensAmount(Line(row));
        if ((!m_skip[next] || opensForAmount) && IsShown(next))
            return Land(row, next);
    }
    // Only leaving the last row adds a line; from a row higher up the editor goes to the line that
    // is already there.
    if (row == RowCount() - 1)
        m_lines.emplace_back();
    return {row + 1, GridColumn(column::Department)};
}

// Arriving at the price, the editor stops there only for an item whose price may be changed, or one still to be
// priced; the amount is passed by a line of a department with items.
base::Cell AssessmentEntry::Land(int row, int lineColumn)
{
    const AssessmentLine& line = Line(row);
    const base::Cell cell{row, GridColumn(lineColumn)};
    if (lineColumn == column::Price) {
        const bool isAdjustable = IsRateAdjustable(line);
        // The stop is set again for this line, since an earlier line or a doctor's fee may have
        // left Price open.
        m_skip[column::Price] = !isAdjustable;
        if (!isAdjustable && line.ZeroPrice == No)
            return MoveToNextCell(row, lineColumn);
        // An item still without a price holds just this cell open, so that Price stays closed on
        // the other lines.
        if (!isAdjustable)
            m_heldOpen = cell;
    } else if (lineColumn == column::Amount && line.WithItems == Yes && !OpensAmount(line)) {
        return MoveToNextCell(row, lineColumn);
    }
    return cell;
}

// Where a zero price is typed as an amount, so is a doctor's fee.
bool AssessmentEntry::OpensAmount(const AssessmentLine& line) const
{
    // The code is required because a line whose item hasn't been chosen has no price to replace by
    // an amount.
    return m_profile.TypesZeroPriceAsAmount && !line.Code.isEmpty() && (line.ZeroPrice == Yes || line.IsDoctorsFee());
}

bool AssessmentEntry::IsRateAdjustable(const AssessmentLine& line) const
{
    // A profile that doesn't adjust rates is answered without asking the billing's listing.
    if (!m_profile.AdjustsRates)
        return false;
    return core::Surcharges(m_session.Db(), m_settings).IsItemRateAdjustable(line.Department, line.Code);
}

void AssessmentEntry::Recompute(AssessmentLine& line)
{
    // An empty amount means that the line hasn't been priced yet, and it stays empty rather than
    // becoming a computed figure.
    if (line.Amount.isEmpty())
        return;
    const double quantity = line.Quantity.isEmpty() ? 1 : LeadingNumber(line.Quantity);
    line.Amount = FormatAmount(quantity * LeadingNumber(line.Price));
}

// Shows the notice and hands the outcome back, so a caller can refuse in a single return. Without
// an outcome given, the typed text stays in the editor.
AssessmentEntry::Outcome AssessmentEntry::Refuse(const base::Notice& notice, Outcome outcome)
{
    m_dialogs.Show(notice);
    return outcome;
}

} // namespace assessment
