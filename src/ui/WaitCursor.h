// Shows the hourglass for as long as it lives.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace ui {

class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace ui
