/*
 * Loads and saves an employee's rights, finds employees and checks the supervisor's password. The
 * order of Right ties it together: it indexes the column names when a row is read and sets the
 * argument positions when one is saved. A new right therefore needs its place in the enum, the
 * count, the column names and the procedure alike.
 */
#include "core/Rights.h"

#include "db/Transaction.h"

#include <array>

namespace core {
namespace {

// By Right.
constexpr std::array<const char*, RightCount> Columns{"isRegister",        "isCashAssessment",
                                                      "isNurseActivity",   "isPostCharge",
                                                      "isCSRReqeust",      "isPHRequest",
                                                      "isMaintenance",     "isReports",
                                                      "isReceivableEntry", "isRevokeRegister",
                                                      "isPatientLedger",   "isCancelCharges",
                                                      "isEditRegister",    "isAllowReturnPostMedicineSupplies"};

} // namespace

std::optional<Rights> RightsStore::LoadUserSetting(const QString& employeeCode) const
{
    const auto row =
        m_db.Query("SELECT * FROM HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = ?", {employeeCode}).First();
    if (!row)
        return std::nullopt;
    Rights rights;
    // Reads each flag by column name, so the table's column order doesn't matter. Index 4,
    // CsrRequest, reads "isCSRReqeust", a spelling that must match the table's column.
    for (size_t i = 0; i < RightCount; ++i)
        rights.Set(static_cast<Right>(i), row->Flag(Columns[i]));
    return rights;
}

// Passes 15 arguments by position: the employee code, then "1" or "0" for each of the 14 rights,
// denied ones included.
void RightsStore::SaveUserSetting(const QString& employeeCode, const Rights& rights)
{
    db::Arguments arguments{employeeCode};
    for (size_t i = 0; i < RightCount; ++i)
        arguments << (rights.Has(static_cast<Right>(i)) ? "1" : "0");
    db::Transaction transaction(m_db);
    m_db.Call("HEMODIALYSIS..sp_Hemo_SaveUserSetting", arguments);
    transaction.Commit();
}

db::Rows RightsStore::SearchUserByID(const QString& employeeCode) const
{
    return m_db.Query("SELECT EmployeeID, CONCAT(LastName, ' , ', FirstName) AS EmployeeName "
                      "FROM PASSWORD..tbPasswordMaster WHERE EmployeeID = ?",
                      {employeeCode});
}

// Reads another table than SearchUserByID and keeps to two departments, so an employee found by
// code may be absent here.
db::Rows RightsStore::SearchUserByName(const QString& lastNameStart) const
{
    return m_db.Query("SELECT EmployeeID, CONCAT(LastName, ' , ', FirstName) AS EmployeeName "
                      "FROM PASSWORD..tbPasswordMain WHERE OriginalDepartment IN ('00', '9') AND LastName LIKE ?",
                      {lastNameStart + '%'});
}

bool RightsStore::IsSupervisorPassword(const QString& typed) const
{
    return typed == m_db.Query("SELECT OPDPassword FROM PATIENT_DATA..tbHospitalInfo").FirstOrNulls().Text(0);
}

} // namespace core
