// A requesting doctor: the code box, the name box and the look-up button.
#pragma once

#include "charging/ChargeSlip.h"
#include "db/Connection.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace charging {

class DoctorField
{
public:
    struct Controls
    {
        QLineEdit* Code;
        QLineEdit* Name;
        QAbstractButton* Search;
        QWidget* AfterName; // where Enter in the name box leads
    };

    DoctorField(db::Connection& db, Controls controls);
    Q_DISABLE_COPY_MOVE(DoctorField)

    Doctor Value() const;
    void Set(const Doctor& doctor);

private:
    void FindByCode();
    void FindByName();

    db::Connection& m_db;
    Controls m_controls;
};

} // namespace charging
