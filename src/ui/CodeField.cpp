#include "ui/CodeField.h"

#include "ui/Guard.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace ui {

CodeField::CodeField(QLineEdit* code, QLineEdit* description, LookUp lookUp, QAbstractButton* button)
    : QObject(code), m_code(code), m_description(description), m_lookUp(std::move(lookUp))
{
    m_description->setReadOnly(true);
    m_description->setFocusPolicy(Qt::NoFocus);
    connect(m_code, &QLineEdit::textEdited, m_description, &QLineEdit::clear);
    OnEnter(m_code, [this] {
        if (IsSettled() || Settle())
            FocusNext(m_code);
    });
    if (button) {
        button->setFocusPolicy(Qt::NoFocus);
        OnClick(button, [this] { SettleOn({}); });
    }
}

bool CodeField::Settle()
{
    return SettleOn(m_code->text());
}

bool CodeField::IsSettled() const
{
    return !m_code->text().isEmpty() && !m_description->text().isEmpty();
}

CodeField::Entry CodeField::Value() const
{
    return {m_code->text(), m_description->text()};
}

void CodeField::Set(const Entry& entry)
{
    m_code->setText(entry.Code);
    m_description->setText(entry.Description);
    m_description->setCursorPosition(0);
}

bool CodeField::SettleOn(const QString& typed)
{
    const auto entry = m_lookUp(typed);
    if (entry)
        Set(*entry);
    return entry.has_value();
}

void FocusNext(QWidget* from)
{
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) != 0 && !next->focusProxy();
        if (takesTab && next->isEnabled() && next->isVisible() && next->window() == from->window())
            return next->setFocus(Qt::TabFocusReason);
    }
}

} // namespace ui
