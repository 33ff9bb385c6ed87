/*
 * Writes texts and database values the way the program shows them. ValueText chooses the formatter
 * by the type inside the variant, and NullToSpace relies on it for whatever is not null.
 */
#include "base/Text.h"

#include "base/Dates.h"
#include "base/Numbers.h"

#include <QRegularExpression>

namespace base {

bool IsBlank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

QString ProperCase(const QString& text)
{
    QString result = text;
    // Neighbours are read from the untouched text: "dELA CRUZ-reyes" becomes "dela Cruz-Reyes".
    for (qsizetype i = 1; i < text.size(); ++i)
        result[i] = QStringView(u",- ").contains(text[i - 1]) ? text[i].toUpper() : text[i].toLower();
    return result;
}

QString PadRight(const QString& text, int width)
{
    const QString trimmed = text.trimmed();
    // Too long a text comes back untrimmed: " abcd" at width 4 keeps its leading blank.
    return trimmed.size() < width ? trimmed.leftJustified(width) : text;
}

QString LettersOnly(const QString& text)
{
    static const QRegularExpression other("[^A-Za-z]");
    return QString(text).remove(other);
}

QString QuotesToGraves(QString text)
{
    return text.replace('\'', '`');
}

QString ValueText(const QVariant& value)
{
    // Must come before the switch, where a null of a number type would be written as "0".
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
        return NumberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? "1" : "0";
    case QMetaType::QDateTime:
        return FormatDateTime(value.toDateTime());
    case QMetaType::QDate:
        return FormatDate(value.toDate());
    case QMetaType::QTime:
        return FormatTime(value.toTime());
    default:
        return value.toString();
    }
}

QString NullToSpace(const QVariant& value)
{
    return value.isNull() ? " " : ValueText(value);
}

} // namespace base
