/*
 * Reads one patient's notes with a direct query and writes them through a stored procedure, with
 * the hospital number as the key of both.
 */
#include "reports/CertificateNotes.h"

namespace reports {

std::optional<QString> CertificateNotes::Read(const QString& hospNum) const
{
    const auto row =
        m_db.Query("SELECT ISNULL(Remarks, '') AS Remarks FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = ?",
                   {hospNum})
            .First();
    return row ? std::optional(row->Text("Remarks")) : std::nullopt;
}

void CertificateNotes::Store(const QString& hospNum, const QString& notes)
{
    m_db.Call("HEMODIALYSIS..sp_Hemo_PatientCertificate", {hospNum, notes});
}

} // namespace reports
