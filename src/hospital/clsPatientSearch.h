// The hospital's patient look-up: a person, an in-patient admission or an out-patient visit by its number.
#pragma once

#include "db/Connection.h"

namespace hospital {

struct Person
{
    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex; // "M" or "F"
    QDate BirthDate;
    QString Age;
    QString CivilStatus;
    QString CompleteAddress;
    QString AccountNumber;
};

// What an admission and a visit have in common. A date that is not set is invalid.
struct Visit
{
    QString IDNumber;
    QString HospitalNumber;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;
    QDateTime BillingDate;
    QString DoctorFirstName = {};
    QString DoctorLastName = {};
};

struct Admission : Visit
{
    QString RoomID;
    QString RoomClassID;
    double RoomRate = 0;
    QString Procedures;
    QString FinalDiagnosis;
    QString Account = {}; // the admission's account number, empty when it has none
};

// Each answers nothing for a number that is not on file, and none remembers what it found.
class clsPatientSearch
{
public:
    explicit clsPatientSearch(db::Connection& db) : m_db(db) {}

    std::optional<Person> ValidatePatient(const QString& hospNum) const;
    std::optional<Admission> ValidateAdmission(const QString& idNum) const;
    std::optional<Visit> OpenOutPatient(const QString& idNum, const QString& hospNum) const;

    // True when the hospital's list of last and middle names has it.
    bool IsKnownName(const QString& name) const;

private:
    db::Connection& m_db;
};

} // namespace hospital
