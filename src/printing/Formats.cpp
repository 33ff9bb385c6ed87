#include "printing/Formats.h"

#include "base/Dates.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "printing/Rtf.h"

#include <QLocale>

namespace printing {
namespace {

QString Escaped(const QVariant& value)
{
    QString text = base::ValueText(value).trimmed().replace("\r\n", "\n");
    for (QChar& character : text) {
        if (character == '\r')
            character = '\n';
        else if (character != '\n' && (character.category() == QChar::Other_Control || character.isNonCharacter()))
            character = ' ';
    }
    return text.toHtmlEscaped().replace('\'', "&#39;").replace('\n', "<br>");
}

QString Marked(const QString& mark, const QString& html)
{
    return "<span title=\"" + mark + "\">" + html + "</span>";
}

// A long report prints thousands of these, so a value that is a number or a date already is not read from its text.
std::optional<double> NumberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toDouble();
    default:
        return base::PlainNumber(base::ValueText(value));
    }
}

// Only the day and the time of day are printed, so no time zone need be asked.
std::optional<QDateTime> MomentOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    }
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
    return base::ParseDateTime(base::ValueText(value));
}

// What is not a number, or not a date, is printed as it was stored.
QString Number(const QVariant& value, QString (*write)(double))
{
    const auto number = NumberOf(value);
    return number ? Marked(NumberMark, write(*number)) : Escaped(value);
}

QString Moment(const QVariant& value, QString (*write)(const QDateTime&))
{
    const auto moment = MomentOf(value);
    return moment ? write(*moment) : Escaped(value);
}

QString ShortTime(const QDateTime& moment)
{
    return base::FormatShortTime(moment.time());
}

} // namespace

bool IsSet(const QVariant& value)
{
    const QString text = base::ValueText(value).trimmed();
    return !text.isEmpty() && text != "0" && text.compare("False", Qt::CaseInsensitive) != 0;
}

QString ValueHtml(const QVariant& value, const QString& format, int groupDepth)
{
    if (format.isEmpty())
        return Escaped(value);
    if (format == "money")
        return Number(value, [](double amount) { return base::FormatNumber(amount, "#,##0.00"); });
    if (format == "number")
        return Number(value, [](double number) { return base::NumberText(base::Round(number, 4)); });
    if (format == "date")
        return Moment(value, [](const QDateTime& moment) { return base::FormatDate(moment.date()); });
    if (format == "time")
        return Moment(value, ShortTime);
    if (format == "datetime")
        return Moment(value, [](const QDateTime& at) { return base::FormatDate(at.date()) + ' ' + ShortTime(at); });
    if (format == "check")
        return IsSet(value) ? "[X]" : "[&nbsp;&nbsp;]";
    if (format == "note")
        return Escaped(base::ValueText(value).replace('`', '\''));
    if (format == "rtf")
        return RtfToHtml(base::ValueText(value));
    if (format == "group") {
        const QString label = Escaped(value);
        return Marked(GroupMark + QString::number(groupDepth), label.isEmpty() ? "(none)" : label);
    }
    throw base::Error(QString("There is no format \"%1\".").arg(format));
}

} // namespace printing
