#include "ui/Dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {
namespace {

// A label may hold a name that was pasted at any length, and must not push the buttons off the screen.
void LimitLabelWidths(QWidget* window)
{
    constexpr int Widest = 1000;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->sizeHint().width() > Widest)
            label->setMaximumWidth(Widest);
    }
}

} // namespace

Dialog::Dialog(QWidget* parent) : QDialog(parent ? parent->window() : nullptr) {}

void Dialog::setVisible(bool visible)
{
    if (visible) {
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setAutoDefault(false);
        ShowLabelsAsPlainText(this);
        if (windowTitle().isEmpty())
            setWindowTitle(" "); // or the title bar would show the program's file name
        LimitLabelWidths(this);
    }
    const bool isClosing = !visible && isVisible();
    QDialog::setVisible(visible);

    // When a message and its dialog close together, a window manager may hand the keyboard to neither, nor to anyone.
    if (isClosing && parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_ignoresEscape)
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->isAutoRepeat())
            return;
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button && !button->isCheckable())
            return button->click();
    }
    QDialog::keyPressEvent(event);
}

void ShowLabelsAsPlainText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
    }
}

} // namespace ui
