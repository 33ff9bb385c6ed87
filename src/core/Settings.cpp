/*
 * Reads the hospital record, the unit's settings and the server's clock, and copies the columns
 * into plain structs. Each call runs its own query and keeps nothing, so a caller sees the tables
 * as they stand at that moment and must hold on to the value itself. A missing hospital row is an
 * error, while a missing settings row falls back to defaults. HemoSettings and HemoFlags are two
 * views of the same settings row, with different rules for nulls.
 */
#include "core/Settings.h"

namespace core {
namespace {

db::Row HospitalRow(const db::Rows& rows)
{
    if (rows.IsEmpty())
        throw db::Error("The hospital record is missing: PATIENT_DATA..tbHospitalInfo has no row.");
    return rows[0];
}

db::Rows UnitSettings(db::Connection& db)
{
    return db.Query("SELECT * FROM HEMODIALYSIS..tbHemo_settings");
}

} // namespace

HospitalRecord GetHospitalInfo(db::Connection& db)
{
    const db::Row row = HospitalRow(db.Query("SELECT * FROM PATIENT_DATA..tbHospitalInfo"));
    return {.HospitalName = row.Text("Company"),
            .HospitalAddress = row.Text("Address1"),
            .HospitalPhone = row.Text("PhoneNum"),
            .ClientName = row.Text("ClientName"),
            .SearchByGeneric = row.Flag("ByGeneric"),
            .AllowZeroOnHand = row.Flag("AllowZeroOnHand")};
}

KidneySettings LoadKidneySettings(db::Connection& db)
{
    const auto row = db.Query("SELECT * FROM HEMODIALYSIS..tbKidneySettings").First();
    // Without a row the codes stay empty: the fallbacks "0", "HD" and "K" below belong to a row
    // that exists.
    if (!row)
        return {};
    return {.HemoPackageID = row->Text("HemoPackageId", "0"),
            .HemoRevenueID = row->Text("RevenueID", "HD"),
            .ChargeSlipSuffix = row->Text("ChargeslipSuffix", "K"),
            .AllowEditAmount = row->Flag("AllowEditAmount"),
            .AllowRegisterPatient = row->Flag("AllowRegisterPatient"),
            .AllowPrintRequestForm = row->Flag("AllowPrintRequestForm"),
            .AllowPostChargePersonalAccount = row->Flag("isAllowPostChargePersonalAccount")};
}

HemoSettings LoadHemoSettings(db::Connection& db)
{
    const auto row = UnitSettings(db).First();
    // An empty table turns every switch off, whereas a row whose columns are null turns them all
    // on.
    if (!row)
        return {};
    const auto isOn = [&](const char* column) { return row->Flag(column, true); }; // a null switch is on
    return {.IsAllowAfterFivePMRate = isOn("isAllowAfterFivePMRate"),
            .IsAllowWeekendRate = isOn("isAllowWeekendRate"),
            .IsAllowNewHemoStatRate = isOn("isAllowNewHemoStatRate"),
            .IsAssesmentMarkUp = isOn("isAssesmentMarkUp"),
            .AllowOPDShowLabSpecimen = isOn("IsAllowOPDShowLabSpecimen")};
}

HemoFlags LoadHemoFlags(db::Connection& db)
{
    // Unlike LoadHemoSettings, this passes no default of true, so a null flag does not count as
    // on.
    const db::Row row = UnitSettings(db).FirstOrNulls();
    return {.IsAllowAssessmentRateG = row.Flag("IsAllowAssessmentRateG"),
            .AllowHmoSocializedPricing = row.Flag("AllowHmoSocializedPricing"),
            .AllowPackageChecking = row.Flag("AllowPackageChecking"),
            .IsAllowHmoPriceToAllPatients = row.Flag("IsAllowHmoPriceToAllpatients"),
            .AllowToDischargePatients = row.Flag("AllowToDischargePatients"),
            .AllowToRegisterOPD = row.Flag("AllowToRegisterOPD"),
            .IsForBIR = row.Flag("isForBIR"),
            .IsAllowCancelBatchPackage = row.Flag("isAllowCancelBatchPackage"),
            .TreatmentSheetVersion = row.Integer("TreatmentSheetVersion")};
}

QDateTime GetServerDate(db::Connection& db)
{
    // Selecting the clock from the table gives one time per hospital row, and so none at all from
    // an empty table.
    return HospitalRow(db.Query("SELECT GETDATE() AS ServerDate FROM PATIENT_DATA..tbHospitalInfo")).DateTime(0);
}

QDate GetServerToday(db::Connection& db)
{
    // A caller that needs both date and time should take them from one GetServerDate, since two
    // calls can fall on either side of midnight.
    return GetServerDate(db).date();
}

} // namespace core
