/*
 * Draws hemodialysis, hospital and outpatient numbers from the database. The first is computed
 * from the largest in use, the second comes from a stored procedure and the third from a counter
 * row.
 */
#include "registration/PatientNumbers.h"

#include "base/Text.h"

namespace registration {

QString PatientNumbers::GetNextHemoNumber()
{
    // The hemodialysis number has no counter row to lock, so every new registration queues at the visit counter's.
    m_db.Execute("UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = opdID");
    // The cast makes the maximum numeric; as text, 99 would beat 100. An empty table gives 0, so
    // the first number is 1.
    const db::Rows largest = m_db.Query("SELECT ISNULL(MAX(CAST(HemoNum AS int)), 0) AS HemoNum "
                                        "FROM HEMODIALYSIS..tbHemoMaster WHERE ISNUMERIC(HemoNum) = 1");
    return QString::number(largest.FirstOrNulls().Integer("HemoNum") + 1);
}

std::optional<QString> PatientNumbers::GetNewHospitalNumber()
{
    try {
        const QString number = base::ValueText(m_db.CallForOutput("PATIENT_DATA..sp_adm_GetNewHospNum"));
        return base::IsBlank(number) ? std::nullopt : std::optional(number);
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

std::optional<QString> PatientNumbers::GetNextOPDNumber()
{
    // Updating before reading locks the row, so within a transaction no one else can draw the same
    // number.
    m_db.Execute("UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = opdID + 1");
    const db::Row counter = m_db.Query("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber").FirstOrNulls();
    if (counter.IsNull("opdID"))
        return std::nullopt;
    // A counter of 1234 gives "1234B".
    return QString::number(counter.Integer("opdID")) + 'B';
}

} // namespace registration
