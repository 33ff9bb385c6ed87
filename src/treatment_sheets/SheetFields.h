// The field table of each sheet: which control shows which stored field.
#pragma once

#include "ui/FieldTable.h"

namespace treatment_sheets {

namespace Ui {
class frmHemoSheet;
class frmTreatmentSheet;
} // namespace Ui

// Each also lays out its form's readings grids.
ui::FieldTable SetUpFields(const Ui::frmHemoSheet& form);
ui::FieldTable SetUpFields(const Ui::frmTreatmentSheet& form);

} // namespace treatment_sheets
