/*
 * Turns an exam and its price into the texts shown for them: a name in sentence case, a pick-list
 * line in padded columns, and an amount.
 */
#include "requests/Exam.h"

#include "base/Numbers.h"

#include <algorithm>

namespace requests {
namespace {

constexpr int NameWidth = 45;

} // namespace

QString ListName(const QString& description)
{
    const QString name = description.isEmpty() ? QString(" ") : description;
    return (name.left(1).toUpper() + name.mid(1, NameWidth - 1).toLower());
}

QString EntryText(const Exam& exam)
{
    // Written into one string: a picker's list makes hundreds of them as it opens.
    QString line = ListName(exam.Name);
    // The difference is held at zero, so a text wider than its column gets no blanks instead of
    // shortening the line: in a column of four, a code of two characters gets two blanks, one of
    // six gets none.
    const auto pad = [&line](qsizetype width, qsizetype used) {
        line.resize(line.size() + std::max<qsizetype>(0, width - used), ' ');
    };
    pad(NameWidth, QStringView(line).trimmed().size());
    line.resize(line.size() + 5, ' ');
    if (exam.Department == Laboratory) {
        const QStringView section = QStringView(exam.Section).trimmed();
        line += Laboratory;
        if (section.size() < 3) {
            line += section;
            pad(3, section.size());
        } else {
            line += exam.Section;
        }
    } else {
        const QStringView department = QStringView(exam.Department).left(2);
        line += department;
        pad(2, department.size());
        line += ' ';
    }
    pad(4, exam.Code.size());
    return line += exam.Code;
}

QString AmountText(std::optional<double> amount)
{
    if (!amount)
        return {};
    // A negative amount has its minus sign where the others, zero included, have the blank.
    return (*amount < 0 ? "" : " ") + base::NumberText(*amount);
}

} // namespace requests
