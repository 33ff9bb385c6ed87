/*
 * Turns a charge slip into database rows as one unit of work. Save opens a transaction, checks the
 * slip again and calls Post, which draws one slip number and sends each complete line down one of
 * two paths: to the stock card where its department has a stock location, otherwise to the charge
 * record and, for some departments, a request as well. One Posting, built in Post, carries
 * patient, doctor, number, user and time to all the rows, so that they agree. An exception on the
 * way skips the commit.
 */
#include "charging/ChargePoster.h"

#include "base/Numbers.h"
#include "charging/Discounts.h"
#include "charging/PackageItems.h"
#include "charging/SlipNumbers.h"
#include "core/Accounts.h"
#include "core/UserLog.h"
#include "db/Transaction.h"
#include "treatment_record/clsHemoMain.h"

namespace charging {
namespace {

// The charge record and the logbook take the same arguments.
db::Arguments ChargeRow(const Posting& posting, const ChargeLine& line, const QString& type)
{
    const QString deptLabel;
    const QString requestNum = treatment_record::clsHemoMain::strHnumber();
    // Values go by position. This list feeds the logbook and the charge record alike, so moving
    // one shifts both calls. PostServiceLine may append a twenty-first to these twenty.
    return {posting.Patient.HospNum,
            posting.Patient.IdNum,
            line.ItemCode,
            line.Amount,
            line.Quantity,
            posting.Date,
            line.Department,
            PostedStatus,
            posting.UserID,
            line.Description,
            posting.PatientType,
            type,
            posting.Patient.RoomID,
            deptLabel,
            posting.RequestingDoctor.Code,
            posting.Slip,
            "",
            requestNum,
            posting.RequestingDoctor.Name,
            line.PackageCode};
}

} // namespace

std::optional<QString> ChargePoster::Post(const ChargeSlip& slip, const QString& userId)
{
    if (std::ranges::none_of(slip.Lines.All(), &ChargeLine::IsComplete))
        return std::nullopt;

    // Post can also be called alone, so it opens its own transaction; under Save it runs inside
    // one already open on the same connection.
    db::Transaction transaction(m_db);
    // The number is drawn and the clock read once, so the lines of a slip share one number and one
    // time.
    const Posting posting{.Patient = slip.Patient,
                          .RequestingDoctor = slip.RequestingDoctor,
                          .Slip = DrawSlipNumber(m_session, slip.Patient.IdNum),
                          .UserID = userId,
                          .PatientType = core::LetterOf(slip.Patient.Type),
                          .Date = m_session.Now()};
    for (const ChargeLine& line : slip.Lines.All()) {
        if (!line.IsComplete())
            continue;
        // The stock location decides first: a line that has one does not reach the department
        // branches in PostServiceLine.
        if (const auto location = m_stock.GetStockLocation(line.Department))
            PostStockLine(posting, line, *location);
        else
            PostServiceLine(posting, line, slip.SecondDoctorCode);
        core::UserLog(m_session).SaveAuditTrail_UserLogFile(
            userId, m_profile.LineAuditText +
                        QString("%1 ( %2 - %3 ) ").arg(slip.Patient.Name, posting.Slip, line.ItemCode.trimmed()));
    }
    transaction.Commit();
    return posting.Slip;
}

SaveOutcome ChargePoster::Save(const ChargeSlip& slip, const QString& userId, const SaveRecords& records)
{
    core::UserLog log(m_session);
    const auto writeRemark = [&] {
        if (!records.Remark.isEmpty())
            log.Remark(records.Remark);
    };

    db::Transaction transaction(m_db);
    if (SaveOutcome refused = CheckForPosting(slip); refused.Refusal) {
        // A refused save commits too, or its remark would be lost. OpenRemark belongs to the other
        // path only.
        writeRemark();
        transaction.Commit();
        return refused;
    }
    const auto number = Post(slip, userId);
    // No number means that no line was complete. Billing and the slip's audit row are then passed
    // over, but the log-in row is still written below.
    if (number && m_profile.TellsBilling)
        m_db.Call("BILLING..sp_Pars_UpdateReceivableOtherInfo", {slip.Patient.IdNum.trimmed(), "0"});
    if (number && records.AuditsSlip) {
        log.SaveAuditTrail_UserLogFile(
            userId, QString("Save / Print Charges for Patient: %1 ( %2 ) ").arg(slip.Patient.Name, *number));
    }
    log.Update_LogFile(OpenRemark);
    writeRemark();
    transaction.Commit();
    return {.Refusal = std::nullopt, .Slip = number};
}

SaveOutcome ChargePoster::CheckForPosting(const ChargeSlip& slip) const
{
    const auto refused = [](base::Notice notice, std::optional<int> line = std::nullopt) {
        return SaveOutcome{.Refusal = std::move(notice), .Slip = std::nullopt, .LineToMend = line};
    };
    const core::Accounts accounts(m_db);
    const QString idNum = slip.Patient.IdNum.trimmed();
    if (m_profile.RefusesWhoLeftTheUnit && accounts.HasLeftTheUnit(idNum))
        return refused(
            base::Information("This patient has been discharged or revoked. Nothing was posted.", "MESSAGE"));
    const bool isBillClosed = accounts.IsBillClosed(idNum);
    // Asked ahead of the discount search, which may call the database for each package line; a
    // closed bill or a blank slip ends here. CheckSlip asks it again with the same isBillClosed.
    if (auto refusal = CheckHeading(slip, isBillClosed))
        return refused(std::move(*refusal));
    // Every line goes in, blank ones too, so that a row found here is the same row in the slip and
    // can serve as LineToMend.
    std::vector<SlipItem> items;
    for (const ChargeLine& line : slip.Lines.All())
        items.push_back({line.Department, line.ItemCode});
    // The test is for a value, not for a nonzero one: a discount on the first line gives 0 and is
    // refused.
    if (const auto discount = FindDiscount(m_session, items))
        return refused(NoDiscount(), discount);
    if (auto refusal = CheckSlip(slip, isBillClosed))
        return refused(std::move(*refusal));
    return {};
}

void ChargePoster::PostStockLine(const Posting& posting, const ChargeLine& line, const QString& location)
{
    hospital::StockCardEntry entry =
        posting.StockCardEntry(line.ItemCode, base::LeadingNumber(line.Quantity), base::LeadingNumber(line.Amount));
    entry.Dosage = line.Dosage;
    entry.Department = line.Department;
    entry.LocationID = location;
    entry.StockCardType = m_stock.StockCardType(location);
    entry.PackageID = line.PackageCode;
    entry.Kind = hospital::UnitsOfLine(line.PackageCode);
    hospital::clsDrug(m_db).AppendStockCard(entry);
    SavePrintRow(line);
    // A stock line is a debit whatever its department.
    m_db.Call("HEMODIALYSIS..spkidney_Append_LogBook", ChargeRow(posting, line, charge_type::Debit));
    m_stock.TagPackage(entry);
}

void ChargePoster::PostServiceLine(const Posting& posting, const ChargeLine& line, const QString& secondDoctorCode)
{
    db::Arguments charge =
        ChargeRow(posting, line, line.IsDoctorsFee() ? charge_type::ProfessionalFee : charge_type::Debit);
    // The request is made before the charge row. If it throws, as RequestPulmonary may, the charge
    // is not appended and Post does not reach its commit. Only a line that matches no branch above
    // the last and is no doctor's fee gets the second doctor's code, as an extra last argument.
    if (line.Department == department::Laboratory)
        RequestLaboratory(posting, line);
    else if (department::IsRadiology(line.Department))
        RequestRadiology(posting, line);
    else if (line.Department == department::Pulmonary)
        RequestPulmonary(posting, line);
    else if (line.Department == m_session.Kidney().HemoPackageID)
        PackageItems(m_session, posting, line.ItemCode.trimmed()).Post();
    else if (!line.IsDoctorsFee())
        charge << secondDoctorCode;
    m_db.Call("HEMODIALYSIS..spKidney_Append_Charging", charge);
    SavePrintRow(line);
}

void ChargePoster::RequestLaboratory(const Posting& posting, const ChargeLine& line)
{
    m_db.Call("STATION..Nurse_SaveLabMaster",
              {posting.Patient.HospNum, posting.Patient.IdNum, line.ItemCode, line.Amount, line.Quantity,
               line.Department, posting.UserID, posting.Patient.RoomID, posting.RequestingDoctor.Code,
               posting.RequestingDoctor.Name, posting.Slip, line.Location});
}

void ChargePoster::RequestRadiology(const Posting& posting, const ChargeLine& line)
{
    // Quantity stands before amount here, the reverse of RequestLaboratory, and the department is
    // passed twice, first and tenth.
    m_db.Call("RADIOLOGY..spRadio_SaveRequestOnly",
              {line.Department, posting.Patient.HospNum, posting.Patient.IdNum, line.ItemCode,
               posting.RequestingDoctor.Code, line.Quantity, line.Amount, posting.Patient.RoomID, posting.Slip,
               line.Department, posting.UserID});
}

void ChargePoster::RequestPulmonary(const Posting& posting, const ChargeLine& line)
{
    const db::Row counter = m_db.Call("CLINICAL_AREA..sp_pulmogetrequestnum").FirstOrNulls();
    // Tested before the increment is called or a request added; the exception also stops the lines
    // after this one.
    if (counter.IsNull("RequestNum"))
        throw db::Error("The pulmonary section gave no request number. Nothing was posted.");
    const QString request = base::NumberText(counter.Number("RequestNum"));
    m_db.Call("CLINICAL_AREA..sp_pulmoincrequestnum");
    m_db.Call("CLINICAL_AREA..sp_PulmoAddRequest",
              {posting.Patient.HospNum, posting.Patient.IdNum, request, line.ItemCode, line.Amount,
               posting.RequestingDoctor.Code, posting.PatientType, posting.Slip, posting.UserID, request, "",
               line.Quantity, "0", line.Department, "", "", "", ""});
}

void ChargePoster::SavePrintRow(const ChargeLine& line)
{
    // Both posting paths come here with amount and quantity as they stand in the line, not as the
    // numbers parsed for the stock card.
    m_db.Call("HEMODIALYSIS..spKidney_SaveChargePrint",
              {line.ItemCode, line.Amount, line.Quantity, line.Department, line.Description, line.Location,
               line.PackageCode, line.PackageUnitPrice});
}

} // namespace charging
