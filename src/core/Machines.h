// The unit's dialysis machines.
#pragma once

#include "db/Connection.h"

namespace core {

struct Machine
{
    QString Code;
    QString Description;
};

// Those whose description begins with the text, inactive ones too: the columns Code and Description.
db::Rows LoadMachineList(db::Connection& db, const QString& descriptionStart);

} // namespace core
