#include "printing/Fill.h"

#include "base/Dates.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "printing/Merge.h"

#include <QTextDocumentFragment>

namespace printing {
namespace {

QVariant Accept(const Template::Parameter& parameter, const QVariant& value, bool convertsDates)
{
    using enum Template::Type;
    if (parameter.Kind == Text || (parameter.Kind != Number && !convertsDates))
        return value;
    const QString text = base::ValueText(value);
    if (base::IsBlank(text))
        return {};
    if (parameter.Kind == Number) {
        if (const auto number = base::PlainNumber(text))
            return *number;
    } else if (const auto moment = base::ParseDateTime(text)) {
        return parameter.Kind == Date ? QVariant(moment->date()) : QVariant(*moment);
    }
    throw base::Error(QString("The parameter %1 cannot take the value \"%2\".").arg(parameter.Name, text));
}

ReportData Gather(db::Connection& db, const Template& report, const Opening& opening, const QVariantMap& commonValues)
{
    ReportData data{.Groups = report.Groups};
    data.Values.insert("reporttitle", report.Title);
    for (const auto& [name, value] : commonValues.asKeyValueRange())
        data.Values.insert(name.toLower(), value);
    data.Values.insert("title", report.Title);
    for (const auto& [name, text] : report.Texts.asKeyValueRange())
        data.Values.insert(name, text);

    qsizetype position = 0;
    for (const Template::Parameter& parameter : report.Parameters) {
        const QVariant value = Accept(parameter, opening.Values.value(position++), opening.ConvertsDates);
        data.Values.insert(parameter.Name.toLower(), value);
    }

    for (const Template::Source& source : report.Sources) {
        db::Arguments arguments;
        for (const QString& name : source.Arguments)
            arguments << (name.startsWith('\'') ? name.mid(1, name.size() - 2) : data.Values[name.toLower()]);
        const bool keepsDatabase = !opening.OverridesDatabase && !source.Database.isEmpty();
        const QString database = keepsDatabase ? source.Database : opening.Database;
        data.Sources.insert(source.Name.toLower(), db.Call(database + ".." + source.Procedure, arguments));
    }
    return data;
}

// A sub-report that the caller does not open is opened like its report.
Opening OpeningOf(const Template::Subreport& subreport, const Job& job)
{
    for (const auto& [name, opening] : job.Subreports.asKeyValueRange()) {
        if (SameName(name, subreport.Name))
            return opening;
    }
    return job.Main;
}

QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

} // namespace

Markup Fill(db::Connection& db, const Job& job)
{
    const Template report = ReadTemplate(job.Folder, job.TemplateName);
    for (const QString& name : job.Subreports.keys()) {
        if (!FindNamed(report.Subreports, name))
            throw base::Error(QString("It has no sub-report %1.").arg(name));
    }

    ReportData data = Gather(db, report, job.Main, job.CommonValues);
    for (const Template::Subreport& subreport : report.Subreports) {
        try {
            const Template inner = ReadTemplate(job.Folder, subreport.File);
            const ReportData innerData = Gather(db, inner, OpeningOf(subreport, job), job.CommonValues);
            data.Subreports.insert(subreport.Name.toLower(), Merge(inner.Body, innerData));
        } catch (const base::Error& failure) {
            // The message names the report; this names the file that a hospital must mend.
            throw base::Error(
                QString("In its sub-report %1, %2: %3").arg(subreport.Name, subreport.File, failure.Message()));
        }
    }

    const QString title = base::ValueText(data.Values["title"]);
    return {.Title = title,
            .Footer = report.Footer.isEmpty() ? title : PlainText(Merge(report.Footer, data)),
            .Page = report.Page,
            .Style = ReadHouseStyle(job.Folder),
            .Html = Merge(report.Body, data)};
}

} // namespace printing
