#include "printing/Formats.h"

#include "base/Dates.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "printing/Rtf.h"

#include <QLocale>

namespace printing {
namespace {

// Most values are plain printable ASCII with nothing to escape, and a long report prints thousands of them.
bool IsPlain(const QString& text)
{
    if (text.isEmpty())
        return true;
    if (text.front() == ' ' || text.back() == ' ')
        return false;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x20 || code > 0x7e || code == '&' || code == '<' || code == '>' || code == '"' || code == '\'')
            return false;
    }
    return true;
}

void AddEscaped(QString& html, const QVariant& value)
{
    QString text = base::ValueText(value);
    if (IsPlain(text)) {
        html += text;
        return;
    }
    text = std::move(text).trimmed().replace("\r\n", "\n");
    for (QChar& character : text) {
        if (character == '\r')
            character = '\n';
        else if (character != '\n' && (character.category() == QChar::Other_Control || character.isNonCharacter()))
            character = ' ';
    }
    html += text.toHtmlEscaped().replace('\'', "&#39;").replace('\n', "<br>");
}

void AddMarked(QString& html, const QString& mark, const QString& text)
{
    html += QLatin1String("<span title=\"");
    html += mark;
    html += QLatin1String("\">");
    html += text;
    html += QLatin1String("</span>");
}

// As base::FormatNumber(amount, "#,##0.00") writes it, without reading the picture for each value.
QString Money(double amount)
{
    // Most amounts have two places already, and need no rounding: printed with two places, they read the same.
    const double cents = amount * 100;
    const double rounded = cents == std::trunc(cents) && std::abs(cents) < 1e15 ? amount : base::Round(amount, 2);
    QString text = QString::number(std::abs(rounded), 'f', 2);
    for (qsizetype at = text.size() - 6; at > 0; at -= 3)
        text.insert(at, ',');
    if (rounded < 0)
        text.prepend('-');
    return text;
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
void AddNumber(QString& html, const QVariant& value, QString (*write)(double))
{
    static const QString mark(NumberMark);
    if (const auto number = NumberOf(value))
        AddMarked(html, mark, write(*number));
    else
        AddEscaped(html, value);
}

void AddMoment(QString& html, const QVariant& value, QString (*write)(const QDateTime&))
{
    if (const auto moment = MomentOf(value))
        html += write(*moment);
    else
        AddEscaped(html, value);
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

Format FormatNamed(const QString& name)
{
    static const QHash<QString, Format> formats{
        {"", Format::Plain},    {"money", Format::Money},       {"number", Format::Number}, {"date", Format::Date},
        {"time", Format::Time}, {"datetime", Format::DateTime}, {"check", Format::Check},   {"note", Format::Note},
        {"rtf", Format::Rtf},   {"group", Format::Group}};
    const auto found = formats.constFind(name);
    if (found == formats.constEnd())
        throw base::Error(QString("There is no format \"%1\".").arg(name));
    return *found;
}

void AddValueHtml(QString& html, const QVariant& value, Format format, int groupDepth)
{
    switch (format) {
    case Format::Plain:
        return AddEscaped(html, value);
    case Format::Money:
        return AddNumber(html, value, Money);
    case Format::Number:
        return AddNumber(html, value, [](double number) { return base::NumberText(base::Round(number, 4)); });
    case Format::Date:
        return AddMoment(html, value, [](const QDateTime& moment) { return base::FormatDate(moment.date()); });
    case Format::Time:
        return AddMoment(html, value, ShortTime);
    case Format::DateTime:
        return AddMoment(html, value,
                         [](const QDateTime& at) { return base::FormatDate(at.date()) + ' ' + ShortTime(at); });
    case Format::Check:
        html += IsSet(value) ? QLatin1String("[X]") : QLatin1String("[&nbsp;&nbsp;]");
        return;
    case Format::Note:
        return AddEscaped(html, base::ValueText(value).replace('`', '\''));
    case Format::Rtf:
        html += RtfToHtml(base::ValueText(value));
        return;
    case Format::Group: {
        QString label;
        AddEscaped(label, value);
        AddMarked(html, GroupMark + QString::number(groupDepth), label.isEmpty() ? "(none)" : label);
        return;
    }
    }
}

QString ValueHtml(const QVariant& value, const QString& format, int groupDepth)
{
    QString html;
    AddValueHtml(html, value, FormatNamed(format), groupDepth);
    return html;
}

} // namespace printing
