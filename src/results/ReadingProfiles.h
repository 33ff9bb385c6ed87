// The five result tabs that list readings with their interpretation: x-ray, ultrasound and CT scan, read by the
// patient's hospital number, and nuclear medicine and pulmonary, read by the admission. One pane shows each; these
// profiles are what tells them apart.
#pragma once

#include "db/Rows.h"
#include "results/ResultTabs.h"

#include <QStringList>

#include <array>

namespace results {

// The detail labels, in the order of their captions.
enum class Detail { TransNo, TransDate, ResultDate, ExamName, Films, Doctor };
inline constexpr int DetailCount = 6;

// The columns of the imaging tabs: their headers, and the fields of the procedures' rows for them (the ultrasound's
// and the CT scan's, which name the doctor's middle name too).
QStringList ImagingHeaders();
QStringList ImagingFields();

// A profile states what its tab does otherwise than the ultrasound and CT-scan tabs, whose ways are the defaults.
struct ReadingProfile
{
    ResultTab Tab;
    QString Procedure;
    bool ByHospNum = true; // else by the admission
    // The fields of the procedure's rows, for the grid's columns in order; an empty name leaves its column empty.
    QStringList Fields = ImagingFields();
    QStringList Headers = ImagingHeaders();
    std::array<int, 9> Widths{67, 250, 165, 165, 100, 100, 100, 100, 100}; // pixels, of the columns that it has
    // The ultrasound and CT-scan loads leave the labels of the row clicked before; the x-ray load empties those of
    // all three imaging tabs.
    bool LoadEmptiesLabels = false;
    bool LoadEmptiesImagingLabels = false;
    bool DisablesEmptyList = false; // nuclear medicine and pulmonary: a list without results takes no clicks
    QString TransDateCaption = "Trans.Date";
    QString DoctorCaption = "Radiologist";

    // The names of the controls.
    QString Grid;
    QString Box;
    QString Frame;
    QString InterpretationHeading;
    QString ListHeading;
    QString Refresh;
    QString Exit;
    QString Print = {}; // empty: the tab doesn't print
    QString LabelArray = "lblXrayInfo";
    std::array<int, DetailCount> CaptionLabels;
    std::array<int, DetailCount> ValueLabels; // -1: the tab has no such label
};

const ReadingProfile& ProfileOf(ResultTab tab);

// One row for each record, under the grid's own headers; a field that the procedure doesn't give reads as null.
db::Rows ReadingRows(const ReadingProfile& profile, const db::Rows& records);

// "LAST , FIRST MIDDLE", as the doctor's label shows it, separators even when the names are empty.
QString DoctorLine(const db::Row& reading);

} // namespace results
