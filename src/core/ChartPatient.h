// The patient of a nurse's chart: one admission or out-patient visit with its person and doctors, read once when
// the chart opens (and again by F5) and handed to each page of the chart and to every window the chart opens.
#pragma once

#include "core/Patient.h"

#include <QDateTime>

#include <array>

namespace core {

struct ChartDoctor
{
    QString Code = {};
    QString Name = {}; // the complete name, as the header shows it
};

// What the doctors wrote on admitting the patient. A visit has a chief complaint only.
struct ChartHistory
{
    QString AdmittingDiagnosis = {};
    QString ChiefComplaint = {};
    QString AdmittingImpression = {};
    QString FinalDiagnosis = {};
};

struct ChartPatient
{
    QString IdNum;
    QString HospNum;

    // The person.
    QString LastName = {};
    QString FirstName = {};
    QString MiddleName = {};
    QString Name = {};      // "LAST ,FIRST MIDDLE", as the header shows it
    QString PrintName = {}; // "FIRST MIDDLE LAST"
    QString Sex = {};
    QDate BirthDate = {};
    QString Age = {};
    QString CivilStatus = {};
    QString Address = {};
    QString AccountNumber = {};
    QString AccountName = {};
    QString BloodType = {};
    QString BirthPlace = {};
    QString Nationality = {};
    QString Religion = {};
    QString SpouseName = {};
    QString FatherName = {};
    QString MotherName = {};
    std::array<QString, 5> AllergyCodes = {}; // as the patient master holds them

    // The admission or visit. An out-patient's room is "OPD" and room class "A".
    QString RoomID = {};
    QString RoomClassID = {};
    QString Accommodation = {}; // an admission's, of its room's class
    QDateTime AdmissionDate = {};
    QDateTime DischargeDate = {}; // invalid while not discharged
    QDateTime BillingDate = {};   // invalid while billing has not closed the account
    ChartDoctor AttendingDoctor1 = {};
    ChartDoctor AttendingDoctor2 = {};
    ChartDoctor AttendingDoctor3 = {}; // a visit's only
    ChartDoctor AdmittingDoctor = {};  // an admission's only
    ChartHistory History = {};
    QString HowAdmitted = {};
    QString Diet = {}; // an admission's current diet

    // The vital signs taken when a visit was opened.
    QString BloodPressure = {};
    QString Temperature = {};
    QString Weight = {};

    // All digits is an in-patient admission; an out-patient visit ends in "B".
    bool IsInPatient() const { return IsInPatientNumber(IdNum); }
    bool IsLoaded() const { return !Name.trimmed().isEmpty(); }
    PatientType Type() const { return IsInPatient() ? PatientType::In : PatientType::Out; }
    // The same admission or visit, for the windows that work on a patient of the lists.
    Patient AsPatient() const;
};

} // namespace core
