// Something to tell or ask the user. Rules return these; windows show them with ui::Show or ui::Confirm.
#pragma once

#include <QString>

namespace base {

enum class Icon { None, Information, Question, Exclamation, Critical };

struct Notice
{
    QString Text;
    QString Title = {}; // empty: the program's own title
    Icon Symbol = Icon::None;

    bool operator==(const Notice&) const = default;
};

inline Notice Information(const QString& text, const QString& title = {})
{
    return {text, title, Icon::Information};
}

inline Notice Question(const QString& text, const QString& title = {})
{
    return {text, title, Icon::Question};
}

inline Notice Exclamation(const QString& text, const QString& title = {})
{
    return {text, title, Icon::Exclamation};
}

inline Notice Critical(const QString& text, const QString& title = {})
{
    return {text, title, Icon::Critical};
}

} // namespace base
