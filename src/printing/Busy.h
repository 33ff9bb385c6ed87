// Shows the busy pointer for as long as it lives.
#pragma once

#include <QGuiApplication>

namespace printing {

class Busy
{
public:
    Busy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(Busy)
};

} // namespace printing
