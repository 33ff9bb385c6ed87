#include "treatment_sheets/ResultLists.h"

#include "base/Dates.h"

namespace treatment_sheets {
namespace {

constexpr int HospNumColumn = 0;
constexpr int IdNumColumn = 1;
constexpr int RequestNumColumn = 2;
constexpr int SheetNumberColumn = 3; // the version 2 list
constexpr int RefNumColumn = 4;      // the entry list
constexpr int ItemIdColumn = 6;      // the entry list
constexpr int PatientTypeColumn = 6; // the version 1 lists

QString Flag(bool isSet)
{
    return isSet ? "1" : "0";
}

} // namespace

db::Rows ResultLists::ListKidneyPatients(const EntrySearch& search) const
{
    return m_db.Call("HEMODIALYSIS..spKidney_ListKidneyPatient",
                     {Flag(!search.InPatients), search.LastName, base::FormatDate(search.Date)});
}

db::Rows ResultLists::PatientsWithResults(const QString& lastName) const
{
    return m_db.Call("HEMODIALYSIS..spSearchPatientsWithResult", {lastName});
}

db::Rows ResultLists::TreatmentSheetsOf(const db::Row& patient) const
{
    return m_db.Call("HEMODIALYSIS..spGetResults", {patient.Text(HospNumColumn)});
}

db::Rows ResultLists::HemoSheetsOf(const db::Row& patient, const QString& lastName, bool awaiting) const
{
    return m_db.Call("HEMODIALYSIS..spKidney_SearchHemodialysisPatient",
                     {lastName, Flag(awaiting), patient.Text(HospNumColumn)});
}

db::Rows ResultLists::AllTreatments(bool awaiting) const
{
    return m_db.Call("HEMODIALYSIS..spKidney_ListKidneyPatient", {Flag(awaiting)});
}

db::Rows ResultLists::AwaitingByName(const QString& lastName) const
{
    return m_db.Call("HEMODIALYSIS..spKidney_HemodialysisPatient", {lastName, Flag(true)});
}

treatment_record::Treatment TreatmentOf(const db::Row& row)
{
    const QString idNum = row.Text(IdNumColumn);
    return {row.Text(HospNumColumn), idNum, row.Text(RequestNumColumn),
            core::IsInPatientNumber(idNum) ? core::PatientType::In : core::PatientType::Out};
}

treatment_record::Treatment TreatmentAsListed(const db::Row& row)
{
    auto treatment = TreatmentOf(row);
    treatment.Type = core::TypeOfLetter(row.Text(PatientTypeColumn));
    return treatment;
}

LogbookEntry LogbookEntryOf(const db::Row& row)
{
    return {row.Text(IdNumColumn), row.Text(RefNumColumn), row.Text(ItemIdColumn)};
}

QString SheetNumberOf(const db::Row& row)
{
    return row.Text(SheetNumberColumn);
}

} // namespace treatment_sheets
