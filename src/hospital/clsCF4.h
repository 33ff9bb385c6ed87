// The claim-form window. Claims are entered in the hospital's claims system; this one names the admission and says so.
#pragma once

#include "db/Connection.h"

class QWidget;

namespace hospital {

struct clsCF4
{
    QString IdNum;
    QString HospNum;
    QString StationID;
    QString Title;

    // Not modal: returns at once.
    void ShowEntry(QWidget* parent, db::Connection& db) const;
};

} // namespace hospital
