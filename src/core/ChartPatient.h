// The patient of a nurse's chart: one admission or out-patient visit with its person and doctors, read once when
// the chart opens (and again by F5) and handed to each page of the chart and to every window the chart opens.
#pragma once

#include "core/Patient.h"

#include <QDateTime>

namespace core {

struct ChartDoctor
{
    QString Code = {};
    QString Name = {}; // the complete name, as the header shows it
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

    // The admission or visit. An out-patient's room is "OPD" and room class "A".
    QString RoomID = {};
    QString RoomClassID = {};
    QDateTime AdmissionDate = {};
    QDateTime DischargeDate = {}; // invalid while not discharged
    QDateTime BillingDate = {};   // invalid while billing has not closed the account
    ChartDoctor AttendingDoctor1 = {};
    ChartDoctor AttendingDoctor2 = {};

    // All digits is an in-patient admission; an out-patient visit ends in "B".
    bool IsInPatient() const { return IsInPatientNumber(IdNum); }
    bool IsLoaded() const { return !Name.trimmed().isEmpty(); }
    PatientType Type() const { return IsInPatient() ? PatientType::In : PatientType::Out; }
};

} // namespace core
