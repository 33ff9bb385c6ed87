/*
 * Reads a type's declaration and converts values to it. Convert picks the rule by kind and leans
 * on two helpers, ToDateTime and ToNumber, which accept a date, a number or a text and throw when
 * it doesn't fit. Dates are QDateTime throughout, even for the type without a time of day.
 */
#include "db/embedded/DataType.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "db/Error.h"

#include <QHash>

namespace db::embedded {
namespace {

using Kind = DataType::Kind;

[[noreturn]] void FailConversion(const QVariant& value, const char* target)
{
    throw Error(QString("Conversion failed: '%1' is not %2.").arg(base::ValueText(value).left(60), target));
}

// Style 112 writes 5 March 2024 as "20240305", and style 0, the default, as "Mar 5 2024 2:07PM".
// The C locale keeps month names English on any computer.
QString DateText(const QDateTime& moment, int style)
{
    static const QHash<int, QString> formats{{0, "MMM d yyyy h:mmAP"},    {101, "MM/dd/yyyy"}, {102, "yyyy.MM.dd"},
                                             {108, "HH:mm:ss"},           {111, "yyyy/MM/dd"}, {112, "yyyyMMdd"},
                                             {120, "yyyy-MM-dd HH:mm:ss"}};
    if (!formats.contains(style))
        Refuse(QString("CONVERT style %1").arg(style));
    return QLocale::c().toString(moment, formats[style]);
}

// A number counts days from 1 January 1900, so 1 is 2 January 1900. A blank text gives day zero
// itself, and a time alone, such as 14:30, falls on that day.
QDateTime ToDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();

    const QDate dayZero(1900, 1, 1);
    if (value.typeId() != QMetaType::QString)
        return dayZero.addDays(value.toLongLong()).startOfDay();
    const QString text = value.toString();
    if (base::IsBlank(text))
        return dayZero.startOfDay();
    if (const auto moment = base::ParseDateTime(text))
        return *moment;
    if (const auto time = base::ParseTime(text))
        return QDateTime(dayZero, *time);
    FailConversion(value, "a date");
}

double ToNumber(const QVariant& value, Kind kind)
{
    if (value.typeId() == QMetaType::QDateTime)
        FailConversion(value, "a number");
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();

    QString text = value.toString().trimmed().toLower();
    // For a decimal an empty text is not taken as 0 but goes on to be parsed.
    if (text.isEmpty() && kind != Kind::Decimal)
        return 0;
    if (kind == Kind::Bit && (text == "true" || text == "false"))
        return text == "true" ? 1 : 0;
    // Only money may have commas: "1,250.50" becomes 1250.5.
    if (kind == Kind::Money)
        text.remove(',');
    const bool whole = kind == Kind::Integer || kind == Kind::Bit;
    const auto number = base::PlainNumber(text);
    // A point is refused for whole numbers even in "12.0", though a numeric 12.7 has already been
    // returned above.
    if (!number || (whole && text.contains('.')))
        FailConversion(value, whole ? "a whole number" : "a number");
    return *number;
}

// Whole numbers and money end where a double stops being exact.
double WithinRange(double number)
{
    constexpr double Limit = 922337203685477;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(number) <= Limit))
        throw Error("Arithmetic overflow: the number is too large.");
    return number;
}

} // namespace

DataType DataType::Read(Cursor& cursor)
{
    static const QHash<QString, Kind> kinds{
        {"varchar", Kind::Text},     {"nvarchar", Kind::Text},    {"char", Kind::Text},       {"int", Kind::Integer},
        {"smallint", Kind::Integer}, {"tinyint", Kind::Integer},  {"bigint", Kind::Integer},  {"bit", Kind::Bit},
        {"money", Kind::Money},      {"decimal", Kind::Decimal},  {"numeric", Kind::Decimal}, {"float", Kind::Float},
        {"date", Kind::Date},        {"datetime", Kind::DateTime}};
    const QString name = cursor.Take().Value.toLower();
    if (!kinds.contains(name))
        Refuse(name);

    DataType type{kinds[name]};
    if (cursor.Peek().Is("(")) {
        const std::vector<Tokens> sizes = Split(cursor.TakeGroup(), ",");
        // A decimal's second number is the one wanted: "decimal(10, 2)" gives 2, and "decimal(10)"
        // keeps 0. Other types use the first, so "varchar(20)" gives 20.
        const size_t wanted = type.What == Kind::Decimal ? 1 : 0;
        if (wanted < sizes.size())
            type.Size = sizes[wanted].front().Value.toInt(); // "max" reads as 0
    }
    return type;
}

QVariant Convert(const QVariant& value, DataType type, int style)
{
    if (value.isNull())
        return {};
    switch (type.What) {
    case Kind::Text:
        return value.typeId() == QMetaType::QDateTime ? DateText(value.toDateTime(), style) : base::ValueText(value);
    case Kind::Integer:
        // The range is checked before the cast, which is undefined for a double too large for the
        // integer. The cast cuts toward zero: 2.7 gives 2.
        return static_cast<qint64>(WithinRange(ToNumber(value, type.What)));
    case Kind::Bit:
        return ToNumber(value, type.What) != 0 ? 1 : 0;
    case Kind::Money:
        return base::Round(WithinRange(ToNumber(value, type.What)), 4);
    case Kind::Decimal:
        // Size is the number of digits kept, so a decimal declared without one is rounded to a
        // whole number.
        return base::Round(WithinRange(ToNumber(value, type.What)), type.Size);
    case Kind::Float:
        return ToNumber(value, type.What);
    case Kind::DateTime:
        return ToDateTime(value);
    case Kind::Date:
        // Drops the time of day but stays a QDateTime, so ToNumber and the Text case still
        // recognise it as a date.
        return ToDateTime(value).date().startOfDay();
    }
    return {};
}

} // namespace db::embedded
