#include "ui/Dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace ui {
namespace {

// A label or a caption may hold a name that was pasted at any length, and must not push the buttons off the screen.
constexpr int Widest = 1000;

void LimitLabelWidths(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->sizeHint().width() > Widest)
            label->setMaximumWidth(Widest);
    }
}

// A caption longer than the window is wide would be cut in the title bar: the window widens to show it whole. Title
// bars write in a bolder, larger font than the window's and keep room for their buttons on both sides of a centred
// caption. A window of fixed size keeps its shape and takes the room as margins.
void FitCaption(QDialog* dialog)
{
    constexpr int TitleBarRoom = 120;
    QFont font = dialog->font();
    font.setBold(true);
    const int needed =
        std::min(QFontMetrics(font).horizontalAdvance(dialog->windowTitle().trimmed()) * 4 / 3 + TitleBarRoom, Widest);
    QLayout* layout = dialog->layout();
    if (layout)
        layout->activate();
    const int missing = needed - dialog->minimumWidth();
    if (missing <= 0)
        return;
    if (!layout || layout->sizeConstraint() != QLayout::SetFixedSize)
        return dialog->setMinimumWidth(needed);
    QMargins margins = layout->contentsMargins();
    margins.setLeft(margins.left() + missing / 2);
    margins.setRight(margins.right() + missing - missing / 2);
    layout->setContentsMargins(margins);
    layout->activate();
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
        FitCaption(this);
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
