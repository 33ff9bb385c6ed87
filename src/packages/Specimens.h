// The specimens on which a laboratory exam can be done.
#pragma once

#include "db/Connection.h"

namespace packages {

struct Specimen
{
    QString SpecimenID = {}; // empty: none
    QString Name = {};
};

// The columns SpecimenID and Specimen, by name.
db::Rows LoadSpecimens(db::Connection& db, const QString& examCode);
Specimen SpecimenOf(const db::Row& row);

} // namespace packages
