// Reading and writing numbers, the same way whatever the workstation's locale.
#pragma once

#include <QString>

#include <optional>

namespace base {

// The number that the text begins with, blanks ignored; 0 when it begins with none. "12 mg" is 12, "1,500" is 1.
double LeadingNumber(const QString& text);

// The whole text as a plain decimal number ("12", " -1.5", ".50"); nothing for "", "1/2", "1.2.3" or "1e3".
std::optional<double> PlainNumber(const QString& text);

// True when the trimmed text is one or more digits and nothing else.
bool IsDigits(const QString& text);

// Rounds halves away from zero, as on paper: 2.675 gives 2.68 although the double lies just below it.
double Round(double value, int decimals = 2);
// An amount in whole centavos, rounded as above: two amounts are the same when these are.
qint64 Cents(double amount);

// Writes by a picture: "0" is a digit always written, "#" one written when needed, "," asks for thousands separators.
// "0.00" writes zero as "0.00" and "####.00" writes it as ".00".
QString FormatNumber(double value, const QString& picture);

// The picture "0.00".
QString FormatAmount(double value);

// As short as possible, with up to 15 significant digits and no exponent: "3", "0.5", "33.3333333333333".
QString NumberText(double value);

} // namespace base
