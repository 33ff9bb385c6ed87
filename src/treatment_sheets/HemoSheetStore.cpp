/*
 * Puts together a hemodialysis sheet from the treatment record, the patient's heading and a date,
 * and saves it back. Start and Retrieve both begin with Headed, which looks the patient up
 * according to the patient type, and both end by taking the age from the master. Retrieve then
 * lays the stored record over what Headed filled in. The record's HospNum links the steps: the age
 * look-up and the dialysis file both use it, so it must be set before them.
 */
#include "treatment_sheets/HemoSheetStore.h"

#include "base/Dates.h"
#include "core/Settings.h"
#include "db/Transaction.h"
#include "hospital/clsPatientSearch.h"
#include "treatment_record/clsHemoMain.h"

namespace treatment_sheets {
namespace {

using treatment_record::Treatment;

// Takes spaces off the end only: "CRUZ  " becomes "CRUZ", while leading spaces stay.
QString RightTrimmed(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// For a person of the patient master, or a cash patient.
template <typename Somebody>
SheetHeading HeadingOf(const Somebody& person, const QString& room, const QString& doctor)
{
    return {RightTrimmed(person.LastName),
            RightTrimmed(person.FirstName),
            RightTrimmed(person.MiddleName),
            person.Sex,
            person.CivilStatus,
            person.Age,
            room,
            doctor};
}

void SetKeys(db::Record& record, const Treatment& treatment)
{
    record["RequestNum"] = treatment.RequestNum;
    record["PatientType"] = core::LetterOf(treatment.Type);
}

} // namespace

HemoSheet HemoSheetStore::Start(const Treatment& treatment) const
{
    HemoSheet sheet = Headed(treatment);
    SetKeys(sheet.Record, treatment);
    TakeAgeFromMaster(sheet);
    return sheet;
}

std::optional<HemoSheet> HemoSheetStore::Retrieve(const Treatment& treatment) const
{
    const auto record = treatment_record::clsSaveTreatmentRecord::UpdateDialysisTreatmentRecord(m_db, treatment.IdNum,
                                                                                                treatment.RequestNum);
    if (!record)
        return std::nullopt;
    HemoSheet sheet = Headed(treatment);
    sheet.IsStored = true;
    // Replaces the whole record, including the numbers Headed has set, so SetKeys has to come
    // after it.
    sheet.Record = *record;
    SetKeys(sheet.Record, treatment);
    // The saved date takes the place of the admission's. When it cannot be read, the date from
    // Headed stays.
    if (const auto saved = base::ParseDateTime(sheet.Record["ResultDate"]))
        sheet.Date = saved->date();
    TakeAgeFromMaster(sheet);
    return sheet;
}

// Takes the sheet by value because it stamps the date and user into the record; the caller's own
// sheet does not change.
void HemoSheetStore::Save(HemoSheet sheet, const QString& employeeCode)
{
    auto& record = sheet.Record;
    record["ResultDate"] = base::FormatDate(sheet.Date);
    record["UserId"] = employeeCode;

    treatment_record::clsHemoMain unit(m_db);
    db::Transaction transaction(m_db);
    // Only a sheet that was started new is checked. One that was retrieved is meant to overwrite
    // its stored record.
    if (!sheet.IsStored && unit.UpdateDialysis(record["IdNum"], record["RequestNum"]))
        throw base::Error(treatment_record::AlreadyRecorded);
    // Only the dialysis number comes from the sheet; the file number is carried over. A file {12,
    // 7} saved with number 15 becomes {15, 7}. A patient without a file starts with an empty file
    // number.
    auto file = unit.checkdialysisfile(record["HospNum"]).value_or(treatment_record::DialysisFile{});
    file.DialysisNumber = record["DialysisNumber"];
    unit.hemofilemaster(record["HospNum"], record["IdNum"], file);
    record.SaveDialysisTreatmentRecord(m_db);
    transaction.Commit();
}

HemoSheet HemoSheetStore::Headed(const Treatment& treatment) const
{
    HemoSheet sheet;
    sheet.Record["HospNum"] = treatment.HospNum;
    sheet.Record["IdNum"] = treatment.IdNum;

    const hospital::clsPatientSearch search(m_db);
    // A visit whose person is not found still gives room, doctor and date, under an empty name.
    // Trimming removes the joining space when the doctor has only one name on file.
    const auto headBy = [&](const hospital::Visit& visit, const QString& room) {
        const auto person = search.ValidatePatient(visit.HospitalNumber).value_or(hospital::Person{});
        sheet.Heading = HeadingOf(person, room, (visit.DoctorFirstName + ' ' + visit.DoctorLastName).trimmed());
        sheet.Date = visit.AdmissionDate.date();
        sheet.Record["HospNum"] = visit.HospitalNumber;
    };
    if (treatment.Type == core::PatientType::In) {
        if (const auto admission = search.ValidateAdmission(treatment.IdNum))
            headBy(*admission, admission->RoomID);
    } else if (treatment.Type == core::PatientType::Out) {
        if (const auto visit = search.OpenOutPatient(treatment.IdNum, treatment.HospNum))
            headBy(*visit, core::OutPatientRoom);
    } else if (treatment.Type == core::PatientType::Cash) {
        if (const auto cash =
                treatment_record::clsHemoMain(m_db).LoadCashPatient(treatment.HospNum, treatment.RequestNum)) {
            sheet.Heading = HeadingOf(*cash, cash->Room, cash->Doctor);
            sheet.Date = cash->TransDate.date();
            sheet.Record["HospNum"] = cash->HospNum;
            sheet.Record["IdNum"] = cash->IdNum;
        }
    }
    // Reached without a date when the type is none of the three, or when the look-up found
    // nothing. The server's date is used, so that the workstation's clock plays no part.
    if (!sheet.Date.isValid())
        sheet.Date = core::GetServerToday(m_db);
    return sheet;
}

// Looks up by the record's HospNum, which Headed may have changed from the treatment's. A patient
// who is not in the master keeps the age already in the heading.
void HemoSheetStore::TakeAgeFromMaster(HemoSheet& sheet) const
{
    const db::Rows master = m_db.Query("SELECT TOP 1 BirthDate, Age FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
                                       {sheet.Record["HospNum"]});
    if (const auto row = master.First())
        sheet.Heading.Age = row->Text("Age");
}

} // namespace treatment_sheets
