/*
 * Turns typed text into one record of a kind by calling that kind's stored procedure. The public
 * searches differ in title, procedure, further arguments and the columns they copy; all of them go
 * through SearchListing, which settles an exact code without a window and otherwise opens the pick
 * list. Nothing comes back when the list is left without a choice, and each search passes that on.
 * No result is kept between calls.
 */
#include "hospital/clsCodeSearch.h"

#include "ui/PickDialog.h"

#include <algorithm>

namespace hospital {
namespace {

std::optional<CodeRecord> CodeOf(const std::optional<db::Row>& row)
{
    return row ? std::optional(CodeRecord{row->Text("Code"), row->Text("Description")}) : std::nullopt;
}

// One row for each ExamKind, so that Exam needs no branch of its own for a kind.
struct ExamSearch
{
    ExamKind Kind;
    const char* Title;
    const char* Procedure;
    const char* Section; // the department code that the exams are kept under, for the shared master
};

// clang-format off
constexpr ExamSearch ExamSearches[] = {
    {ExamKind::Laboratory,     "Laboratory Exams",      "BUILD_FILE..Client_FindLabExams", ""},
    {ExamKind::Pulmonary,      "Pulmonary Exams",       "BUILD_FILE..Client_FindExams",    "PA"},
    {ExamKind::Rehabilitation, "Physical Therapy",      "BUILD_FILE..Client_FindExams",    "PT"},
    {ExamKind::XRay,           "X-Ray Exams",           "BUILD_FILE..Client_FindExams",    "XR"},
    {ExamKind::CTScan,         "CT Scan Exams",         "BUILD_FILE..Client_FindExams",    "CT"},
    {ExamKind::Ultrasound,     "Ultrasound Exams",      "BUILD_FILE..Client_FindExams",    "US"},
    {ExamKind::Audiometry,     "Audiometry Exams",      "BUILD_FILE..Client_FindExams",    "AU"},
    {ExamKind::Nuclear,        "Nuclear Medicine",      "BUILD_FILE..Client_FindExams",    "NU"},
    {ExamKind::HeartStation,   "Heart Station Exams",   "BUILD_FILE..Client_FindExams",    "HS"},
};
// clang-format on

} // namespace

std::optional<AddressRecord> clsCodeSearch::Town(const QString& typed) const
{
    const auto row = SearchListing("Towns", "BUILD_FILE..Client_FindTowns", typed);
    if (!row)
        return std::nullopt;
    return AddressRecord{row->Text("Code"), row->Text("Town"), row->Text("Province")};
}

std::optional<DoctorRecord> clsCodeSearch::Doctor(const QString& typed) const
{
    const auto row = SearchListing("Doctors", "BUILD_FILE..Client_FindDoctors", typed);
    if (!row)
        return std::nullopt;
    return DoctorRecord{row->Text("Code"), row->Text("LastName"), row->Text("FirstName"), row->Text("MiddleName")};
}

std::optional<CodeRecord> clsCodeSearch::Religion(const QString& typed) const
{
    return CodeOf(SearchListing("Religions", "BUILD_FILE..Client_FindReligions", typed));
}

std::optional<CodeRecord> clsCodeSearch::Company(const QString& typed) const
{
    return CodeOf(SearchListing("Companies and HMOs", "BUILD_FILE..Client_FindCompanies", typed));
}

std::optional<CodeRecord> clsCodeSearch::Nationality(const QString& typed) const
{
    return CodeOf(SearchListing("Nationalities", "BUILD_FILE..Client_FindNationalities", typed));
}

std::optional<DosageRecord> clsCodeSearch::Dosage(const QString& typed) const
{
    const auto row = SearchListing("Dosages", "BUILD_FILE..Client_FindDosages", typed);
    return row ? std::optional(DosageRecord{row->Text("Code"), row->Text("Frequency")}) : std::nullopt;
}

std::optional<OtherRevenueRecord> clsCodeSearch::Service(const QString& department, const QString& typed) const
{
    // The department goes after the typed text in the procedure's arguments and narrows the pick
    // list's later searches as well.
    const auto row = SearchListing("Services", "BUILD_FILE..Client_FindServices", typed, {department});
    if (!row)
        return std::nullopt;
    // Just an exact "Y" makes the rate fixed; a blank or any other text leaves it variable.
    OtherRevenueRecord service{row->Text("Code"), row->Text("Description"), row->Text("FixRate") == "Y"};
    // The column name is built from the index: 0 reads RateA, 1 reads RateB and 8, the last of the
    // nine, reads RateI. A longer array would need further columns from the procedure.
    for (size_t i = 0; i < service.Rates.size(); ++i)
        service.Rates[i] = row->Number(QString("Rate") + QChar('A' + static_cast<int>(i)));
    service.ICURate = row->Number("ICURate");
    return service;
}

std::optional<DietRecord> clsCodeSearch::Diet(const QString& typed) const
{
    const auto row = SearchListing("Diets", "BUILD_FILE..Client_FindDiets", typed);
    if (!row)
        return std::nullopt;
    return DietRecord{row->Text("Code"), row->Text("Description"), row->Text("Remarks")};
}

std::optional<RequestExamRecord> clsCodeSearch::RequestExam(RequestExamMode mode, const QString& typed) const
{
    // The mode picks both the title and the department code, so Ultrasound searches under "US".
    // All three modes return inside the switch; the line after it serves a value outside the
    // enumeration.
    const auto [title, department] = [mode]() -> std::pair<const char*, const char*> {
        switch (mode) {
        case RequestExamMode::Laboratory:
            return {"Laboratory Exams", "LB"};
        case RequestExamMode::Ultrasound:
            return {"Ultrasound Exams", "US"};
        case RequestExamMode::Xray:
            return {"Xray Exams", "XR"};
        }
        return {"", ""};
    }();
    const auto row = SearchListing(title, "BUILD_FILE..Client_FindRequestExams", typed, {department});
    if (!row)
        return std::nullopt;
    RequestExamRecord exam{row->Text("Code"), row->Text("Description"), row->Text("SectionCode")};
    // The same naming as in Service, but with eight rates, so it ends at RateH.
    for (size_t i = 0; i < exam.Rates.size(); ++i)
        exam.Rates[i] = row->Number(QString("Rate") + QChar('A' + static_cast<int>(i)));
    return exam;
}

std::optional<ExamRecord> clsCodeSearch::Exam(ExamKind kind, const QString& typed) const
{
    // The result of the find is dereferenced unchecked, which holds because every ExamKind has a
    // row in ExamSearches. A new kind needs its row there too.
    const ExamSearch& search = *std::ranges::find(ExamSearches, kind, &ExamSearch::Kind);
    // The section is passed only where the row has one: XRay sends the typed text and then "XR",
    // while a row with a blank section sends the text alone.
    const db::Arguments section = *search.Section ? db::Arguments{search.Section} : db::Arguments{};
    const auto row = SearchListing(search.Title, search.Procedure, typed, section);
    if (!row)
        return std::nullopt;
    return ExamRecord{row->Text("Code"), row->Text("Description"), row->Number("RateA"), row->Number("RateG"),
                      row->Text("LabSectionID").trimmed()};
}

// Tries the typed text as a code first, then falls back on the pick list, which starts from that
// same text. Blank text skips the first step and goes straight to the list.
std::optional<db::Row> clsCodeSearch::SearchListing(const QString& title, const QString& procedure,
                                                    const QString& typed, const db::Arguments& further) const
{
    // Serves both the exact match and the pick list, so the two see the same rows. It holds the
    // procedure and the further arguments by reference and is good only while this call runs.
    const auto search = [&](const QString& text) {
        return m_db.Call(procedure, db::Arguments{text.trimmed()} + further);
    };
    if (const QString code = typed.trimmed(); !code.isEmpty()) {
        for (const db::Row& row : search(code)) {
            // The procedure may also return rows that match by description, so the code itself is
            // compared, without regard to case or outer spaces: "xr01 " settles on a row coded
            // "XR01", but "XR0" does not.
            if (row.Text("Code").trimmed().compare(code, Qt::CaseInsensitive) == 0)
                return row;
        }
    }
    return ui::Pick(m_window, {.Name = "frmCodeSearch",
                               .Title = title,
                               .Columns = {{"Code", "Code", 110}, {"Description", "Description"}},
                               .Search = search,
                               .Text = typed.trimmed()});
}

} // namespace hospital
