/*
 * Turns one imaging examination into a report call: RadiologyResultReport asks DepartmentOf for
 * the texts of the department code and sets them among the values of the print.
 */
#include "results/RadiologyReport.h"

namespace results {

RadiologyDepartment DepartmentOf(const QString& deptCode)
{
    struct Row
    {
        const char* Code;
        RadiologyDepartment Texts;
    };
    static const Row departments[] = {
        {"CT", {"CT-SCAN SECTION", "Radiologist", "INTERPRETATION"}},
        {"XR", {"RADIOLOGY SECTION", "Radiologist", "INTERPRETATION"}},
        {"UL", {"ULTRASOUND SECTION", "Ultrasonologist", "INTERPRETATION"}},
    };
    RadiologyDepartment texts{{}, {}, "INTERPRETATION"};
    for (const Row& row : departments) {
        if (deptCode == QLatin1String(row.Code)) {
            texts = row.Texts;
            break;
        }
    }
    // The section title needs an exact match in the table, but the signer is set here from the
    // trimmed, upper-cased code: "ul" matches no row, so its section title stays empty, yet its
    // signer is "Ultrasonologist".
    texts.SignerTitle = deptCode.trimmed().toUpper() == "UL" ? "Ultrasonologist" : "Radiologist";
    return texts;
}

core::ReportCall RadiologyResultReport(const RadiologyPrint& print)
{
    const RadiologyDepartment department = DepartmentOf(print.DeptCode);
    // The values go by position, so a new one must not shift the others; the employee code,
    // transaction number and result date each stand there twice.
    return {.How = core::Opener::OpenReport,
            .Template = "radioresult.rpt",
            .Values = {department.SectionTitle, print.HospitalName, print.HospitalAddress, print.EmployeeCode,
                       print.TransNo, print.EmployeeCode, department.SignerTitle, print.ResultDate, print.IdNum,
                       print.DeptCode, print.TransNo, department.ReportHeading, print.ResultDate},
            .Caption = "Radiology Test",
            .ShowGroupTree = false,
            .DirectPrint = true};
}

} // namespace results
