/*
 * Builds a clinical summary in two stages: reading, then composing. ReadSummarySource gathers the
 * admission or visit, its person and the four result lists into a SummarySource, and
 * ComposeSummary turns that value into an ordered list of text runs without touching the database.
 * The Add functions append to a shared Composer, so the order of their calls is the order on the
 * page. Alignment rests on blanks and padded cells, which is why the tabular parts use a
 * fixed-width font.
 */
#include "chart/ClinicalSummary.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "core/Patient.h"
#include "hospital/NurseActivity.h"
#include "hospital/clsPatientSearch.h"
#include "printing/Rtf.h"

#include <cmath>

namespace chart {

namespace look {
namespace {
// The two colours must stay above the formats that use them: within one source file such objects
// are initialised in the order of their definition.
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
} // namespace

// These constants are visible to other sources only because the header declares them extern; a
// const at namespace scope is otherwise local to its file.
const core::ClinicalFormat Title{14, "Monotype Corsiva", Blue};
const core::ClinicalFormat Big{14, "Arial", Blue};
const core::ClinicalFormat BigItalic{14, "Arial", Blue, true};
const core::ClinicalFormat Rule{14, "Arial", Black};
const core::ClinicalFormat Label{10, "Courier New", Blue};
const core::ClinicalFormat LabelItalic{10, "Courier New", Blue, true};
const core::ClinicalFormat Value{10, "Courier New", Black};
const core::ClinicalFormat Heading{10, "Arial", Blue, true};
const core::ClinicalFormat Small{8, "Arial", Black};
const core::ClinicalFormat SmallBlue{8, "Arial", Blue};
const core::ClinicalFormat Table{8, "Courier New", Black};
} // namespace look

namespace {

using base::PadRight;

constexpr char LineBreak[] = "\n";

QString Blanks(int count)
{
    // A negative count becomes 0, which Centred relies on when half the text is longer than the
    // space before the middle.
    return QString(std::max(count, 0), ' ');
}

// Half the length, to the nearest whole number, a half going to the even one.
int HalfToEven(qsizetype length)
{
    // With the default rounding mode a length of 5 gives 2 (from 2.5) and a length of 7 gives 4
    // (from 3.5).
    return static_cast<int>(std::nearbyint(static_cast<double>(length) / 2.0));
}

// The second argument is the column of the text's middle, not a line width. "Clinical Summary" has
// 16 characters, so a middle of 70 puts 62 blanks before it. An empty text yields the blanks
// alone, and a text too long for its middle starts at column 0.
QString Centred(const QString& text, int middle)
{
    return Blanks(middle - HalfToEven(text.trimmed().size())) + text.trimmed();
}

QString SexInWords(const QString& sex)
{
    if (sex.compare("M", Qt::CaseInsensitive) == 0)
        return "Male";
    if (sex.compare("F", Qt::CaseInsensitive) == 0)
        return "Female";
    // Any other code, an empty one included, prints as an empty value.
    return {};
}

// A date of the list as month/day/year; a text that does not read as a date stays as it is.
QString ListDate(const QString& text)
{
    // The form with a time is tried first and its time of day is dropped; a plain date is the
    // second attempt. Trimming serves the parsing alone, since the fallback returns the text with
    // its blanks.
    if (const auto moment = base::ParseDateTime(text.trimmed()))
        return base::FormatDate(moment->date());
    if (const auto day = base::ParseDate(text.trimmed()))
        return base::FormatDate(*day);
    return text;
}

// Collects the runs in page order. Add leaves the line open, so a label and its value can share it
// in different formats; Line closes it.
class Composer
{
public:
    void Add(const QString& text, const core::ClinicalFormat& format) { m_runs.push_back({text, format}); }
    void Line(const QString& text, const core::ClinicalFormat& format) { Add(text + LineBreak, format); }
    // Callable only on an expiring Composer, because it moves the list out and leaves the object
    // without its runs.
    std::vector<ClinicalRun> Runs() && { return std::move(m_runs); }

private:
    std::vector<ClinicalRun> m_runs;
};

// Sets three label and value pairs to a line. The first two values are padded to 15 and 10 so that
// the next label starts at the same column on each line; the last value needs no padding because
// Line ends there.
void AddIdentity(Composer& out, const Confinement& c)
{
    using namespace look;
    out.Add("Lastname   :", Label);
    out.Add(" " + PadRight(c.LastName, 15), Value);
    out.Add(" Age         :", Label);
    out.Add(" " + PadRight(c.Age, 10), Value);
    out.Add(" Admission Number :", Label);
    out.Line(" " + c.AdmissionNumber, Value);
    out.Add("Firstname  :", Label);
    out.Add(" " + PadRight(c.FirstName, 15), Value);
    out.Add(" Sex         :", Label);
    out.Add(" " + PadRight(SexInWords(c.Sex), 10), Value);
    out.Add(" Hospital Number  :", Label);
    out.Line(" " + c.HospitalNumber, Value);
    out.Add("Middlename :", Label);
    out.Add(" " + PadRight(c.MiddleName, 15), Value);
    out.Add(" Civil Status:", Label);
    out.Add(" " + PadRight(c.CivilStatus, 10), Value);
    out.Add(" Room/Ward Number :", Label);
    out.Line(" " + c.Room, Value);
    out.Add("Birthdate  :", Label);
    QString birthDate = c.BirthDate;
    while (!birthDate.isEmpty() && birthDate.back() == ' ')
        birthDate.chop(1);
    out.Line(" " + birthDate, Value);
    out.Line(QString(57, '_'), Rule);
    out.Add(LineBreak, Big);
}

void AddConfinement(Composer& out, const Confinement& c, const SummarySource& source)
{
    using namespace look;
    // Writes a label and its value as two runs on one line. An empty value still prints its label,
    // so the block keeps its shape.
    const auto item = [&](const char* label, const QString& value) {
        out.Add(label, LabelItalic);
        out.Line(Blanks(5) + value, Small);
    };
    // Both dates come from the chosen list row, not from the loaded record: Confinement has no
    // fields for them.
    item("Date Admitted        :", ListDate(source.Admitted));
    item("Date Discharged      :", ListDate(source.Discharged));
    item("Attending Physician  :", c.AttendingPhysician);
    item("Admitting Doctor     :", c.AdmittingDoctor);
    item("Admitting Diagnosis  :", c.AdmittingDiagnosis);
    item("Chief Complaints     :", c.ChiefComplaints);
    out.Add("Final Diagnosis      :", LabelItalic);
    // A visit gets the label alone, with the line still open. The break that follows then merely
    // ends that line, whereas after an admission's diagnosis it leaves an empty line.
    if (!c.IsVisit)
        out.Line(Blanks(5) + c.FinalDiagnosis, Small);
    out.Add(LineBreak, BigItalic);
}

void AddMedications(Composer& out, const db::Rows& rows)
{
    using namespace look;
    if (!rows.IsEmpty()) {
        out.Line("Medications :", Heading);
        // The heading widths equal cell plus gap in the rows below: 10+3=13, 30+5=35, 20+5=25 and
        // 3+2=5. Change both together.
        out.Line(Blanks(7) + PadRight("Rx Date", 13) + PadRight("Brand Name", 35) + PadRight("Dosage", 25) +
                     PadRight("Qty", 5),
                 Table);
    }
    for (const db::Row& row : rows) {
        // A row with no TransDate is left out. The heading depends on the list having rows at all,
        // so it can stand with nothing beneath it.
        if (row.IsNull("TransDate"))
            continue;
        out.Line(PadRight(row.Text("TransDate"), 10) + Blanks(3) + PadRight(row.Text("Drug Name"), 30) + Blanks(5) +
                     PadRight(row.Text("Dosage"), 20) + Blanks(5) + PadRight(row.Text("Quantity"), 3) + Blanks(2),
                 Table);
    }
}

void AddExaminations(Composer& out, const char* heading, const db::Rows& rows)
{
    using namespace look;
    if (!rows.IsEmpty())
        out.Line(heading, Heading);
    for (const db::Row& row : rows) {
        out.Line(Blanks(10) + row.Text("Examination") + " " + row.Text("Exam. Date"), SmallBlue);
        // The interpretation is held as rich text, so its markup is stripped before it becomes a
        // run with a format of its own.
        out.Line(printing::RtfToPlainText(row.Text("INTERPRETATION")), Small);
        out.Add(LineBreak, Small);
    }
}

Confinement FromAdmission(const hospital::Admission& admission, const hospital::Person& person)
{
    // Designated initialisers must follow the declaration order of Confinement, so a field moved
    // there has to move here and in FromVisit. An invalid birth date becomes an empty text instead
    // of being formatted.
    return {.IsVisit = false,
            .LastName = person.LastName,
            .FirstName = person.FirstName,
            .MiddleName = person.MiddleName,
            .Age = person.Age,
            .AdmissionNumber = admission.IDNumber,
            .Sex = person.Sex,
            .HospitalNumber = admission.HospitalNumber,
            .CivilStatus = person.CivilStatus,
            .Room = admission.RoomID,
            .BirthDate = person.BirthDate.isValid() ? base::FormatDate(person.BirthDate) : QString(),
            .AttendingPhysician = admission.AttendingDoctors[0].CompleteName,
            .AdmittingDoctor = admission.AdmittingDoctor.CompleteName,
            .AdmittingDiagnosis = admission.AdmittingDiagnosis,
            .ChiefComplaints = admission.ChiefComplaint,
            .FinalDiagnosis = admission.FinalDiagnosis};
}

// Leaves AdmittingDoctor, AdmittingDiagnosis and FinalDiagnosis at their empty defaults, and
// prints a fixed text as the room. IsVisit is what makes AddConfinement omit the final diagnosis.
Confinement FromVisit(const hospital::OutPatientVisit& visit, const hospital::Person& person)
{
    return {.IsVisit = true,
            .LastName = person.LastName,
            .FirstName = person.FirstName,
            .MiddleName = person.MiddleName,
            .Age = person.Age,
            .AdmissionNumber = visit.IDNumber,
            .Sex = person.Sex,
            .HospitalNumber = visit.HospitalNumber,
            .CivilStatus = person.CivilStatus,
            .Room = "ER/OPD",
            .BirthDate = person.BirthDate.isValid() ? base::FormatDate(person.BirthDate) : QString(),
            .AttendingPhysician = visit.AttendingDoctors[0].CompleteName,
            .ChiefComplaints = visit.ChiefComplaint};
}

} // namespace

std::vector<ClinicalRun> ComposeSummary(const SummarySource& source)
{
    using namespace look;
    if (source.AdmissionNumber.trimmed().isEmpty())
        return {};
    Composer out;
    out.Add(LineBreak, Big);
    out.Line(Centred({}, 40), Value); // the header company name and address, which the unit leaves empty
    out.Line(Centred({}, 40), Value);
    out.Line(Centred("Clinical Summary", 70), Title);
    out.Add(LineBreak, Big);

    // Without a loaded record the two patient blocks are dropped, but the title and the result
    // sections are still composed.
    if (source.Loaded) {
        AddIdentity(out, *source.Loaded);
        AddConfinement(out, *source.Loaded, source);
    }
    AddMedications(out, source.Medications);
    // The breaks between sections are added whether or not a section printed anything, so empty
    // lists leave blank lines behind.
    out.Add(LineBreak, BigItalic);
    AddExaminations(out, "Xray Examinations :", source.Xrays);
    out.Add(LineBreak, BigItalic);
    AddExaminations(out, "Ultrasound Examinations :", source.Ultrasounds);
    out.Add(LineBreak, BigItalic);
    AddExaminations(out, "CT-Scan Examinations :", source.CTScans);
    return std::move(out).Runs();
}

SummarySource ReadSummarySource(db::Connection& db, const QString& admissionNumber, const QString& chartHospNum,
                                const QString& admitted, const QString& discharged)
{
    // Filled by position: number, admitted, discharged. The number is stored as the list shows it,
    // while the look-ups use the trimmed copy; a blank number returns before any query.
    SummarySource source{admissionNumber, admitted, discharged};
    const QString number = admissionNumber.trimmed();
    if (number.isEmpty())
        return source;

    const hospital::clsPatientSearch search(db);
    // The form of the number decides which search runs. If the stay is found but its person is
    // not, value_or supplies an empty Person, so the summary still shows the stay with blank
    // personal fields.
    if (core::IsVisitNumber(number)) {
        if (const auto visit = search.OpenOutPatient(number, chartHospNum))
            source.Loaded =
                FromVisit(*visit, search.ValidatePatient(visit->HospitalNumber).value_or(hospital::Person()));
    } else if (const auto admission = search.ValidateAdmission(number)) {
        source.Loaded =
            FromAdmission(*admission, search.ValidatePatient(admission->HospitalNumber).value_or(hospital::Person()));
    }

    const hospital::clsConfinementResults results(db);
    // Read even when Loaded is empty, so results filed under the number appear without a matching
    // admission or visit.
    source.Medications = results.GetConfinementResults(number, hospital::result_kind::Medications);
    source.Xrays = results.GetConfinementResults(number, hospital::result_kind::Xray);
    source.Ultrasounds = results.GetConfinementResults(number, hospital::result_kind::Ultrasound);
    source.CTScans = results.GetConfinementResults(number, hospital::result_kind::CTScan);
    return source;
}

} // namespace chart
