/*
 * Writes dates and times in fixed shapes and reads them back from text. ParseDate and ParseTime
 * match the text against a pattern and then leave it to Qt whether the values exist; ParseDateTime
 * splits the text between the two, and the bounds check and the age build on it. Text that does
 * not fit gives no value, which those two turn into false and 0.
 */
#include "base/Dates.h"

#include "base/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace base {
namespace {

constexpr int FirstYearOnServer = 1753;

std::optional<QDate> DateOf(const QString& year, const QString& month, const QString& day)
{
    // QDate refuses a day its month does not have, so April 31 gives nothing.
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    return date.isValid() && date.year() >= FirstYearOnServer ? std::optional(date) : std::nullopt;
}

// ".05" for "5"; nothing when the number is out of range.
std::optional<QString> SearchDatePiece(const QString& text, int highest)
{
    // The range is tested after rounding: 12.4 becomes 12 and still passes as a month.
    const double number = Round(LeadingNumber(text), 0);
    if (number < 1 || number > highest)
        return std::nullopt;
    return "." + FormatNumber(number, "00");
}

} // namespace

QString FormatDate(QDate date)
{
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.month(), date.day(), date.year()) : QString();
}

QString FormatTime(QTime time)
{
    if (!time.isValid())
        return {};
    // Turns 0-23 into 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 =
    // 1.
    return QString::asprintf("%02d:%02d:%02d %s", (time.hour() + 11) % 12 + 1, time.minute(), time.second(),
                             time.hour() < 12 ? "AM" : "PM");
}

QString FormatShortTime(QTime time)
{
    return QLocale::c().toString(time, "hh:mm AP");
}

QString FormatDateTime(const QDateTime& moment)
{
    return moment.isValid() ? FormatDate(moment.date()) + ' ' + FormatTime(moment.time()) : QString();
}

std::optional<QDate> ParseDate(const QString& text)
{
    static const QRegularExpression monthFirst(R"(^ *(\d{1,2}) *[/.-] *(\d{1,2}) *[/.-](\d{4}) *$)");
    // The (?| group numbers the captures of both alternatives from 1 to 3, so "2023/05/09" and
    // "20230509" are read by the same line below.
    static const QRegularExpression yearFirst(R"(^ *(?|(\d{4})[/.-](\d{1,2})[/.-](\d{1,2})|(\d{4})(\d\d)(\d\d)) *$)");
    if (const auto match = monthFirst.match(text); match.hasMatch())
        return DateOf(match.captured(3), match.captured(1), match.captured(2));
    if (const auto match = yearFirst.match(text); match.hasMatch())
        return DateOf(match.captured(1), match.captured(2), match.captured(3));
    return std::nullopt;
}

std::optional<QTime> ParseTime(const QString& text)
{
    static const QRegularExpression shape(R"(^ *(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,3}))?)? *([AP]M)? *$)",
                                          QRegularExpression::CaseInsensitiveOption);
    const auto match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    int hour = match.captured(1).toInt();
    const QString half = match.captured(5).toUpper();
    // With AM, 12 becomes 0 and anything above is refused. With PM, 2 becomes 14, while 12 and
    // above stay as typed.
    if (half == "AM" && hour > 12)
        return std::nullopt;
    if (half == "AM")
        hour %= 12;
    if (half == "PM" && hour < 12)
        hour += 12;
    // The fraction is padded on the right: ".5" becomes "500", which is 500 ms and not 5. Missing
    // seconds count as 0.
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt(),
                     match.captured(4).leftJustified(3, '0').toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QDateTime> ParseDateTime(const QString& text)
{
    static const QRegularExpression timeStart(R"([ T]\d{1,2}:)");
    const qsizetype split = text.indexOf(timeStart);
    // Without a time, split is -1: left() then returns the whole text, and the time is midnight.
    const auto date = ParseDate(text.left(split));
    const auto time = split < 0 ? QTime(0, 0) : ParseTime(text.mid(split + 1));
    return date && time ? std::optional(QDateTime(*date, *time)) : std::nullopt;
}

bool IsValidDateEntry(const QString& date, const QString& lowerBound, const QString& upperBound)
{
    const auto moment = ParseDateTime(date);
    if (!moment)
        return false;
    // A bound that is no date is replaced by the entry's own day, so its comparison holds. Only
    // days are compared, so any time on the upper day passes.
    const auto dayOf = [&](const QString& bound) { return ParseDateTime(bound).value_or(*moment).date(); };
    return dayOf(lowerBound) <= moment->date() && moment->date() <= dayOf(upperBound);
}

int ComputeAge(const QString& birthDate, QDate today)
{
    const auto born = ParseDateTime(birthDate);
    // 730 days give 1.99 and so 1 year; 731 give 2. The floor makes a birth date after today
    // negative.
    return born ? static_cast<int>(std::floor(static_cast<double>(born->date().daysTo(today)) / 365.25)) : 0;
}

QString BuildDateString(const QString& year, const QString& month, const QString& day)
{
    const auto monthPiece = SearchDatePiece(month, 12);
    if (!monthPiece)
        return year.trimmed();
    // A day out of range drops only itself: 1960, 5 and 40 give "1960.05". Without a valid month
    // the day is left out too.
    return year.trimmed() + *monthPiece + SearchDatePiece(day, 31).value_or("");
}

} // namespace base
