/*
 * Runs handlers inside one try block, so that a std::exception ends as a message over the window.
 * Clicks and menu items go through Connect; keys, focus changes and other events go through an
 * event filter installed on the control. The filter is also the control's child, so it is deleted
 * with it and needs no other owner.
 */
#include "ui/Guard.h"

#include "ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>

namespace ui {
namespace {

class EventHook : public QObject
{
public:
    EventHook(QWidget* control, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(control), m_type(type), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* control, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        bool keep = true; // a key whose handler failed must not go on to do something else
        Guard(static_cast<QWidget*>(control), [&] { keep = m_handler(event); });
        return keep;
    }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent*)> m_handler;
};

void OnFocusChange(QWidget* control, QEvent::Type type, Handler handler)
{
    OnEvent(control, type, [control, handler = std::move(handler)](QEvent* event) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool isAway =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
        if (!isAway && control->isVisible())
            Guard(control, handler);
        // The control must still get its focus event, or its cursor and its look would not follow
        // the focus.
        return false;
    });
}

} // namespace

bool Guard(QWidget* window, const Handler& action)
{
    QString message;
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        message = QString::fromUtf8(failure.what());
    }
    // Shown once the try block is left, when the exception is gone; the message holds its own copy
    // of the text.
    Show(window, base::Critical(message, "Error"));
    return false;
}

void OnClick(QAbstractButton* button, Handler handler)
{
    // The button is both the context that ends the connection and the widget that a failure's
    // message is shown over.
    Connect(button, &QAbstractButton::clicked, button, std::move(handler));
}

void OnClick(QAction* item, QWidget* window, Handler handler)
{
    Connect(item, &QAction::triggered, window, std::move(handler));
}

void OnKey(QWidget* control, Qt::Key key, Handler handler)
{
    OnEvent(control, QEvent::KeyPress, [key, handler = std::move(handler)](QEvent* event) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != key)
            return false;
        // A repeat is swallowed too, without a call: a key held for five events runs the handler
        // once, and the control sees none of them.
        if (!press->isAutoRepeat())
            handler();
        return true;
    });
}

void OnEnter(QWidget* control, const Handler& handler)
{
    // Qt tells the main Enter key, Key_Return, from the keypad's, Key_Enter, so each gets a filter
    // of its own.
    OnKey(control, Qt::Key_Return, handler);
    OnKey(control, Qt::Key_Enter, handler);
}

void OnFocus(QWidget* control, Handler handler)
{
    OnFocusChange(control, QEvent::FocusIn, std::move(handler));
}

void OnLeave(QWidget* control, Handler handler)
{
    OnFocusChange(control, QEvent::FocusOut, std::move(handler));
}

void OnEvent(QWidget* control, QEvent::Type type, std::function<bool(QEvent*)> handler)
{
    new EventHook(control, type, std::move(handler));
}

} // namespace ui
