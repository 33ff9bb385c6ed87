/*
 * Finds registered out-patient visits and turns one into a record of display texts.
 * ValidatePatient takes a number that matches exactly one visit as it stands; otherwise it opens
 * the picking window, which gets this same object to search with, and looks up the number picked
 * there.
 */
#include "patients/clsOutpatientSearch.h"

#include "base/Dates.h"
#include "patients/frmRegisteredOPD.h"

#include <QLocale>

namespace patients {
namespace {

RegisteredOutpatient OutpatientOf(const db::Row& row)
{
    // The admission and the discharge each come as one column that is split into a date text and a
    // time text.
    const auto date = [&](const char* column) { return base::FormatDate(row.DateTime(column).date()); };
    // The C locale keeps the AM and PM marks the same on every workstation: 13:05 becomes
    // \"01:05PM\".
    const auto time = [&](const char* column) { return QLocale::c().toString(row.DateTime(column).time(), "hh:mmAP"); };
    // An empty civil status is replaced by \"1\" in the record below.
    const QString civilStatus = row.Text("CivilStatus");
    return {.IDNumber = row.Text("IdNum"),
            .HospitalNumber = row.Text("HospNum"),
            .LastName = row.Text("LastName"),
            .FirstName = row.Text("FirstName"),
            .MiddleName = row.Text("MiddleName"),
            .AccountNum = row.Text("AccountNum"),
            .Company = row.Text("Company"),
            .AdmDate = date("AdmDate"),
            .AdmTime = time("AdmDate"),
            .DcrDate = date("DcrDate"),
            .DcrTime = time("DcrDate"),
            .BillingDate = date("BillingDate"),
            .Sex = row.Text("Sex"),
            .BirthDate = row.Text("BirthDate"),
            .Age = row.Text("Age"),
            .HouseStreet = row.Text("HouseStreet"),
            .Barangay = row.Text("Barangay"),
            .Town = row.Text("Town"),
            .Province = row.Text("Province"),
            .CivilStatus = civilStatus.isEmpty() ? "1" : civilStatus};
}

} // namespace

std::optional<RegisteredOutpatient> clsOutpatientSearch::ValidatePatient(QWidget* window, const QString& idNum) const
{
    db::Rows visits = List(Registrations::All, By::AdmissionNumber, idNum);
    // An empty number lists every visit, and names nobody even when there is only one.
    if (visits.Count() != 1 || idNum.trimmed().isEmpty()) {
        // Reached for no match, for several matches and for a blank number; what was typed is
        // handed on to the window.
        const auto picked = PickRegisteredOutpatient(window, *this, idNum);
        if (!picked)
            return std::nullopt;
        // The window gives back only a number, so the visit's columns have to be fetched again.
        visits = List(Registrations::All, By::AdmissionNumber, *picked);
    }
    // The second search may find nothing, and then the answer is empty, as it is when the user
    // picks none. If it finds several, the first row is taken.
    return visits.IsEmpty() ? std::nullopt : std::optional(OutpatientOf(visits[0]));
}

db::Rows clsOutpatientSearch::List(Registrations which, By kind, const QString& criterion) const
{
    // Both choices travel as \"1\" or \"0\" ahead of the criterion: ValidatePatient's search for
    // all registrations by admission number sends \"0\", \"1\" and the number.
    return m_db.Call("BILLING..spGlobal_RegisteredOPD",
                     {which == Registrations::Current ? "1" : "0", kind == By::AdmissionNumber ? "1" : "0", criterion});
}

} // namespace patients
