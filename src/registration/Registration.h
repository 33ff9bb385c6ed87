// A registration as plain values: why its window opens, what the window shows, and the numbers it is saved under.
#pragma once

#include "core/Patient.h"

#include <QDate>
#include <QStringList>

namespace registration {

// Stands in a number's place until the save draws it.
inline constexpr char AutoNumber[] = " A U T O ";

// The patient master stores the position in this list.
inline const QStringList CivilStatuses{"Child", "Single", "Married", "Widow", "Separated", "Divorced"};

enum class Plan { None, Personal, Company };

struct PersonName
{
    QString Last = {};
    QString First = {};
    QString Middle = {};
};

struct Code
{
    QString ID = {};
    QString Description = {};
};

// What the window's boxes hold. The dates and the time are texts, because they may be half typed.
struct Entries
{
    PersonName Name;
    QString Sex; // "M", "F" or empty
    QString BirthDate;
    QString Age;

    QString BirthPlace;
    QString HouseStreet;
    QString Barangay;
    Code Town;
    QString CivilStatus; // one of CivilStatuses, or empty
    QString Occupation;
    Code Nationality;
    QString Email;
    QString Mobile;
    QString Telephone;
    Code Religion;

    QDate AdmissionDate;
    QString AdmissionTime;
    Code Doctor;
    Plan HospitalPlan = Plan::None;
    Code Account;
    QString PwdID;
    QString PwdExpiration;
    bool IsClaimant = false;
    QString PhicID;
    Code MedicareType;

    QString ChiefComplaint;
    QString History;
    QString PhysicalExamination;
    QString Diagnosis;
    QString Medication;
};

struct Numbers
{
    QString HospNum = AutoNumber;
    QString IdNum = AutoNumber;
    QString HemoNum = AutoNumber;

    bool IsNewPerson() const { return HospNum == AutoNumber; }
    bool IsNewVisit() const { return IdNum == AutoNumber; }
    bool IsNewRegistration() const { return HemoNum == AutoNumber; }
};

enum class Mode {
    NewPerson,
    PickedPerson, // a new visit for a person of the master search's list
    Card,         // a new visit for the holder of a hospital card
    AfterVisit,   // a new visit, starting from what an earlier one recorded
    CurrentVisit, // on the admission or visit that the patient is on
    Edit,
};

// All that an opener tells the window.
struct Request
{
    Mode How = Mode::NewPerson;
    core::Patient Patient = {};

    // From the master search.
    PersonName Name = {};
    QString Sex = {};
    bool IsBalanceAccepted = false;

    bool IsEditable = true; // false leaves an edit only the admission time, the cards and the notes
};

struct Registration
{
    Numbers Number;
    core::PatientType Type = core::PatientType::Out;
    bool IsEdit = false;
    bool AllowsPwd = true; // only a visit that the unit opened takes PWD details

    Entries Shown;
    Entries Old; // what the audit trail compares with
};

} // namespace registration
