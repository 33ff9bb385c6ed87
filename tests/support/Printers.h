// Lets GoogleTest show Qt's values in its failure messages, and match texts and errors.
#pragma once

#include "base/Notice.h"

#include <QDateTime>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& moment, std::ostream* out)
{
    PrintTo(moment.toString(Qt::ISODateWithMs), out);
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}

inline void PrintTo(const QTime& time, std::ostream* out)
{
    PrintTo(time.toString(Qt::ISODate), out);
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

QT_END_NAMESPACE

namespace base {

inline void PrintTo(const Notice& notice, std::ostream* out)
{
    *out << '[' << notice.Title << "] " << notice.Text << " (icon " << static_cast<int>(notice.Symbol) << ')';
}

} // namespace base

namespace test {

MATCHER_P(HasText, part, "contains " + QString(part).toStdString())
{
    return arg.contains(part);
}

// The message of what the action throws; "<no error>" when it throws nothing.
template <typename Action>
QString ErrorOf(Action action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return "<no error>";
}

} // namespace test
