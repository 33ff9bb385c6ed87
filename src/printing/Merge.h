// Merges a template's text with its values and rows: gives each name between the braces its meaning.
#pragma once

#include "db/Rows.h"
#include "printing/Template.h"

namespace printing {

// Every key is in lower case.
struct ReportData
{
    QHash<QString, QVariant> Values;
    QHash<QString, db::Rows> Sources;
    QHash<QString, QString> Subreports; // as finished HTML
    std::vector<Template::Group> Groups;
};

// Throws base::Error for a malformed text, and for a name that means nothing: a misspelt field must not print blank.
QString Merge(const QString& text, const ReportData& data);

} // namespace printing
