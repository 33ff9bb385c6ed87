#include "results/ReadingProfiles.h"

#include <stdexcept>

namespace results {
namespace {

const QStringList ImagingHeaders{"Trans. No",     "Exam. Name",     "Trans. Date",    "Result Date", "DR. Lastname",
                                 "DR. Firstname", "DR. Middlename", "Interpretation", "Idnum"};
const QStringList ResultHeaders = ImagingHeaders.mid(0, 8);
constexpr std::array<int, 9> Widths{67, 250, 165, 165, 100, 100, 100, 100, 100};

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
        {.Tab = ResultTab::Xray,
         .Procedure = "HEMODIALYSIS..spkidney_getxray",
         .ByHospNum = true,
         .Fields = ImagingFields(false),
         .Headers = ImagingHeaders,
         .Widths = Widths,
         .LoadEmptiesLabels = true,
         .LoadEmptiesImagingLabels = true,
         .DisablesEmptyList = false,
         .TransDateCaption = "Trans.Date",
         .DoctorCaption = "Radiologist",
         .Grid = "mshflexXray",
         .Box = "txtXrayInterp",
         .Frame = "fraXray",
         .InterpretationHeading = "lblHead_0",
         .ListHeading = "lblHead_1",
         .Refresh = "cmdResultX_0",
         .Exit = "cmdResultX_1",
         .Print = "",
         .LabelArray = "lblXrayInfo",
         .CaptionLabels = {0, 1, 2, 3, 4, 5},
         .ValueLabels = {6, 7, 8, 9, 10, 11}},
        {.Tab = ResultTab::Ultrasound,
         .Procedure = "HEMODIALYSIS..spkidney_getultra",
         .ByHospNum = true,
         .Fields = ImagingFields(true),
         .Headers = ImagingHeaders,
         .Widths = Widths,
         .LoadEmptiesLabels = false,
         .LoadEmptiesImagingLabels = false,
         .DisablesEmptyList = false,
         .TransDateCaption = "Trans.Date",
         .DoctorCaption = "Sonologist",
         .Grid = "mshflexUltra",
         .Box = "txtUltraInterp",
         .Frame = "fraUltra",
         .InterpretationHeading = "lblHead_2",
         .ListHeading = "lblHead_3",
         .Refresh = "cmdResultU_0",
         .Exit = "cmdResultU_1",
         .Print = "",
         .LabelArray = "lblXrayInfo",
         .CaptionLabels = {23, 22, 21, 20, 19, 18},
         .ValueLabels = {17, 16, 15, 14, 13, 12}},
        {.Tab = ResultTab::CTScan,
         .Procedure = "HEMODIALYSIS..spKidney_GetCT",
         .ByHospNum = true,
         .Fields = ImagingFields(true),
         .Headers = ImagingHeaders,
         .Widths = Widths,
         .LoadEmptiesLabels = false,
         .LoadEmptiesImagingLabels = false,
         .DisablesEmptyList = false,
         .TransDateCaption = "Trans.Date",
         .DoctorCaption = "Radiologist",
         .Grid = "mshflexCT",
         .Box = "txtCTInterp",
         .Frame = "fraCT",
         .InterpretationHeading = "lblHead_4",
         .ListHeading = "lblHead_5",
         .Refresh = "cmdCTexit_0",
         .Exit = "cmdCTexit_1",
         .Print = "cmdCTexit_2",
         .LabelArray = "lblXrayInfo",
         .CaptionLabels = {35, 34, 33, 32, 31, 30},
         .ValueLabels = {29, 28, 27, 26, 25, 24}},
        {.Tab = ResultTab::Nuclear,
         .Procedure = "STATION..Nurse_GetNuclear",
         .ByHospNum = false,
         .Fields = ResultFields,
         .Headers = ResultHeaders,
         .Widths = Widths,
         .LoadEmptiesLabels = true,
         .LoadEmptiesImagingLabels = false,
         .DisablesEmptyList = true,
         .TransDateCaption = "Trans. Date",
         .DoctorCaption = "Attending Dr.",
         .Grid = "mshflexNuclear",
         .Box = "txtNucInterp",
         .Frame = "fraInterpretation",
         .InterpretationHeading = "lblHead_6",
         .ListHeading = "lblHead_7",
         .Refresh = "cmdNuclear_0",
         .Exit = "cmdNuclear_1",
         .Print = "",
         .LabelArray = "lblNuclearInfo",
         .CaptionLabels = {0, 1, 2, 3, -1, 4},
         .ValueLabels = {5, 6, 7, 8, -1, 9}},
        {.Tab = ResultTab::Pulmonary,
         .Procedure = "STATION..Nurse_GetPulmo",
         .ByHospNum = false,
         .Fields = ResultFields,
         .Headers = ResultHeaders,
         .Widths = Widths,
         .LoadEmptiesLabels = true,
         .LoadEmptiesImagingLabels = false,
         .DisablesEmptyList = true,
         .TransDateCaption = "Trans. Date",
         .DoctorCaption = "Doctor",
         .Grid = "mshflexPulmo",
         .Box = "txtPulmoInterpretation",
         .Frame = "fraPulmo",
         .InterpretationHeading = "lblHead_11",
         .ListHeading = "lblHead_10",
         .Refresh = "cmdPulmo_0",
         .Exit = "cmdPulmo_1",
         .Print = "",
         .LabelArray = "lblPulmoInfo",
         .CaptionLabels = {0, 1, 2, 3, -1, 4},
         .ValueLabels = {5, 6, 7, 8, -1, 9}},
    }};
    return profiles;
}

} // namespace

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
