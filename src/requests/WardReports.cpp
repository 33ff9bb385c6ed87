/*
 * Runs one stored procedure per method on the caller's connection and returns nothing, so each
 * fill must come before its report is read.
 */
#include "requests/WardReports.h"

#include "core/Unit.h"

#include <QLocale>

namespace requests {

void WardReports::FillDietList() const
{
    m_db.Call("HEMODIALYSIS..spKidney_DietList");
}

void WardReports::FillCensus(QDate day) const
{
    // Year first here, month first in FillDischarges, where the two arguments also change places.
    m_db.Call("PATIENT_DATA..sp_Adm_CensusByStation",
              {QLocale::c().toString(day, "yyyy/MM/dd"), QString(core::DeptCode).trimmed()});
}

void WardReports::FillDischarges(QDate day) const
{
    m_db.Call("STATION..Nurse_dischargeList",
              {QString(core::DeptCode).trimmed(), QLocale::c().toString(day, "MM/dd/yyyy")});
}

void WardReports::FillRequestStatus(const QString& idNum) const
{
    m_db.Call("HEMODIALYSIS..spKidney_RequestStatus", {idNum.trimmed()});
}

} // namespace requests
