// The priority, remarks and specimen of an exam being ordered. "Enter" is the only way out.
#pragma once

#include "db/Connection.h"

class QWidget;

namespace requests {

struct RemarksAnswer
{
    QString Stat;     // "Y" stat, "N" routine
    QString Remarks;  // at most 100 characters, as typed
    QString Specimen; // a specimen code, or empty when none was picked
};

struct RemarksQuestion
{
    QString ExamID = {}; // the laboratory exam whose specimens are offered
    bool AsksSpecimen = true;
};

RemarksAnswer AskRemarks(QWidget* parent, db::Connection& db, const RemarksQuestion& question);

} // namespace requests
