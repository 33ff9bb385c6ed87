/*
 * Ties three controls together by pointer, leaving both look-ups to the handlers it is given.
 */
#include "ui/CodeField.h"

#include "ui/Controls.h"

#include <QLineEdit>

namespace ui {

CodeField::CodeField(QLineEdit* code, QLineEdit* description, QAbstractButton* button)
    : m_code(code), m_description(description), m_button(button)
{
    // The connection involves only the two boxes, so copies of the field need none of their own.
    // Set does not trigger it.
    QObject::connect(code, &QLineEdit::textEdited, description, &QLineEdit::clear);
}

QString CodeField::Code() const
{
    return m_code->text();
}

QString CodeField::Description() const
{
    return m_description->text();
}

void CodeField::Set(const QString& code, const QString& description) const
{
    ShowText(m_code, code);
    ShowText(m_description, description);
}

void CodeField::OnLookUp(const Handler& byEnter, const Handler& byButton) const
{
    OnEnter(m_code, byEnter);
    OnClick(m_button, byButton);
}

} // namespace ui
