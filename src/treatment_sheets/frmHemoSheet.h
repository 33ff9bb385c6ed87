// The hemodialysis sheet: version 1 of the record of a treatment.
#pragma once

#include "treatment_sheets/HemoSheetStore.h"
#include "ui/Dialog.h"
#include "ui/FieldTable.h"

namespace core {
class Session;
}

namespace treatment_sheets {

namespace Ui {
class frmHemoSheet;
}

// It is accepted when the sheet has been saved.
class frmHemoSheet : public ui::Dialog
{
public:
    frmHemoSheet(QWidget* parent, core::Session& session, HemoSheet sheet);
    ~frmHemoSheet() override;

private:
    void ShowTreatmentRecordOnSheet();
    HemoSheet FillTreatmentRecordFromSheet() const;
    void PickMachine();
    void Save();
    void Print();

    std::unique_ptr<Ui::frmHemoSheet> m_ui;
    core::Session& m_session;
    HemoSheet m_sheet; // as it was opened
    ui::FieldTable m_fields;
};

} // namespace treatment_sheets
