// The clinical summary of one confinement, composed for reading on the chart: a title, the patient, the
// confinement's dates, doctors and diagnoses, and its medications and x-ray, ultrasound and CT-scan readings.
#pragma once

#include "core/ClinicalText.h"
#include "db/Connection.h"

#include <vector>

namespace chart {

struct ClinicalRun
{
    QString Text;
    core::ClinicalFormat Format;

    bool operator==(const ClinicalRun& other) const
    {
        return Text == other.Text && Format.FontName == other.Format.FontName &&
               Format.FontSize == other.Format.FontSize && Format.Colour == other.Format.Colour &&
               Format.Italic == other.Format.Italic;
    }
};

namespace look {
extern const core::ClinicalFormat Title, Big, BigItalic, Rule, Label, LabelItalic, Value, Heading, Small, SmallBlue,
    Table;
}

// The admission or visit of the summary, as its identity and confinement blocks show it.
struct Confinement
{
    bool IsVisit = false;
    QString LastName, FirstName, MiddleName, Age, AdmissionNumber, Sex, HospitalNumber, CivilStatus, Room, BirthDate;
    QString AttendingPhysician, AdmittingDoctor, AdmittingDiagnosis, ChiefComplaints, FinalDiagnosis;
};

struct SummarySource
{
    QString AdmissionNumber; // of the chosen row of the confinement list, as it stands there
    QString Admitted;        // the row's dates, as the list shows them
    QString Discharged;
    std::optional<Confinement> Loaded; // nothing when the admission or visit is not on file
    db::Rows Medications, Xrays, Ultrasounds, CTScans;
};

// Nothing for a row without an admission number.
std::vector<ClinicalRun> ComposeSummary(const SummarySource& source);

// Reads what the summary of the chosen row needs. A visit is looked up under the chart's hospital number.
SummarySource ReadSummarySource(db::Connection& db, const QString& admissionNumber, const QString& chartHospNum,
                                const QString& admitted, const QString& discharged);

} // namespace chart
