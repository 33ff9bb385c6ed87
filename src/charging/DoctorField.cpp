#include "charging/DoctorField.h"

#include "charging/EntryDialogs.h"
#include "ui/Controls.h"

#include <QLineEdit>

namespace charging {

DoctorField::DoctorField(db::Connection& db, const ui::CodeField& field, QWidget* afterName) : m_db(db), m_field(field)
{
    m_field.OnLookUp([this] { FindByCode(); }, [this] { FindByName(); });
    ui::OnEnterGoTo(m_field.DescriptionBox(), afterName);
}

void DoctorField::FindByCode()
{
    constexpr char UnlistedDoctor[] = "0";
    const QString typed = m_field.Code();
    if (typed == UnlistedDoctor) {
        m_field.DescriptionBox()->setFocus();
    } else if (const auto doctor = hospital::clsCodeSearch(m_field.CodeBox(), m_db).Doctor(typed)) {
        Set({doctor->ResultCode, TitledName(*doctor)});
        ui::FocusNext(m_field.CodeBox());
    }
}

// The name box holds a title and can't be typed in, so it is no text to search by: the list opens whole.
void DoctorField::FindByName()
{
    if (const auto doctor = hospital::clsCodeSearch(m_field.CodeBox(), m_db).Doctor({}))
        Set({doctor->ResultCode, "DR. " + doctor->LastName + "," + doctor->FirstName + " " + doctor->MiddleName});
}

} // namespace charging
