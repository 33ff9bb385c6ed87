/*
 * Writes an assessment in one transaction: it draws the number, sends each line that has a
 * department with an audit row after it, sets the remarks, and logs how the save was finished. The
 * number has to come first, because the lines, the remarks and the audit texts all carry it.
 */
#include "assessment/AssessmentPoster.h"

#include "base/Numbers.h"
#include "charging/SlipNumbers.h"
#include "core/Settings.h"
#include "core/UserLog.h"
#include "db/Transaction.h"

namespace assessment {
namespace {

constexpr char RequestingDepartment[] = "KS";

// A cell that is a number is sent as its shortest text; any other as 0.
QString NumericValue(const QString& text)
{
    return base::NumberText(base::PlainNumber(text).value_or(0));
}

} // namespace

QString AssessmentPoster::Save(const Assessment& assessment, const QString& userId, Finish finish)
{
    const core::Patient& patient = assessment.Patient;
    core::UserLog log(m_session);

    db::Transaction transaction(m_db);
    // Drawn inside the transaction, so that a number is taken only if the save it belongs to goes
    // through.
    const QString number =
        core::LoadHemoFlags(m_db).IsForBIR ? charging::DrawHospitalNumber(m_db, patient.IdNum) : DrawAssessmentNumber();
    for (const AssessmentLine& line : assessment.Lines) {
        // Entry rows without a department are passed over and leave no audit row.
        if (line.Department.isEmpty())
            continue;
        m_db.Call("PATIENT_DATA..spPatient_data_Assessment",
                  {number, patient.Name.trimmed(), line.Code, line.Department, NumericValue(line.Quantity),
                   NumericValue(line.Amount), RequestingDepartment, userId.trimmed(), patient.IdNum, patient.HospNum,
                   assessment.RequestingDoctor.Code, assessment.RequestingDoctor.Name.trimmed(), line.Specimen,
                   assessment.PackageCode});
        log.SaveAuditTrail_UserLogFile(
            userId, QString("Save Assessment for Patient: %1( %2 - %3 ) ").arg(patient.Name, number, line.Code));
    }
    // Matched by the number alone, so one remark covers all rows under it.
    m_db.Execute("UPDATE BILLING..tbCashAssessment SET Remarks = ? WHERE Refnum = ?",
                 {assessment.Remarks.trimmed(), number});
    if (finish == Finish::Print) {
        log.SaveAuditTrail_UserLogFile(
            userId, QString("Save/Print Assessment for Patient: %1( %2 ) ").arg(patient.Name, number));
    } else {
        log.Remark("Click Save Button On Assessment Entry;");
    }
    transaction.Commit();
    return number.trimmed();
}

// Advanced first and read second, so that the row stays locked until the save ends.
QString AssessmentPoster::DrawAssessmentNumber()
{
    // The counter holds the next number to give out: at 120 it is advanced to 121, and 121 - 1
    // makes this assessment KS120.
    m_db.Execute("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = AssessmentNum + 1");
    const auto counter = m_db.Query("SELECT AssessmentNum FROM BILLING..tbAssessmentNum").First();
    // Throwing here leaves Save before its commit and before any line is sent.
    if (!counter)
        throw db::Error("The assessment counter is not set up. Nothing was saved.");
    return "KS" + QString::number(counter->Integer("AssessmentNum") - 1);
}

} // namespace assessment
