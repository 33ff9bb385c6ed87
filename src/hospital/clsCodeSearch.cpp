#include "hospital/clsCodeSearch.h"

#include "ui/PickDialog.h"

namespace hospital {
namespace {

std::optional<CodeRecord> CodeOf(const std::optional<db::Row>& row)
{
    return row ? std::optional(CodeRecord{row->Text("Code"), row->Text("Description")}) : std::nullopt;
}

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
    const auto row = SearchListing("Services", "BUILD_FILE..Client_FindServices", typed, {department});
    if (!row)
        return std::nullopt;
    OtherRevenueRecord service{row->Text("Code"), row->Text("Description"), row->Text("FixRate") == "Y"};
    for (size_t i = 0; i < service.Rates.size(); ++i)
        service.Rates[i] = row->Number(QString("Rate") + QChar('A' + static_cast<int>(i)));
    service.ICURate = row->Number("ICURate");
    return service;
}

std::optional<RequestExamRecord> clsCodeSearch::RequestExam(RequestExamMode mode, const QString& typed) const
{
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
    for (size_t i = 0; i < exam.Rates.size(); ++i)
        exam.Rates[i] = row->Number(QString("Rate") + QChar('A' + static_cast<int>(i)));
    return exam;
}

std::optional<db::Row> clsCodeSearch::SearchListing(const QString& title, const QString& procedure,
                                                    const QString& typed, const db::Arguments& further) const
{
    const auto search = [&](const QString& text) {
        return m_db.Call(procedure, db::Arguments{text.trimmed()} + further);
    };
    if (const QString code = typed.trimmed(); !code.isEmpty()) {
        for (const db::Row& row : search(code)) {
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
