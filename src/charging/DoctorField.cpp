#include "charging/DoctorField.h"

#include "charging/EntryDialogs.h"
#include "ui/CodeField.h"
#include "ui/Guard.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace charging {

DoctorField::DoctorField(db::Connection& db, Controls controls) : m_db(db), m_controls(controls)
{
    // One doctor's name must never be posted beside another's code.
    QObject::connect(controls.Code, &QLineEdit::textEdited, controls.Name, &QLineEdit::clear);
    ui::OnEnter(controls.Code, [this] { FindByCode(); });
    ui::OnEnter(controls.Name, [this] { m_controls.AfterName->setFocus(); });
    ui::OnClick(controls.Search, [this] { FindByName(); });
}

Doctor DoctorField::Value() const
{
    return {m_controls.Code->text(), m_controls.Name->text()};
}

void DoctorField::Set(const Doctor& doctor)
{
    m_controls.Code->setText(doctor.Code);
    m_controls.Name->setText(doctor.Name);
    m_controls.Name->setCursorPosition(0);
}

void DoctorField::FindByCode()
{
    constexpr char UnlistedDoctor[] = "0";
    const QString typed = m_controls.Code->text();
    if (typed == UnlistedDoctor) {
        m_controls.Name->setFocus();
    } else if (const auto doctor = hospital::clsCodeSearch(m_controls.Code, m_db).Doctor(typed)) {
        Set({doctor->ResultCode, TitledName(*doctor)});
        ui::FocusNext(m_controls.Code);
    }
}

// The name box holds a title and can't be typed in, so it is no text to search by: the list opens whole.
void DoctorField::FindByName()
{
    if (const auto doctor = hospital::clsCodeSearch(m_controls.Code, m_db).Doctor({}))
        Set({doctor->ResultCode, "DR. " + doctor->LastName + "," + doctor->FirstName + " " + doctor->MiddleName});
}

} // namespace charging
