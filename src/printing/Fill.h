// Opens a template: gives its parameters their values, calls its procedures and merges the rows into its body.
#pragma once

#include "db/Connection.h"

#include <QDir>
#include <QMap>
#include <QPageLayout>

namespace printing {

// How a template is connected, and its values.
struct Opening
{
    QVariantList Values;            // by position: the surplus is ignored, and what is missing is null
    QString Database;               // for the procedures that name none
    bool OverridesDatabase = false; // and for those that do
    bool ConvertsDates = false;
};

struct Job
{
    QDir Folder;
    QString TemplateName;
    Opening Main;
    QMap<QString, Opening> Subreports = {};
    QVariantMap CommonValues = {}; // known to every template, unless it has a parameter of the same name
};

// A filled report, before it is laid out.
struct Markup
{
    QString Title;
    QString Footer;
    QPageLayout Page;
    QString Style;
    QString Html;
};

// Throws base::Error.
Markup Fill(db::Connection& db, const Job& job);

} // namespace printing
