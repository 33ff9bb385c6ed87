#include "treatment_sheets/Typing.h"

#include "ui/Guard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace treatment_sheets {

bool IsCharacter(const QKeyEvent& key)
{
    // Ctrl and Alt together are the keyboard's AltGr.
    const bool isCommand = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    return !isCommand && !key.text().isEmpty() && key.text().front().isPrint();
}

void CompleteFromEntries(QComboBox* list)
{
    ui::OnEvent(list, QEvent::KeyPress, [list](QEvent* event) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        QLineEdit* box = list->lineEdit();
        const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        if (!IsCharacter(key) || start + box->selectionLength() < box->text().size())
            return false;
        const int entry = list->findText(box->text().left(start) + key.text(), Qt::MatchStartsWith);
        if (entry < 0)
            return false;
        box->setText(list->itemText(entry));
        box->setSelection(start + 1, static_cast<int>(box->text().size()));
        return true;
    });
}

void TurnPagesFromOutside(QTabWidget* pages)
{
    ui::OnEvent(pages->window(), QEvent::KeyPress, [pages](QEvent* event) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!key.modifiers().testFlag(Qt::ControlModifier) ||
            (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab))
            return false;
        const int step = key.key() == Qt::Key_Tab ? 1 : pages->count() - 1;
        pages->setCurrentIndex((pages->currentIndex() + step) % pages->count());
        pages->setFocus();
        return true;
    });
}

ui::Field TimeField(const QString& name, QLineEdit* box)
{
    const QString mask = box->inputMask();
    ui::OnEvent(box, QEvent::KeyPress, [box, mask](QEvent* event) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool erases = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
        if (box->inputMask().isEmpty() && (erases || IsCharacter(key))) {
            box->clear();
            box->setInputMask(mask);
            box->setCursorPosition(0);
        }
        return false;
    });

    const auto show = [box, mask](const QString& text) {
        static const QRegularExpression fitting("^([0-9_]{2}:[0-9_]{2})?$");
        box->setInputMask(fitting.match(text).hasMatch() ? mask : QString());
        box->setText(text);
        box->updateGeometry();
    };
    return {name, show, [box](QString& text) { text = box->text() == ":" ? QString() : box->displayText(); }};
}

} // namespace treatment_sheets
