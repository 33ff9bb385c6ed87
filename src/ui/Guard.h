// The one error guard, and the ways to connect a handler so that it runs inside it.
// No exception may cross Qt's event loop: a failure shows its message and the window stays as it is.
#pragma once

#include <QEvent>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;

namespace ui {

using Handler = std::function<void()>;

// False when the action failed, after showing why.
bool Guard(QWidget* window, const Handler& action);

// Like QObject::connect. The handler takes all of the signal's arguments, or none.
template <typename Sender, typename Signal, typename Function>
void Connect(const Sender* sender, Signal signal, QWidget* window, Function handler)
{
    if constexpr (std::is_invocable_v<Function>) {
        QObject::connect(sender, signal, window, [window, handler] { Guard(window, handler); });
    } else {
        [&]<typename Class, typename... Arguments>(void (Class::*)(Arguments...)) {
            QObject::connect(sender, signal, window, [window, handler](Arguments... arguments) {
                Guard(window, [&] { handler(arguments...); });
            });
        }(signal);
    }
}

void OnClick(QAbstractButton* button, Handler handler);
void OnClick(QAction* item, QWidget* window, Handler handler);

// The key is the handler's alone: neither the control nor the dialog sees it. Holding it down acts once.
void OnKey(QWidget* control, Qt::Key key, Handler handler);
// Either Enter key.
void OnEnter(QWidget* control, const Handler& handler);

// The focus came from, or went to, another control of the window. Switching to another application, opening
// a menu or a dialog, and closing the window don't count.
void OnFocus(QWidget* control, Handler handler);
void OnLeave(QWidget* control, Handler handler);

// For anything else. The handler returns true to keep the event from the control.
void OnEvent(QWidget* control, QEvent::Type type, std::function<bool(QEvent*)> handler);

} // namespace ui
