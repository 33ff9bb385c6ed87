#include "base/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace base {
namespace {

double ThroughText(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

// Drops the noise that binary arithmetic leaves beyond the digits a double really holds: the value as written with 15
// significant digits. Every amount printed passes here, so the digits are written by std::to_chars, many times faster
// than QString. The two differ only on a value lying exactly halfway at the 16th digit, which std::to_chars gives to
// the even digit and QString away from zero; such a value takes the slow way, and the result is always QString's.
double ToSignificantDigits(double value)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? 0 : ThroughText(value);
    std::array<char, 40> digits{};
    // 17 significant digits, d.dddddddddddddddde+xx: the 16th and 17th tell whether it may lie halfway.
    std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::scientific, 16);
    const char* first = digits.data() + (digits[0] == '-' ? 1 : 0);
    if (first[16] == '5' && first[17] == '0')
        return ThroughText(value);
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 15);
    double rounded = 0;
    std::from_chars(digits.data(), written.ptr, rounded);
    return rounded;
}

} // namespace

double LeadingNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+))");
    return number.match(text.simplified().remove(' ')).captured().toDouble();
}

std::optional<double> PlainNumber(const QString& text)
{
    static const QRegularExpression number(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*$)");
    bool fits = false;
    const double value = text.toDouble(&fits);
    return fits && number.match(text).hasMatch() ? std::optional(value) : std::nullopt;
}

bool IsDigits(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() &&
           std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(ToSignificantDigits(value * scale)) / scale;
    return rounded == 0 ? 0 : rounded; // never "-0.00"
}

qint64 Cents(double amount)
{
    return std::llround(Round(amount) * 100);
}

QString FormatNumber(double value, const QString& picture)
{
    const QString wholePicture = picture.section('.', 0, 0);
    const QString fractionPicture = picture.section('.', 1);
    const int decimals = static_cast<int>(fractionPicture.size());
    const double rounded = Round(value, decimals);
    const QString digits = QString::number(std::abs(rounded), 'f', decimals);

    QString whole = digits.section('.', 0, 0);
    if (whole == "0")
        whole.clear();
    whole = whole.rightJustified(wholePicture.count('0'), '0');
    if (wholePicture.contains(',')) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ',');
    }

    QString fraction = digits.section('.', 1);
    while (fraction.size() > fractionPicture.count('0') && fraction.endsWith('0'))
        fraction.chop(1);

    return (rounded < 0 ? "-" : "") + whole + (fraction.isEmpty() ? "" : "." + fraction);
}

QString FormatAmount(double value)
{
    return FormatNumber(value, "0.00");
}

QString NumberText(double value)
{
    return value == 0 ? "0" : QString::number(ToSignificantDigits(value), 'f', QLocale::FloatingPointShortest);
}

} // namespace base
