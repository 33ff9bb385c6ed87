// What an employee may do in the unit.
#pragma once

#include "db/Connection.h"

#include <bitset>

namespace core {

// In the order of the arguments of sp_Hemo_SaveUserSetting.
enum class Right {
    Register,
    CashAssessment,
    NurseActivity,
    PostCharge,
    CsrRequest,
    PharmacyRequest,
    Maintenance,
    Reports,
    ReceivableEntry,
    RevokeRegister,
    PatientLedger,
    CancelCharges,
    EditRegister,
    ReturnMedicineSupplies,
};
inline constexpr size_t RightCount = 14;

class Rights
{
public:
    bool Has(Right right) const { return m_granted[static_cast<size_t>(right)]; }
    void Set(Right right, bool granted) { m_granted[static_cast<size_t>(right)] = granted; }

private:
    std::bitset<RightCount> m_granted;
};

class RightsStore
{
public:
    explicit RightsStore(db::Connection& db) : m_db(db) {}

    // Nothing when the employee has no rights row. A null column denies.
    std::optional<Rights> LoadUserSetting(const QString& employeeCode) const;
    void SaveUserSetting(const QString& employeeCode, const Rights& rights);

    // Both give the columns EmployeeID and EmployeeName.
    db::Rows SearchUserByID(const QString& employeeCode) const;
    db::Rows SearchUserByName(const QString& lastNameStart) const;

    // Letter case and blanks count. A password that is empty or null lets an empty entry pass.
    bool IsSupervisorPassword(const QString& typed) const;

private:
    db::Connection& m_db;
};

} // namespace core
