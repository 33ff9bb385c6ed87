/*
 * Holds the table that lets one kind of pane serve five tabs, and the step that fits a procedure's
 * rows to the grid. ProfileOf hands out references into that table, and ReadingRows copies the
 * cells of a profile's Fields, in their order, under its Headers. The two lists therefore belong
 * together position by position, and a change to one needs the matching change in the other.
 */
#include "results/ReadingProfiles.h"

#include <stdexcept>

namespace results {

QStringList ImagingHeaders()
{
    return {"Trans. No",     "Exam. Name",     "Trans. Date",    "Result Date", "DR. Lastname",
            "DR. Firstname", "DR. Middlename", "Interpretation", "Idnum"};
}

QStringList ImagingFields()
{
    return {"TRANS. NO",     "EXAM. NAME",     "TRANS. DATE",    "RESULT DATE", "DR. LASTNAME",
            "DR. FIRSTNAME", "Dr. MiddleName", "INTERPRETATION", "IdNum"};
}

namespace {

// The x-ray procedure gives no middle name: its column stays empty.
QStringList XrayFields()
{
    QStringList fields = ImagingFields();
    // Index 6 is the middle name. It is emptied rather than removed, so that the interpretation
    // stays at index 7, under its own header.
    fields[6].clear();
    return fields;
}

// Nuclear medicine and pulmonary: the imaging tabs' columns but the admission, by which they are read.
const QStringList ResultFields{"TRANS. NO.",   "EXAM. NAME",    "TRANS. DATE",    "RESULT DATE",
                               "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "INTERPRETATION"};

// The first call must come after this file's own statics are set up, since the nuclear medicine
// and pulmonary entries copy ResultFields.
const std::array<ReadingProfile, 5>& Profiles()
{
    // Built once and kept to the end of the program, so that panes may hold references into it.
    // The three imaging tabs share the label array lblXrayInfo, so their label numbers must not
    // overlap: x-ray has 0 to 11, ultrasound 12 to 23 and CT scan 24 to 35.
    static const std::array<ReadingProfile, 5> profiles{{
        {.Tab = ResultTab::Xray,
         .Procedure = "HEMODIALYSIS..spkidney_getxray",
         .Fields = XrayFields(),
         .LoadEmptiesLabels = true,
         .LoadEmptiesImagingLabels = true,
         .Grid = "mshflexXray",
         .Box = "txtXrayInterp",
         .Frame = "fraXray",
         .InterpretationHeading = "lblHead_0",
         .ListHeading = "lblHead_1",
         .Refresh = "cmdResultX_0",
         .Exit = "cmdResultX_1",
         .CaptionLabels = {0, 1, 2, 3, 4, 5},
         .ValueLabels = {6, 7, 8, 9, 10, 11}},
        {.Tab = ResultTab::Ultrasound,
         .Procedure = "HEMODIALYSIS..spkidney_getultra",
         .DoctorCaption = "Sonologist",
         .Grid = "mshflexUltra",
         .Box = "txtUltraInterp",
         .Frame = "fraUltra",
         .InterpretationHeading = "lblHead_2",
         .ListHeading = "lblHead_3",
         .Refresh = "cmdResultU_0",
         .Exit = "cmdResultU_1",
         .CaptionLabels = {23, 22, 21, 20, 19, 18},
         .ValueLabels = {17, 16, 15, 14, 13, 12}},
        {.Tab = ResultTab::CTScan,
         .Procedure = "HEMODIALYSIS..spKidney_GetCT",
         .Grid = "mshflexCT",
         .Box = "txtCTInterp",
         .Frame = "fraCT",
         .InterpretationHeading = "lblHead_4",
         .ListHeading = "lblHead_5",
         .Refresh = "cmdCTexit_0",
         .Exit = "cmdCTexit_1",
         .Print = "cmdCTexit_2",
         .CaptionLabels = {35, 34, 33, 32, 31, 30},
         .ValueLabels = {29, 28, 27, 26, 25, 24}},
        {.Tab = ResultTab::Nuclear,
         .Procedure = "STATION..Nurse_GetNuclear",
         .ByHospNum = false,
         .Fields = ResultFields,
         .Headers = ImagingHeaders().mid(0, 8),
         .LoadEmptiesLabels = true,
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
         .LabelArray = "lblNuclearInfo",
         .CaptionLabels = {0, 1, 2, 3, -1, 4},
         .ValueLabels = {5, 6, 7, 8, -1, 9}},
        {.Tab = ResultTab::Pulmonary,
         .Procedure = "STATION..Nurse_GetPulmo",
         .ByHospNum = false,
         .Fields = ResultFields,
         .Headers = ImagingHeaders().mid(0, 8),
         .LoadEmptiesLabels = true,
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
    // Reached for the laboratory, heart station and rehabilitation tabs, which have no profile.
    throw std::invalid_argument("no reading pane for this tab");
}

db::Rows ReadingRows(const ReadingProfile& profile, const db::Rows& records)
{
    // Without records no column is looked up, but the grid still gets its headers.
    if (records.IsEmpty())
        return {profile.Headers, {}};
    // The position of each field is looked up once, not for every row; -1 marks a column that the
    // profile leaves empty.
    std::vector<int> sources;
    for (const QString& field : profile.Fields)
        sources.push_back(field.isEmpty() ? -1 : db::Column(field).PositionIn(records.Columns()));
    std::vector<QVariant> cells;
    cells.reserve(records.Count() * sources.size());
    // The cells go in row by row with no mark between rows, so each row must add as many as there
    // are headers. Two x-ray records give 2 x 9 = 18 cells, with those at 6 and 15 null for the
    // middle name.
    for (int row = 0; row < records.Count(); ++row) {
        for (const int source : sources)
            cells.push_back(source < 0 ? QVariant() : records.Cell(row, source));
    }
    return {profile.Headers, std::move(cells)};
}

QString DoctorLine(const db::Row& reading)
{
    // With an empty middle name, as on the x-ray tab, the line ends in a space: "LAST , FIRST ".
    return reading.Text("DR. Lastname") + " , " + reading.Text("DR. Firstname") + " " + reading.Text("DR. Middlename");
}

} // namespace results
