#include "ui/KeyFilters.h"

#include "ui/Guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace ui {

void FilterKeys(QWidget* box, KeyFilter filter)
{
    OnEvent(box, QEvent::KeyPress, [box, filter = std::move(filter)](QEvent* event) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const QString typed = press->text();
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

namespace {

// Sees each event of one type, whatever control it is for, before that control does; true keeps it from the control.
void FilterEvents(QApplication& application, QEvent::Type type, std::function<bool(QObject*, QEvent*)> filter)
{
    class Filter : public QObject
    {
    public:
        Filter(QObject* parent, QEvent::Type type, std::function<bool(QObject*, QEvent*)> filter)
            : QObject(parent), m_type(type), m_filter(std::move(filter))
        {}

    private:
        bool eventFilter(QObject* target, QEvent* event) override
        {
            return event->type() == m_type && m_filter(target, event);
        }

        QEvent::Type m_type;
        std::function<bool(QObject*, QEvent*)> m_filter;
    };
    application.installEventFilter(new Filter(&application, type, std::move(filter)));
}

// A box that the key gives the focus selects its text itself.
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

} // namespace

void TypeNothingForUnansweredAccessKeys(QApplication& application)
{
    FilterEvents(application, QEvent::KeyPress, [](QObject*, QEvent* event) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const QString typed = press->text();
        return press->modifiers() == Qt::AltModifier && typed.size() == 1 && typed.front().isPrint();
    });
}

void SelectBoxesReachedByAccessKey(QApplication& application)
{
    FilterEvents(application, QEvent::Shortcut, [](QObject* target, QEvent*) {
        if (const auto* label = qobject_cast<QLabel*>(target); label && label->buddy())
            SelectIfFocused(label->buddy());
        return false;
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
