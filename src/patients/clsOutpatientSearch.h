// Finds one registered out-patient visit by its admission number, with the user's help if need be.
#pragma once

#include "db/Connection.h"

#include <optional>

class QWidget;

namespace patients {

// Dates are "03/12/2025" and times "02:05PM"; both are empty when not set.
struct RegisteredOutpatient
{
    QString IDNumber;
    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString AccountNum;
    QString Company;
    QString AdmDate;
    QString AdmTime;
    QString DcrDate;
    QString DcrTime;
    QString BillingDate;
    QString Sex;
    QString BirthDate;
    QString Age;
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString Province;
    QString CivilStatus;
};

class clsOutpatientSearch
{
public:
    enum class Registrations { All, Current };
    enum class By { LastName, AdmissionNumber };

    explicit clsOutpatientSearch(db::Connection& db) : m_db(db) {}

    // Unless exactly one visit has the number, the pick list opens over the window. Nothing when none is picked.
    std::optional<RegisteredOutpatient> ValidatePatient(QWidget* window, const QString& idNum) const;

    // The first five columns are the admission number, the three names and the admission date.
    db::Rows List(Registrations which, By kind, const QString& criterion) const;

private:
    db::Connection& m_db;
};

} // namespace patients
