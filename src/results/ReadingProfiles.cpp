#include "results/ReadingProfiles.h"

#include <stdexcept>

namespace results {
namespace {

const QStringList ImagingHeaders{"Trans. No",     "Exam. Name",     "Trans. Date",    "Result Date", "DR. Lastname",
                                 "DR. Firstname", "DR. Middlename", "Interpretation", "Idnum"};
const QStringList ResultHeaders = ImagingHeaders.mid(0, 8);
constexpr std::array<int, 9> Widths{67, 200, 165, 165, 100, 100, 100, 100, 100};

QStringList ImagingFields(bool hasMiddleName)
{
    return {"TRANS. NO",
            "EXAM. NAME",
            "TRANS. DATE",
            "RESULT DATE",
            "DR. LASTNAME",
            "DR. FIRSTNAME",
            hasMiddleName ? "Dr. MiddleName" : "",
            "INTERPRETATION",
            "IdNum"};
}

const QStringList ResultFields{"TRANS. NO.",   "EXAM. NAME",    "TRANS. DATE",    "RESULT DATE",
                               "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "INTERPRETATION"};

const std::array<ReadingProfile, 5>& Profiles()
{
    static const std::array<ReadingProfile, 5> profiles{{
        {ResultTab::Xray,
         "HEMODIALYSIS..spkidney_getxray",
         true,
         ImagingFields(false),
         ImagingHeaders,
         Widths,
         true,
         true,
         false,
         "Trans.Date",
         "Radiologist",
         "mshflexXray",
         "txtXrayInterp",
         "fraXray",
         "lblHead_0",
         "lblHead_1",
         "cmdResultX_0",
         "cmdResultX_1",
         "",
         "lblXrayInfo",
         {0, 1, 2, 3, 4, 5},
         {6, 7, 8, 9, 10, 11}},
        {ResultTab::Ultrasound,
         "HEMODIALYSIS..spkidney_getultra",
         true,
         ImagingFields(true),
         ImagingHeaders,
         Widths,
         false,
         false,
         false,
         "Trans.Date",
         "Sonologist",
         "mshflexUltra",
         "txtUltraInterp",
         "fraUltra",
         "lblHead_2",
         "lblHead_3",
         "cmdResultU_0",
         "cmdResultU_1",
         "",
         "lblXrayInfo",
         {23, 22, 21, 20, 19, 18},
         {17, 16, 15, 14, 13, 12}},
        {ResultTab::CTScan,
         "HEMODIALYSIS..spKidney_GetCT",
         true,
         ImagingFields(true),
         ImagingHeaders,
         Widths,
         false,
         false,
         false,
         "Trans.Date",
         "Radiologist",
         "mshflexCT",
         "txtCTInterp",
         "fraCT",
         "lblHead_4",
         "lblHead_5",
         "cmdCTexit_0",
         "cmdCTexit_1",
         "cmdCTexit_2",
         "lblXrayInfo",
         {35, 34, 33, 32, 31, 30},
         {29, 28, 27, 26, 25, 24}},
        {ResultTab::Nuclear,
         "STATION..Nurse_GetNuclear",
         false,
         ResultFields,
         ResultHeaders,
         Widths,
         true,
         false,
         true,
         "Trans. Date",
         "Attending Dr.",
         "mshflexNuclear",
         "txtNucInterp",
         "fraInterpretation",
         "lblHead_6",
         "lblHead_7",
         "cmdNuclear_0",
         "cmdNuclear_1",
         "",
         "lblNuclearInfo",
         {0, 1, 2, 3, -1, 4},
         {5, 6, 7, 8, -1, 9}},
        {ResultTab::Pulmonary,
         "STATION..Nurse_GetPulmo",
         false,
         ResultFields,
         ResultHeaders,
         Widths,
         true,
         false,
         true,
         "Trans. Date",
         "Doctor",
         "mshflexPulmo",
         "txtPulmoInterpretation",
         "fraPulmo",
         "lblHead_11",
         "lblHead_10",
         "cmdPulmo_0",
         "cmdPulmo_1",
         "",
         "lblPulmoInfo",
         {0, 1, 2, 3, -1, 4},
         {5, 6, 7, 8, -1, 9}},
    }};
    return profiles;
}

} // namespace

bool HasReadingPane(ResultTab tab)
{
    return std::ranges::any_of(Profiles(), [tab](const ReadingProfile& profile) { return profile.Tab == tab; });
}

const ReadingProfile& ProfileOf(ResultTab tab)
{
    for (const ReadingProfile& profile : Profiles()) {
        if (profile.Tab == tab)
            return profile;
    }
    throw std::invalid_argument("no reading pane for this tab");
}

db::Rows ReadingRows(const ReadingProfile& profile, const db::Rows& records)
{
    if (records.IsEmpty())
        return {profile.Headers, {}};
    std::vector<int> sources;
    for (const QString& field : profile.Fields)
        sources.push_back(field.isEmpty() ? -1 : db::Column(field).PositionIn(records.Columns()));
    std::vector<QVariant> cells;
    cells.reserve(records.Count() * sources.size());
    for (int row = 0; row < records.Count(); ++row) {
        for (const int source : sources)
            cells.push_back(source < 0 ? QVariant() : records.Cell(row, source));
    }
    return {profile.Headers, std::move(cells)};
}

QString DoctorLine(const db::Row& reading)
{
    return reading.Text("DR. Lastname") + " , " + reading.Text("DR. Firstname") + " " + reading.Text("DR. Middlename");
}

} // namespace results
