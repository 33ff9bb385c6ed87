// Settles the specimen of a laboratory exam.
#pragma once

#include "packages/Specimens.h"

class QWidget;

namespace packages {

// Asks only when the exam has two or more, and then shows the exam's name if it is given.
// The answer is empty for an exam without specimens, and when the user picks none.
Specimen PickSpecimen(QWidget* parent, db::Connection& db, const QString& examCode, const QString& examName = {});

} // namespace packages
