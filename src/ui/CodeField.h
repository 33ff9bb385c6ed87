// A code box, the box that describes the code, and the button that looks it up.
#pragma once

#include "ui/Guard.h"

class QLineEdit;

namespace ui {

// Typing in the code box empties the description, so that a description never stands beside another code.
// A field only points at its controls, and may be copied.
class CodeField
{
public:
    CodeField() = default;
    CodeField(QLineEdit* code, QLineEdit* description, QAbstractButton* button);

    QString Code() const;
    QString Description() const;
    void Set(const QString& code, const QString& description) const;

    // What Enter in the code box does, and what the button does. Each sets the field from its look-up.
    void OnLookUp(const Handler& byEnter, const Handler& byButton) const;

    QLineEdit* CodeBox() const { return m_code; }
    QLineEdit* DescriptionBox() const { return m_description; }
    QAbstractButton* Button() const { return m_button; }

private:
    QLineEdit* m_code = nullptr;
    QLineEdit* m_description = nullptr;
    QAbstractButton* m_button = nullptr;
};

} // namespace ui
