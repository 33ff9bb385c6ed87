// A report template as read from its file: what it declares, and its body. See docs/reports.md.
#pragma once

#include <QDir>
#include <QPageLayout>
#include <QStringList>

#include <vector>

namespace printing {

struct Template
{
    enum class Type { Text, Number, Date, DateTime };

    struct Parameter
    {
        QString Name;
        Type Kind;
    };

    struct Source
    {
        QString Name;
        QString Database; // empty: the one that the report is opened on
        QString Procedure;
        QStringList Arguments; // names of parameters, or texts in single quotes
    };

    struct Group
    {
        QString Name;
        QString SourceName;
        QString Column;
    };

    struct Subreport
    {
        QString Name;
        QString File;
    };

    QString Title;
    QString Footer;
    QPageLayout Page;
    std::vector<Parameter> Parameters;
    QHash<QString, QString> Texts; // by their names in lower case
    std::vector<Source> Sources;
    std::vector<Group> Groups;
    std::vector<Subreport> Subreports;
    QString Body; // with its partials in place
};

// The file is found whatever its letter case. Throws base::Error when it is missing or malformed.
Template ReadTemplate(const QDir& folder, const QString& fileName);

// The style sheet that all of the folder's templates share; empty when it has none.
QString ReadHouseStyle(const QDir& folder);

// Names in a template ignore letter case.
inline bool SameName(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

template <typename Named>
const Named* FindNamed(const std::vector<Named>& list, const QString& name)
{
    const auto found = std::ranges::find_if(list, [&](const Named& entry) { return SameName(entry.Name, name); });
    return found == list.end() ? nullptr : &*found;
}

} // namespace printing
