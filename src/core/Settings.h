// The hospital record and the unit's settings, as the databases hold them.
#pragma once

#include "db/Connection.h"

namespace core {

struct HospitalRecord
{
    QString HospitalName;
    QString HospitalAddress;
    QString HospitalPhone;
    QString ClientName; // the site's code
    bool SearchByGeneric = false;
    bool AllowZeroOnHand = false; // despite its name, true turns the stock checks on
};

struct KidneySettings
{
    QString HemoPackageID; // the department code of a package line
    QString HemoRevenueID;
    QString ChargeSlipSuffix;
    bool AllowEditAmount = false;
    bool AllowRegisterPatient = false;
    bool AllowPrintRequestForm = false;
    bool AllowPostChargePersonalAccount = false; // despite its name, true refuses personal accounts
};

struct HemoSettings
{
    bool IsAllowAfterFivePMRate = false;
    bool IsAllowWeekendRate = false;
    bool IsAllowNewHemoStatRate = false;
    bool IsAssesmentMarkUp = false;
    bool AllowOPDShowLabSpecimen = false;
};

struct HemoFlags
{
    bool IsAllowAssessmentRateG = false;
    bool AllowHmoSocializedPricing = false;
    bool AllowPackageChecking = false;
    bool IsAllowHmoPriceToAllPatients = false;
    bool AllowToDischargePatients = false;
    bool AllowToRegisterOPD = false;
    bool IsForBIR = false; // slips are numbered in the hospital's format
    bool IsAllowCancelBatchPackage = false;
    int TreatmentSheetVersion = 0;
};

// Throws when there is no hospital record: the server's clock is read through it.
HospitalRecord GetHospitalInfo(db::Connection& db);
KidneySettings LoadKidneySettings(db::Connection& db);

// A window reads these two when it needs them, and keeps the value.
HemoSettings LoadHemoSettings(db::Connection& db);
HemoFlags LoadHemoFlags(db::Connection& db);

// The server's clock at this moment.
QDateTime GetServerDate(db::Connection& db);
QDate GetServerToday(db::Connection& db);

} // namespace core
