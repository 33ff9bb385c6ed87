// A requesting doctor: the code box, the name box and the look-up button.
#pragma once

#include "charging/ChargeSlip.h"
#include "db/Connection.h"
#include "ui/CodeField.h"

namespace charging {

class DoctorField
{
public:
    // Enter in the name box leads to the last control.
    DoctorField(db::Connection& db, const ui::CodeField& field, QWidget* afterName);
    Q_DISABLE_COPY_MOVE(DoctorField)

    Doctor Value() const { return {m_field.Code(), m_field.Description()}; }
    void Set(const Doctor& doctor) { m_field.Set(doctor.Code, doctor.Name); }

private:
    void FindByCode();
    void FindByName();

    db::Connection& m_db;
    ui::CodeField m_field;
};

} // namespace charging
