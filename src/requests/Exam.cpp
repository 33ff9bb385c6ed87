#include "requests/Exam.h"

#include "base/Numbers.h"

namespace requests {
namespace {

constexpr int NameWidth = 45;

QString Padded(const QString& code, int width)
{
    return code.length() < width ? QString(width - code.length(), ' ') + code : code;
}

} // namespace

QString ListName(const QString& description)
{
    const QString name = description.isEmpty() ? QString(" ") : description;
    return (name.left(1).toUpper() + name.mid(1, NameWidth - 1).toLower());
}

QString EntryText(const Exam& exam)
{
    const QString name = ListName(exam.Name);
    const int used = static_cast<int>(name.trimmed().length());
    const QString gap(std::max(0, NameWidth - used) + 5, ' ');
    QString department;
    if (exam.Department == Laboratory) {
        const QString section = exam.Section.trimmed();
        department = QString(Laboratory) + (section.length() < 3 ? section.leftJustified(3) : exam.Section);
    } else {
        department = exam.Department.left(2).leftJustified(2) + ' ';
    }
    return name + gap + department + Padded(exam.Code, 4);
}

QString AmountText(std::optional<double> amount)
{
    if (!amount)
        return {};
    return (*amount < 0 ? "" : " ") + base::NumberText(*amount);
}

} // namespace requests
