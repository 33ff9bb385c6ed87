// The reports of the Reports menu for a month of the unit at a hospital's size.
#pragma once

#include "BareSql.h"
#include "Databases.h"
#include "printing/Fill.h"

namespace bench {

class MonthlyReport
{
public:
    MonthlyReport(Database& db, const QDir& folder, printing::Job job)
        : m_db(db), m_bare(db.File()), m_job(std::move(job))
    {
        m_job.Folder = folder;
    }

    // Runs the template's procedures through the adapter and merges their rows into its pages' text.
    Cost Fill();
    // The statements that the filling ran, replayed on bare SQLite.
    Cost FetchBare();
    // Prints how SQLite reads each statement; false when one of them reads a charge, logbook or stock-card table
    // whole.
    bool ShowPlans(const QString& name);

    const QString& Name() const { return m_job.TemplateName; }

private:
    Database& m_db;
    BareSql m_bare;
    printing::Job m_job;
    QStringList m_statements;
    bool m_isRecorded = false;
};

// The month, and the templates with their values as the range dialog gives them.
std::vector<std::pair<QString, printing::Job>> ReportsOfTheMonth();

} // namespace bench
