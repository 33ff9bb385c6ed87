// The printed result of an imaging examination (radioresult.rpt): its section, its signer and the reading.
#pragma once

#include "core/Reports.h"

namespace results {

struct RadiologyDepartment
{
    QString SectionTitle;
    QString SignerTitle;
    QString ReportHeading;
};

// "XR", "UL" or "CT".
RadiologyDepartment DepartmentOf(const QString& deptCode);

struct RadiologyPrint
{
    QString DeptCode;
    QString HospitalName;
    QString HospitalAddress;
    QString EmployeeCode;
    QString TransNo;
    QString ResultDate;
    QString IdNum; // the admission under which the examination was done
};

core::ReportCall RadiologyResultReport(const RadiologyPrint& print);

} // namespace results
