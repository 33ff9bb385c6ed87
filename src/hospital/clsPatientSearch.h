// The hospital's patient look-up: a person, an in-patient admission or an out-patient visit by its number.
#pragma once

#include "db/Connection.h"

#include <array>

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

    // What the nurse's chart shows beyond those.
    QString BloodType = {};
    QString BirthPlace = {};
    QString Nationality = {};
    QString Religion = {};
    QString SpouseName = {};
    QString FatherName = {};
    QString MotherName = {};
    std::array<QString, 5> Allergies = {}; // allergy codes, as the patient master holds them
};

struct Doctor
{
    QString Code = {};
    QString CompleteName = {}; // "LAST, FIRST MIDDLE"
};

// What billing allows of an admission or visit, department by department: a false flag puts that department's
// charges on cash basis.
struct Clearances
{
    bool IsOnFile = false; // billing has a row for the admission or visit
    bool Okeylab = false;
    bool Okeyxray = false;
    bool Okeyultra = false;
    bool OkeyPT = false;
    bool OkeyCT = false;
    bool OkeyRTS = false;
    bool OkeyAU = false;
    bool OkeyNU = false;
    bool OkeyHS = false;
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

    // The attending doctors: an admission has two, a visit three.
    std::array<Doctor, 3> AttendingDoctors = {};
    QString ChiefComplaint = {};
    QString HowAdmitted = {};

    // An admission without billing's row is cleared for nothing; a visit without one, for everything.
    Clearances Okey = {};
};

struct Admission : Visit
{
    QString RoomID;
    QString RoomClassID;
    double RoomRate = 0;
    QString Procedures;
    QString FinalDiagnosis;

    Doctor AdmittingDoctor = {};
    QString AdmittingDiagnosis = {};
    QString AdmittingImpression = {};
    QString AccountNumber = {};
    QString Company = {};       // of the account, when it is a company's or an HMO's
    QString Accommodation = {}; // of the room's class, as the laboratory's request form prints it
};

// A visit as the unit opened it, with the vital signs taken then.
struct OutPatientVisit : Visit
{
    QString BloodPressure = {};
    QString Temperature = {};
    QString Weight = {};
};

// Each answers nothing for a number that is not on file, and none remembers what it found.
class clsPatientSearch
{
public:
    explicit clsPatientSearch(db::Connection& db) : m_db(db) {}

    std::optional<Person> ValidatePatient(const QString& hospNum) const;
    std::optional<Admission> ValidateAdmission(const QString& idNum) const;
    std::optional<OutPatientVisit> OpenOutPatient(const QString& idNum, const QString& hospNum) const;

    // True when the hospital's list of last and middle names has it.
    bool IsKnownName(const QString& name) const;

private:
    db::Connection& m_db;
};

} // namespace hospital
