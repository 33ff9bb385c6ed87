/*
 * Passes each printable character typed into a box through a function that keeps, changes or drops
 * it. A kept one goes on as it came; a changed one is swallowed and sent again as a new key event.
 * That event meets the same filter, so a filter must leave its own results unchanged, or the
 * sending would never end.
 */
#include "ui/KeyFilters.h"

#include "ui/Guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ui {

void FilterKeys(QWidget* box, KeyFilter filter)
{
    OnEvent(box, QEvent::KeyPress, [box, filter = std::move(filter)](QEvent* event) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const QString typed = press->text();
        // Compared as a whole, not flag by flag: Ctrl and Alt together, as AltGr is reported on
        // Windows, type characters and are filtered.
        const bool isCommand = press->modifiers() == Qt::ControlModifier || press->modifiers() == Qt::AltModifier;
        if (typed.size() != 1 || !typed.front().isPrint() || isCommand)
            return false;

        const QChar entered = filter(typed.front());
        if (entered == typed.front())
            return false;
        if (!entered.isNull()) {
            QKeyEvent replacement(QEvent::KeyPress, press->key(), press->modifiers(), entered);
            QCoreApplication::sendEvent(box, &replacement);
        }
        return true;
    });
}

QChar UpperCaseKey(QChar key)
{
    return key.toUpper();
}

QChar FilterNameKey(QChar key)
{
    const QChar capital = key.toUpper();
    return (capital >= 'A' && capital <= 'Z') || QStringView(u"Ñ,- ").contains(capital) ? capital : QChar();
}

QChar DigitKey(QChar key)
{
    return key >= '0' && key <= '9' ? key : QChar();
}

QChar AnyKeyButApostrophe(QChar key)
{
    return key == '\'' ? QChar() : key;
}

} // namespace ui
