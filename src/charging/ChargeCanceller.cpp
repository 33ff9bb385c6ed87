#include "charging/ChargeCanceller.h"

#include "base/Numbers.h"
#include "base/Text.h"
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

hospital::StandingItem StandingOfLine(db::Connection& db, const core::Patient& patient, const PostedCharge& charge,
                                      bool isStock)
{
    // The list of charges entered shows billed lines only. A row of a package's list of items may also be one of the
    // units that its package line pays for, which the records tell by its package and its amount.
    const QString package = charge.IsPackageItem ? charge.PackageID : QString("");
    if (!isStock)
        return PostedCharges(db, patient)
            .StandingOnSlip(charge.Slip, charge.Department, charge.ItemCode, package, charge.Amount);
    hospital::StandingItem standing =
        hospital::clsDrug(db).StandingOnSlip(patient.IdNum, charge.Slip, charge.ItemCode, package, charge.Amount);
    // The stock card keeps the units of a package loaded item by item apart, since a return takes them after those
    // charged alone.
    if (!charge.IsPackageItem && !base::IsBlank(charge.PackageID))
        standing.OfTheLine = hospital::Units::LoadedPackage;
    return standing;
}

ChargeCanceller::ChargeCanceller(const core::Session& session, core::Patient patient, Doctor doctor,
                                 const SlipProfile& profile)
    : m_session(session), m_profile(profile), m_db(session.Db()), m_patient(std::move(patient)),
      m_doctor(std::move(doctor))
{}

std::optional<base::Notice> ChargeCanceller::Check(const std::vector<PostedCharge>& charges) const
{
    if (charges.empty())
        return AlreadyZero();
    for (const PostedCharge& charge : charges) {
        const bool isStock = StockStore(m_db).GetStockLocation(charge.Department).has_value();
        if (auto refusal = CheckLine(charge, StandingOfLine(m_db, m_patient, charge, isStock), isStock))
            return refusal;
    }
    return std::nullopt;
}

std::optional<base::Notice> ChargeCanceller::Cancel(const std::vector<PostedCharge>& charges,
                                                    const core::Validation& user)
{
    db::Transaction transaction(m_db);
    // A read locks nothing on a server, so without this two workstations could both find the line standing.
    LockMoneyWrites(m_db);
    core::UserLog log(m_session);
    const QDateTime now = m_session.Now();
    for (const PostedCharge& charge : charges) {
        const auto location = StockStore(m_db).GetStockLocation(charge.Department);
        const hospital::StandingItem standing = StandingOfLine(m_db, m_patient, charge, location.has_value());
        if (auto refusal = CheckLine(charge, standing, location.has_value()))
            return refusal;
        const hospital::Reversal reversal = hospital::Reverse(standing.OfLine(), charge.Quantity, charge.Amount);
        const Posting posting{m_patient, m_doctor, charge.Slip, user.UserID, SlipPatientType(m_patient.IdNum), now};
        if (location)
            ReverseOnStockCard(posting, charge, *location, reversal);
        else
            ReverseInChargeRecord(posting, charge, user.Reason, reversal);
        log.SaveAuditTrail_UserLogFile(m_session.User().EmployeeCode,
                                       "Cancel Request : " + charge.Slip.trimmed() + " - " + charge.ItemCode);
    }
    log.Remark("Click Cancel Button On Charge-Entry;");
    transaction.Commit();
    return std::nullopt;
}

std::optional<base::Notice> ChargeCanceller::CheckLine(const PostedCharge& charge,
                                                       const hospital::StandingItem& standing, bool isStock) const
{
    if (treatment_record::clsHemoMain(m_db).CheckRecordstatus(m_patient.IdNum, charge.Slip) ==
        treatment_record::ResultEntered)
        return base::Critical("Can't Cancel this Charges. You have already entered a result for this charge!",
                              "Message");
    if (IsPaidFee(charge))
        return base::Critical("Cannot Cancel Paid Professional Fee!", "Message");
    if (charge.IsCancellation() || PostedCharges(m_db, m_patient).IsCancelled(charge))
        return AlreadyZero();
    if (standing.IsPending())
        return ReturnPending(charge.Description.isEmpty() ? charge.ItemCode : charge.Description, standing);
    if (!isStock && charge.Department == m_session.Kidney().HemoPackageID) {
        const Posting posting{m_patient, m_doctor, charge.Slip, {}, {}, {}};
        if (const auto pending = PackageItems(m_session, posting, charge.ItemCode.trimmed()).PendingReturn())
            return ReturnPending(pending->Description, pending->Standing);
    }
    if (standing.OfLine().IsEmpty())
        return AlreadyZero();
    return std::nullopt;
}

bool ChargeCanceller::IsPaidFee(const PostedCharge& charge) const
{
    if (!m_profile.KeepsPaidFees || charge.Department != department::DoctorsFee)
        return false;
    const db::Rows payment = m_db.Call("HEMODIALYSIS..sp_Check_PF_Payment", {m_patient.IdNum, charge.ItemCode});
    return payment.FirstOrNulls().Number("Amount") > 0;
}

void ChargeCanceller::ReverseOnStockCard(const Posting& posting, const PostedCharge& charge, const QString& location,
                                         const hospital::Reversal& reversal)
{
    StockStore stock(m_db);
    hospital::StockCardEntry entry = posting.StockCardEntry(charge.ItemCode, -reversal.Quantity, -reversal.Amount);
    entry.Dosage = charge.IsPackageItem || m_profile.ReversesStockUnderPackage ? charge.PackageID : charge.Dosage;
    entry.LocationID = charge.Location;
    entry.StockCardType = stock.StockCardType(location);
    entry.MovementCode = "D";
    entry.PackageID = charge.PackageID;
    hospital::clsDrug(m_db).AppendStockCard(entry);
    stock.TagPackage(entry);
}

void ChargeCanceller::ReverseInChargeRecord(const Posting& posting, const PostedCharge& charge, const QString& reason,
                                            const hospital::Reversal& reversal)
{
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
    if (charge.Department == m_session.Kidney().HemoPackageID)
        PackageItems(m_session, posting, charge.ItemCode.trimmed()).Reverse();
    else
        arguments << charge.PackageID;
    m_db.Call("HEMODIALYSIS..spKidney_UpdateCharging", arguments);
}

} // namespace charging
