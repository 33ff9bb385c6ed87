// Questions about a patient's admission and account.
#pragma once

#include "core/Patient.h"
#include "db/Connection.h"

namespace core {

// An account is personal when its number is empty or the patient's own hospital number; any other is a company's.
class Accounts
{
public:
    explicit Accounts(db::Connection& db) : m_db(db) {}

    // Both are false for an admission that is not on file.
    bool IsPersonalAccount(const QString& idNum, PatientType type) const;
    bool HasCompanyAccount(const QString& idNum) const;

    // Has a hemodialysis registration on this admission that is not discharged.
    bool IsActiveHemoPatient(const QString& hospNum, const QString& idNum) const;
    // Had one, and has been discharged from it or revoked. Inside a transaction the answer holds until its end.
    bool HasLeftTheUnit(const QString& idNum) const;

    // Billing has closed the account of this open admission. False once it is discharged. This answer holds too.
    bool IsBillClosed(const QString& idNum) const;
    // Likewise, discharged or not.
    bool HasBillingDate(const Patient& patient) const;

    // Billing's flag for one department's charges to the admission, by its column ("OkeyPH", "OkeyCS"...); nothing
    // when the admission is not on file.
    std::optional<bool> DepartmentClearance(const QString& column, const QString& idNum) const;

    // Of the admission's latest registration: its account number, and "Personal" or the company's name.
    QString GetLastHemoAccountNum(const QString& hospNum, const QString& idNum) const;
    QString GetLastHemoAccountRemarks(const QString& hospNum, const QString& idNum) const;

    // The unpaid balance of earlier visits.
    double GetOldAccountsAmount(const QString& hospNum) const;

    // Of an in-patient's room: "A" when the admission is not on file, empty when its room has no class.
    QString GetRoomClassID(const QString& idNum) const;

private:
    std::optional<bool> IsPersonal(const QString& idNum, bool isInPatient) const;

    db::Connection& m_db;
};

} // namespace core
