/*
 * Reads a patient's chart data over one db::Connection and folds it into a core::ChartPatient.
 * ReadPatient starts from the caller's numbers and account, follows an admission path or a visit
 * path, and returns early with just those values when the search finds nothing. On both paths
 * TakePerson fills the person's fields, while room, dates, doctors and complaint come from the
 * admission or visit. The other methods are single queries or procedure calls, and AppendDiet
 * wraps its write in a transaction.
 */
#include "chart/ChartStore.h"

#include "db/Transaction.h"
#include "hospital/clsPatientSearch.h"

namespace chart {
namespace {

QString RightTrimmed(const QString& text)
{
    QString trimmed = text;
    // Cuts white space at the end only, so leading blanks stay. The isEmpty test must come first,
    // because back() may not be called on an empty string.
    while (!trimmed.isEmpty() && trimmed.back().isSpace())
        trimmed.chop(1);
    return trimmed;
}

core::ChartDoctor DoctorOf(const hospital::Doctor& doctor)
{
    return {doctor.Code, doctor.CompleteName};
}

// Writes over the person's fields whole, AccountNumber included, so a value the caller set there
// earlier is lost. The name parts are stored as read; trimming is applied just to the composed
// Name.
void TakePerson(core::ChartPatient& patient, const hospital::Person& person)
{
    patient.LastName = person.LastName;
    patient.FirstName = person.FirstName;
    patient.MiddleName = person.MiddleName;
    // Last name first, with the blank before the comma: "Cruz  ", "Ana", "Reyes" gives "Cruz ,Ana
    // Reyes". An empty middle name leaves one blank at the end.
    patient.Name =
        RightTrimmed(person.LastName) + " ," + RightTrimmed(person.FirstName) + " " + RightTrimmed(person.MiddleName);
    patient.Sex = person.Sex;
    patient.BirthDate = person.BirthDate;
    patient.Age = person.Age;
    patient.CivilStatus = person.CivilStatus;
    patient.Address = person.CompleteAddress;
    patient.AccountNumber = person.AccountNumber;
    patient.BloodType = person.BloodType;
    patient.BirthPlace = person.BirthPlace;
    patient.Nationality = person.Nationality;
    patient.Religion = person.Religion;
    patient.SpouseName = person.SpouseName;
    patient.FatherName = person.FatherName;
    patient.MotherName = person.MotherName;
    patient.AllergyCodes = person.Allergies;
}

} // namespace

std::optional<ChartAccount> ChartStore::AccountName(const QString& idNum) const
{
    const auto row = m_db.Call("HEMODIALYSIS..spKidney_GetAccountName", {idNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    return ChartAccount{row->Text("AccountNum"), row->Text("AccountName")};
}

core::ChartPatient ChartStore::ReadPatient(const QString& idNum, const QString& hospNum,
                                           const std::optional<ChartAccount>& account) const
{
    core::ChartPatient patient{idNum.trimmed(), hospNum.trimmed()};
    // Set first because later steps write over it: TakePerson replaces the number when the person
    // is found, and an admission's Company replaces the name. A visit keeps the name given here.
    if (account) {
        patient.AccountNumber = account->Number;
        patient.AccountName = account->Name;
    }
    const hospital::clsPatientSearch search(m_db);

    if (patient.IsInPatient()) {
        const auto admission = search.ValidateAdmission(patient.IdNum);
        if (!admission)
            return patient;
        // From here on the admission's own numbers replace the caller's, so the person and the
        // diet are looked up for the stay that was found.
        patient.IdNum = admission->IDNumber;
        patient.HospNum = admission->HospitalNumber;
        if (const auto person = search.ValidatePatient(patient.HospNum))
            TakePerson(patient, *person);
        // Needs the name parts that TakePerson has just filled, so it must stay below that call.
        // The order differs from Name: "Ana Reyes Cruz".
        patient.PrintName = RightTrimmed(patient.FirstName) + " " + RightTrimmed(patient.MiddleName) + " " +
                            RightTrimmed(patient.LastName);
        patient.History = {admission->AdmittingDiagnosis, admission->ChiefComplaint, admission->AdmittingImpression,
                           admission->FinalDiagnosis};
        patient.AccountName = admission->Company;
        patient.RoomID = admission->RoomID;
        patient.RoomClassID = admission->RoomClassID;
        patient.Accommodation = admission->Accommodation;
        patient.AdmissionDate = admission->AdmissionDate;
        patient.DischargeDate = admission->DischargeDate;
        patient.BillingDate = admission->BillingDate;
        patient.HowAdmitted = admission->HowAdmitted;
        patient.AttendingDoctor1 = DoctorOf(admission->AttendingDoctors[0]);
        patient.AttendingDoctor2 = DoctorOf(admission->AttendingDoctors[1]);
        patient.AdmittingDoctor = DoctorOf(admission->AdmittingDoctor);
        patient.Diet = CurrentDiet(patient.IdNum);
        return patient;
    }

    const auto visit = search.OpenOutPatient(patient.IdNum, patient.HospNum);
    if (!visit)
        return patient;
    patient.RoomID = core::OutPatientRoom;
    patient.RoomClassID = core::OutPatientRoomClass;
    patient.AdmissionDate = visit->AdmissionDate;
    patient.DischargeDate = visit->DischargeDate;
    patient.BillingDate = visit->BillingDate;
    if (const auto person = search.ValidatePatient(patient.HospNum))
        TakePerson(patient, *person);
    patient.AttendingDoctor1 = DoctorOf(visit->AttendingDoctors[0]);
    patient.AttendingDoctor2 = DoctorOf(visit->AttendingDoctors[1]);
    patient.AttendingDoctor3 = DoctorOf(visit->AttendingDoctors[2]);
    // A visit sets just this one field of the history, where an admission supplies the diagnoses
    // and the impression too.
    patient.History.ChiefComplaint = visit->ChiefComplaint;
    patient.HowAdmitted = visit->HowAdmitted;
    patient.BloodPressure = visit->BloodPressure;
    patient.Temperature = visit->Temperature;
    patient.Weight = visit->Weight;
    return patient;
}

QString ChartStore::CurrentDiet(const QString& idNum) const
{
    // The outer join still returns the patient's row when its DietID matches no diet, with Diet
    // null. FirstOrNulls lets a patient without a row be read the same way.
    return m_db
        .Query("SELECT tbCoDiet.Diet, tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
               "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
               "WHERE tbpatient2.Idnum = ?",
               {idNum})
        .FirstOrNulls()
        .Text("Diet");
}

double ChartStore::HospitalBill(const QString& idNum) const
{
    return m_db.Call("BILLING..sp_pars_computehospitalbillsummarized", {idNum.trimmed()})
        .FirstOrNulls()
        .Number("HospitalBillSummarized");
}

db::Rows ChartStore::FindICD10(const QString& text) const
{
    return m_db.Call("BUILD_FILE..Client_FindICD10", {text.trimmed()});
}

void ChartStore::AppendDiet(const core::ChartPatient& patient, const QString& dietCode, const QDateTime& at,
                            const QString& remarks, const QString& nurse, const QString& extraMeal)
{
    // Commit is reached only once the call has returned. An exception from the call skips it, so
    // the new diet is not committed.
    db::Transaction transaction(m_db);
    m_db.Call("STATION..Nurse_AppendDiet", {patient.IdNum, patient.HospNum, dietCode, at, remarks, nurse, extraMeal});
    transaction.Commit();
}

} // namespace chart
