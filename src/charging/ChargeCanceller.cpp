/*
 * Cancels posted charges in two steps. Plan reads what still stands of each line and either
 * refuses or lists the lines to reverse; Cancel then writes one reversal for each, on the stock
 * card when the department has a stock location and otherwise through the charge record. Check
 * runs the same Plan without writing, so its answer can be outdated by the time Cancel runs, which
 * is why Cancel plans again under its lock. A refusal from Plan comes before the first reversal is
 * written.
 */
#include "charging/ChargeCanceller.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "charging/ChargeKinds.h"
#include "charging/PackageItems.h"
#include "charging/SlipNumbers.h"
#include "charging/StockStore.h"
#include "core/UserLog.h"
#include "db/Transaction.h"
#include "treatment_record/clsHemoMain.h"

namespace charging {

base::Notice AlreadyZero()
{
    return base::Critical("Can't Cancel this Charges. The Total Amount is already Zero!", "Message");
}

base::Notice ReturnPending(const QString& item, const hospital::StandingItem& standing)
{
    return base::Critical(
        QString("Can't Cancel this Charges. A return of %1 %2 on this slip is pending under credit "
                "memo %3. Revoke it first, or cancel what is left once it is processed.")
            .arg(base::NumberText(standing.PendingQuantity), item.trimmed(), standing.PendingCreditMemo.trimmed()),
        "Message");
}

StandingLine StandingOfLine(db::Connection& db, const core::Patient& patient, const PostedCharge& charge, bool isStock)
{
    // The package is passed only for a line from a package's list of items. The line's Place
    // counts rows within the list it came from, so looking it up in the other list could find
    // another line's kind, or none.
    const auto kind = ChargeKinds(db, patient.IdNum, charge.IsPackageItem ? charge.ListPackage : QString()).Of(charge);
    if (!kind)
        return {};
    // Item covers all that stands of the item on the slip, whatever the kind. Kind and Package
    // come from the line's own row, and Own() uses the kind to pick this line's share.
    return {.Item = isStock
                        ? hospital::clsDrug(db).StandingOnSlip(patient.IdNum, charge.Slip, charge.ItemCode)
                        : PostedCharges(db, patient).StandingOnSlip(charge.Slip, charge.Department, charge.ItemCode),
            .Kind = kind->Units,
            .Package = kind->Package};
}

std::optional<base::Notice> CheckStanding(const QString& item, const StandingLine& line)
{
    // Asked first, so that an item with a waiting return is reported as pending even when none of
    // the line's own units stand. CheckLine depends on this order to tell the two refusals apart.
    if (line.Item.IsPending())
        return ReturnPending(item, line.Item);
    if (line.Own().IsEmpty())
        return AlreadyZero();
    return std::nullopt;
}

void NameReversal(db::Connection& db, const core::Patient& patient, const PostedCharge& charge,
                  const StandingLine& line)
{
    db.Call("HEMODIALYSIS..Client_NameChargeReversal", {patient.IdNum, charge.Slip, charge.Department, charge.ItemCode,
                                                        hospital::KindLetter(line.Kind), line.Package});
}

ChargeCanceller::ChargeCanceller(const core::Session& session, core::Patient patient, Doctor doctor,
                                 const SlipProfile& profile)
    : m_session(session), m_profile(profile), m_db(session.Db()), m_patient(std::move(patient)),
      m_doctor(std::move(doctor))
{}

std::optional<base::Notice> ChargeCanceller::Check(const std::vector<PostedCharge>& charges,
                                                   Cancelling cancelling) const
{
    const auto plan = Plan(charges, cancelling);
    return std::holds_alternative<base::Notice>(plan) ? std::optional(std::get<base::Notice>(plan)) : std::nullopt;
}

std::optional<base::Notice> ChargeCanceller::Cancel(const std::vector<PostedCharge>& charges,
                                                    const core::Validation& user, Cancelling cancelling)
{
    // Opened before the lock and the reading, so that the plan and the reversals belong to one
    // transaction. Commit is reached only after the last line is written; a refusal or an
    // exception leaves before it.
    db::Transaction transaction(m_db);
    // A read locks nothing on a server, so without this two workstations could both find the line standing.
    LockMoneyWrites(m_db);
    const auto plan = Plan(charges, cancelling);
    if (const auto* refusal = std::get_if<base::Notice>(&plan))
        return *refusal;
    core::UserLog log(m_session);
    // Read once, so that all reversals of one cancellation carry the same time.
    const QDateTime now = m_session.Now();
    for (const Standing& standing : std::get<std::vector<Standing>>(plan)) {
        const PostedCharge& charge = standing.Charge;
        // Worked out from the line's own units, not from all that stands of the item: another line
        // of the same item on the slip may hold the rest.
        const hospital::Reversal reversal = hospital::Reverse(standing.Line.Own(), charge.Quantity, charge.Amount);
        const Posting posting{m_patient, m_doctor, charge.Slip, user.UserID, SlipPatientType(m_patient.IdNum), now};
        if (standing.Location)
            ReverseOnStockCard(posting, charge, *standing.Location, standing.Line, reversal);
        else
            ReverseInChargeRecord(posting, charge, user.Reason, standing.Line, reversal);
        log.SaveAuditTrail_UserLogFile(m_session.User().EmployeeCode,
                                       "Cancel Request : " + charge.Slip.trimmed() + " - " + charge.ItemCode);
    }
    log.Remark("Click Cancel Button On Charge-Entry;");
    transaction.Commit();
    return std::nullopt;
}

std::variant<std::vector<ChargeCanceller::Standing>, base::Notice>
ChargeCanceller::Plan(const std::vector<PostedCharge>& charges, Cancelling cancelling) const
{
    std::vector<Standing> standing;
    for (const PostedCharge& charge : charges) {
        const auto location = StockStore(m_db).GetStockLocation(charge.Department);
        const StandingLine line = StandingOfLine(m_db, m_patient, charge, location.has_value());
        const LineCheck check = CheckLine(charge, line, location.has_value());
        // Of a package with three lines, one of them cancelled earlier, Cancelling::Package skips
        // that one and takes back the other two, while Cancelling::Line on it returns its refusal.
        // A refusal that is not for emptiness, such as a paid fee, stops the whole cancellation in
        // both cases.
        if (check.Refusal && (!check.IsEmpty || cancelling == Cancelling::Line))
            return *check.Refusal;
        if (!check.IsEmpty)
            standing.push_back({charge, location, line});
    }
    // Reached when each line was skipped as empty, and also when no charges were given.
    if (standing.empty())
        return AlreadyZero();
    return standing;
}

ChargeCanceller::LineCheck ChargeCanceller::CheckLine(const PostedCharge& charge, const StandingLine& line,
                                                      bool isStock) const
{
    // Asked by admission and slip alone, so one entered result stops the cancelling of any line on
    // that slip, stock lines included.
    if (treatment_record::clsHemoMain(m_db).CheckRecordstatus(m_patient.IdNum, charge.Slip) ==
        treatment_record::ResultEntered)
        return {
            base::Critical("Can't Cancel this Charges. You have already entered a result for this charge!", "Message")};
    if (IsPaidFee(charge))
        return {base::Critical("Cannot Cancel Paid Professional Fee!", "Message")};
    // Marked as empty, and tested before pending returns, so that a line already cancelled does
    // not hold up the rest of its package.
    if (charge.IsCancellation() || PostedCharges(m_db, m_patient).IsCancelled(charge))
        return {AlreadyZero(), true};
    // A package line waits for a return of any of its items, as each of its lines waits for its own.
    if (!isStock && charge.Department == m_session.Kidney().HemoPackageID) {
        const Posting posting{m_patient, m_doctor, charge.Slip, {}, {}, {}};
        if (const auto pending = PackageItems(m_session, posting, charge.ItemCode.trimmed()).PendingReturn())
            return {ReturnPending(pending->Description, pending->Standing)};
    }
    // The item code stands in for a missing description, so that the notice still names the item.
    // CheckStanding refuses for two reasons only, so a refusal without a pending return means that
    // nothing stands.
    if (auto refusal = CheckStanding(charge.Description.isEmpty() ? charge.ItemCode : charge.Description, line))
        return {std::move(refusal), !line.Item.IsPending()};
    return {};
}

bool ChargeCanceller::IsPaidFee(const PostedCharge& charge) const
{
    // The payment is looked up only for a doctor's fee under a profile that keeps paid ones.
    if (!m_profile.KeepsPaidFees || charge.Department != department::DoctorsFee)
        return false;
    const db::Rows payment = m_db.Call("HEMODIALYSIS..sp_Check_PF_Payment", {m_patient.IdNum, charge.ItemCode});
    // Anything above zero counts as paid, so a part payment keeps the fee too.
    return payment.FirstOrNulls().Number("Amount") > 0;
}

void ChargeCanceller::ReverseOnStockCard(const Posting& posting, const PostedCharge& charge, const QString& location,
                                         const StandingLine& line, const hospital::Reversal& reversal)
{
    // The card takes signed movements: a reversal of 3 units for 150 is entered as -3 and -150.
    hospital::StockCardEntry entry = posting.StockCardEntry(charge.ItemCode, -reversal.Quantity, -reversal.Amount);
    // For a package's item, or under a profile that reverses stock under the package, this field
    // carries the package ID instead of the dosage.
    entry.Dosage = charge.IsPackageItem || m_profile.ReversesStockUnderPackage ? charge.PackageID : charge.Dosage;
    entry.Department = charge.Department;
    entry.LocationID = charge.Location;
    // The card type follows the department's stock location, while LocationID above stays the one
    // recorded on the charge.
    entry.StockCardType = StockStore(m_db).StockCardType(location);
    entry.MovementCode = "D";
    // Taken from the line's own row, because the package shown in a list is written alike onto
    // every row of the item on the slip.
    entry.PackageID = line.Package;
    // The reversal's row moves the line's own units, and takes back an issue of them.
    entry.Kind = line.Kind;
    hospital::clsDrug(m_db).AppendStockCard(entry);
}

void ChargeCanceller::ReverseInChargeRecord(const Posting& posting, const PostedCharge& charge, const QString& reason,
                                            const StandingLine& line, const hospital::Reversal& reversal)
{
    // The procedure takes these by position, so their order must stay. Unlike on the stock card,
    // amount and quantity are not negated here; the cancellation charge type tells what they are.
    db::Arguments arguments{m_patient.HospNum,
                            m_patient.IdNum,
                            charge.ItemCode,
                            base::NumberText(reversal.Amount),
                            base::NumberText(reversal.Quantity),
                            posting.Date,
                            charge.Department,
                            posting.UserID,
                            posting.PatientType,
                            charge_type::Cancellation,
                            m_patient.RoomID,
                            charge.Slip,
                            "",
                            reason};
    // A package line has its items reversed first and sends the 14 arguments above. Any other line
    // adds its package ID as a fifteenth.
    if (charge.Department == m_session.Kidney().HemoPackageID)
        PackageItems(m_session, posting, charge.ItemCode.trimmed()).Reverse();
    else
        arguments << charge.PackageID;
    // Stays directly before the call, after the package's items are reversed, since it names the
    // units for the cancelling procedure that runs next.
    NameReversal(m_db, m_patient, charge, line);
    m_db.Call("HEMODIALYSIS..spKidney_UpdateCharging", arguments);
}

} // namespace charging
