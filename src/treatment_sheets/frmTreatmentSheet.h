// The treatment sheet: version 2 of the record of a treatment.
#pragma once

#include "ui/Dialog.h"
#include "ui/FieldTable.h"

namespace core {
class Session;
}

namespace treatment_sheets {

namespace Ui {
class frmTreatmentSheet;
}

// It is accepted when the sheet has been saved.
class frmTreatmentSheet : public ui::Dialog
{
public:
    frmTreatmentSheet(QWidget* parent, core::Session& session, db::Record sheet);
    ~frmTreatmentSheet() override;

private:
    void FollowPaymentMode();
    void Save();
    void Print();

    std::unique_ptr<Ui::frmTreatmentSheet> m_ui;
    core::Session& m_session;
    db::Record m_sheet; // as it was opened
    ui::FieldTable m_fields;
};

} // namespace treatment_sheets
