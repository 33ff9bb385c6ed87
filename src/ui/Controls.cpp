/*
 * Helpers that set a control's contents or move the focus, working around Qt defaults that would
 * cut a text, keep an option chosen or leave old text unselected.
 */
#include "ui/Controls.h"

#include "ui/Guard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace ui {

void ShowText(QLineEdit* box, const QString& text)
{
    // setText cuts at the limit: a text of 14 in a box of 10 raises it to 14. The limit is not
    // lowered again.
    box->setMaxLength(std::max(box->maxLength(), static_cast<int>(text.size())));
    box->setText(text);
    box->setCursorPosition(0);
}

void SetOption(QAbstractButton* option, bool isChosen)
{
    // Qt refuses to uncheck the chosen one of exclusive options. While this is off, checking one
    // does not uncheck its siblings either.
    option->setAutoExclusive(false);
    option->setChecked(isChosen);
    option->setAutoExclusive(true);
}

void FocusNext(QWidget* from)
{
    // The chain is a ring: back at the start, the focus stays put.
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) != 0 && !next->focusProxy();
        if (takesTab && next->isEnabled() && next->isVisible() && next->window() == from->window())
            return next->setFocus(Qt::TabFocusReason);
    }
}

void OnEnterGoTo(QWidget* control, QWidget* next)
{
    OnEnter(control, [next] { next->setFocus(Qt::TabFocusReason); });
}

void MoveFocusTo(QWidget* box)
{
    box->setFocus(Qt::TabFocusReason);
    SelectIfFocused(box);
}

// A box that had the focus already gets no focus event, and would keep its cursor: the next name would be typed on to
// the last.
void SelectIfFocused(QWidget* box)
{
    while (box->focusProxy())
        box = box->focusProxy();
    if (!box->hasFocus())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

} // namespace ui
