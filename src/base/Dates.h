// Reading and writing dates in the hospital's month/day/year order, whatever the workstation's locale.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace base {

// What a masked date box holds when nothing is typed.
inline constexpr char EmptyDateMask[] = "  /  /    ";

// Each writes an invalid value as the empty text.
QString FormatDate(QDate date);                  // 05/09/2023
QString FormatTime(QTime time);                  // 02:05:09 PM
QString FormatShortTime(QTime time);             // 02:05 PM
QString FormatDateTime(const QDateTime& moment); // 05/09/2023 02:05:09 PM

// "MM/DD/YYYY" or "yyyy/mm/dd" (with "/", "-" or "."), or "yyyymmdd". The year has four digits, from 1753 on.
std::optional<QDate> ParseDate(const QString& text);

// "14:05", "14:05:09.250" or "02:05:09 PM".
std::optional<QTime> ParseTime(const QString& text);

// A date, with or without a time after it.
std::optional<QDateTime> ParseDateTime(const QString& text);

// True when the text is a date within the bounds. A bound that is no date leaves its side open.
bool IsValidDateEntry(const QString& date, const QString& lowerBound, const QString& upperBound);

// Whole years of 365.25 days; 0 when the text is no date.
int ComputeAge(const QString& birthDate, QDate today);

// "1960.05.03", "1960.05" or "1960": as much of a date as is known, for searching.
QString BuildDateString(const QString& year, const QString& month, const QString& day);

} // namespace base
