/*
 * Checks the lines of a slip and posts them in one transaction. CheckReceivableSlip runs first and
 * touches no record; Save relies on it and repeats only the skipping of lines without a
 * department. Save then looks for a discount, draws one slip number and sends each line either to
 * the stock card or to the charge record and the cashier. Billing is told once, the print rows are
 * written if asked for, and the commit comes last.
 */
#include "receivables/ReceivablePoster.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "charging/Discounts.h"
#include "charging/LineEntry.h"
#include "charging/SlipNumbers.h"
#include "db/Transaction.h"
#include "receivables/ReceivableStockCard.h"
#include "treatment_record/clsHemoMain.h"

namespace receivables {
namespace {

using assessment::AssessmentLine;

bool IsFilled(const QString& text)
{
    return !base::IsBlank(text);
}

bool HasDepartment(const AssessmentLine& line)
{
    return IsFilled(line.Department);
}

// The charge record's type: "O" for a visit, which ends in "B", and "I" for anything else.
QString ChargePatientType(const QString& idNum)
{
    return core::IsVisitNumber(idNum) ? "O" : "I";
}

// The unit's charge record of a line that is not stock-tracked. The older window names neither the item nor a
// doctor, and marks the record as the unit's own.
db::Arguments ChargeRow(const charging::Posting& posting, const AssessmentLine& line, const QString& packageCode)
{
    // The arguments go to the procedure by position, so each value left empty must still hold its
    // place. The names only tell which place it is.
    const QString description;
    const QString deptLabel = "HD";
    const QString doctorCode;
    const QString doctorName;
    // The request number is read from clsHemoMain, not from the slip or the posting, so it must
    // already be that of this patient when Save runs.
    const QString requestNum = treatment_record::clsHemoMain::strHnumber();
    const QString secondDoctorCode;
    return {posting.Patient.HospNum,
            posting.Patient.IdNum,
            line.Code.trimmed(),
            line.Amount.trimmed(),
            line.Quantity.trimmed(),
            posting.Date,
            line.Department.trimmed(),
            charging::PostedStatus,
            posting.UserID,
            description,
            ChargePatientType(posting.Patient.IdNum),
            charging::charge_type::Debit,
            posting.Patient.RoomID.trimmed(),
            deptLabel,
            doctorCode,
            posting.Slip,
            "",
            requestNum,
            doctorName,
            packageCode,
            secondDoctorCode};
}

} // namespace

// Two passes: missing fields on all lines first, then the amounts. A missing quantity on the fifth
// line is therefore reported before a bad amount on the first. Only the refusals of the second
// pass name a row.
std::optional<SlipRefusal> CheckReceivableSlip(const std::vector<AssessmentLine>& lines)
{
    for (const AssessmentLine& line : lines) {
        const bool hasDepartment = HasDepartment(line);
        const bool hasCode = IsFilled(line.Code);
        // The other checks of this loop need a department or a code, so without this one a line
        // that holds only a particular would pass, and Save would skip it unposted.
        if (IsFilled(line.Particular) && !hasDepartment && !hasCode)
            return SlipRefusal{base::Information("Please check your entry for Department Code and Item Code.")};
        if (hasCode && !hasDepartment)
            return SlipRefusal{base::Information("Department Code is Missing. Please check your entry.")};
        if (hasDepartment && !hasCode)
            return SlipRefusal{base::Information("Item Code is Missing. Please check your entry.")};
        if (hasDepartment && !IsFilled(line.Quantity))
            return SlipRefusal{base::Information("Quantity is Missing. Please check your entry.")};
    }
    // Blank lines among filled ones are accepted; this refuses a slip on which no line has a
    // department, and also an empty list.
    if (std::ranges::none_of(lines, HasDepartment))
        return SlipRefusal{base::Information("Can't Save a Blank Charge!! Enter a Charge first.....")};
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const AssessmentLine& line = lines[row];
        if (!HasDepartment(line))
            continue;
        // The text is checked before it is read as a number below. An empty amount is let through
        // here and goes on to the checks of its value.
        if (!line.Amount.isEmpty() && !base::PlainNumber(line.Amount)) {
            return SlipRefusal{base::Exclamation("The amount of " + line.Code.trimmed() +
                                                 " is not a plain number. Please check your entry."),
                               row};
        }
        // Where the amount was left without Enter, which refuses it where it is typed.
        if (base::LeadingNumber(line.Amount) < 0)
            return SlipRefusal{charging::TypedAmountNotACharge(), row, true};
        if (base::LeadingNumber(line.Amount) == 0)
            return SlipRefusal{{"Cannot save zero amount for the exam " + line.Code + "."}, row};
    }
    return std::nullopt;
}

PostedSlip ReceivablePoster::Save(const ReceivableSlip& slip, SlipPrint print)
{
    const core::Patient& patient = slip.Patient;
    const QString userId = m_session.User().EmployeeCode;
    const QString packageCode = slip.PackageCode.trimmed();

    // Opened before the slip number is drawn, so that the number, the postings and the print rows
    // belong to one commit. An early return or an exception leaves before that commit.
    db::Transaction transaction(m_db);
    std::vector<charging::SlipItem> items;
    for (const AssessmentLine& line : slip.Lines)
        items.push_back({line.Department, line.Code});
    // A package line is posted as that one row, and none of its items: only a line's own department can be a discount.
    if (const auto discount = charging::FindDiscountLine(items))
        return {.Refusal = SlipRefusal{charging::NoDiscount(), discount}};
    // Drawn after the discount check, so a slip refused for a discount asks for no number. All
    // lines share this number and the one time read below.
    const QString number = charging::DrawSlipNumber(m_session, patient.IdNum);
    const charging::Posting posting{.Patient = patient,
                                    .Slip = number,
                                    .UserID = userId,
                                    .PatientType = charging::SlipPatientType(patient.IdNum.trimmed()),
                                    .Date = m_session.Now()};
    for (const AssessmentLine& line : slip.Lines) {
        if (!HasDepartment(line))
            continue;
        // The location alone decides the route. A stock line goes to the stock card and skips both
        // the charge record and the cashier's update, so it is not charged twice.
        if (IsFilled(line.Location)) {
            AppendToStockCard(m_db, m_stock, posting,
                              {.ItemCode = line.Code,
                               .Department = line.Department.trimmed(),
                               .Quantity = base::LeadingNumber(line.Quantity),
                               .Amount = base::LeadingNumber(line.Amount),
                               .Location = line.Location,
                               .PackageCode = packageCode,
                               .Kind = hospital::UnitsOfLine(packageCode)});
            continue;
        }
        m_db.Call("HEMODIALYSIS..spKidney_Append_Charging", ChargeRow(posting, line, packageCode));
        m_db.Call("BILLING..spGlobal_CashUpdate", {number, line.Department, line.Code, "Y"});
    }
    // Once for the slip, after the loop, however many lines were posted.
    m_db.Call("BILLING..sp_Pars_UpdateReceivableOtherInfo", {patient.IdNum.trimmed(), "0"});
    if (print == SlipPrint::PrintRows) {
        // The table is emptied whole, not by slip, so afterwards it holds the rows of this slip
        // only. Stock lines are printed too.
        m_db.Execute("DELETE FROM STATION..tbORChargePrint");
        for (const AssessmentLine& line : slip.Lines) {
            if (!line.Department.isEmpty()) {
                // The first value joins department and code without a separator: "XR" and "101"
                // give "XR101".
                m_db.Call("STATION..sp_Kidney_SaveChargePrint",
                          {line.Department + line.Code, line.Amount, line.Quantity, line.Department, line.Particular});
            }
        }
    }
    transaction.Commit();
    return {.Refusal = std::nullopt, .Number = number};
}

} // namespace receivables
