// The priority and remarks of an exam being ordered; the specimen list shows what the exam can be taken from, and
// the picked one stays on the dialog. "Enter" is the only way out.
#pragma once

#include "db/Connection.h"

class QWidget;

namespace requests {

struct RemarksAnswer
{
    QString Stat;    // "Y" stat, "N" routine
    QString Remarks; // at most 100 characters, as typed
};

struct RemarksQuestion
{
    QString ExamID = {}; // the laboratory exam whose specimens are offered
    bool AsksSpecimen = true;
};

RemarksAnswer AskRemarks(QWidget* parent, db::Connection& db, const RemarksQuestion& question);

} // namespace requests
