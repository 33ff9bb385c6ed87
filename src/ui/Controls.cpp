#include "ui/Controls.h"

#include "ui/Guard.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace ui {

void ShowText(QLineEdit* box, const QString& text)
{
    box->setMaxLength(std::max(box->maxLength(), static_cast<int>(text.size())));
    box->setText(text);
    box->setCursorPosition(0);
}

void SetOption(QAbstractButton* option, bool isChosen)
{
    option->setAutoExclusive(false);
    option->setChecked(isChosen);
    option->setAutoExclusive(true);
}

void FocusNext(QWidget* from)
{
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

} // namespace ui
