/*
 * Measures the filling of a report through the adapter and the replay of its statements on bare
 * SQLite, and makes the list of reports to measure. The first Fill also records the statements:
 * their texts for ShowPlans and their steps for FetchBare. Before that, FetchBare has nothing to
 * run and ShowPlans nothing to explain.
 */
#include "Reports.h"

#include "Plans.h"
#include "base/Dates.h"
#include "reports/RangeReports.h"

namespace bench {

Cost MonthlyReport::Fill()
{
    // The report is filled twice here, outside the measurement, so the first Fill costs no more on
    // paper than later ones. The flag is set last: if a recording throws, the next call records
    // again.
    if (!m_isRecorded) {
        m_statements = StatementsOf(m_db.File(), [this] { printing::Fill(m_db, m_job); });
        m_bare.Record([this] { printing::Fill(m_db, m_job); });
        m_isRecorded = true;
    }
    // An empty page ends the run, as its time would say nothing about a filled one.
    return m_db.Measure([this] { Require(!printing::Fill(m_db, m_job).Html.isEmpty(), "the report is filled"); });
}

Cost MonthlyReport::FetchBare()
{
    // Timed without Measure, since the replay goes around Database::Send and would count no
    // statements.
    return Time([this] { m_bare.Run(); });
}

bool MonthlyReport::ShowPlans(const QString& name)
{
    // The namespace is needed, because this method's own name hides the free function.
    return bench::ShowPlans(m_db.File(), name, m_statements);
}

std::vector<std::pair<QString, printing::Job>> ReportsOfTheMonth()
{
    using Type = core::ReportChoice::Type;
    // Thirty days with both ends counted, 18 in February and 12 in March. The last one is the day
    // on which the database's clock stands, and the jobs are printed at that clock's 10:30.
    const reports::Range month{QDate(2025, 2, 11), QDate(2025, 3, 12)};
    const reports::ReportContext context{"1001", "BAYANIHAN VALLEY MEDICAL CENTER", "12 Sampaguita Avenue", "K"};
    const std::pair<const char*, core::ReportChoice> choices[] = {
        {"audit: all", {Type::Audit, "A"}},
        {"audit: in-patients", {Type::Audit, "I"}},
        {"audit: out-patients", {Type::Audit, "O"}},
        {"audit: cash patients", {Type::Audit, "C"}},
        {"monthly: all", {Type::Monthly, "A"}},
        {"monthly: in-patients", {Type::Monthly, "I"}},
        {"monthly: out-patients", {Type::Monthly, "O"}},
        {"monthly: cash patients", {Type::Monthly, "C"}},
        {"commission", {Type::Commission}},
        {"daily transactions", {Type::DailyTransaction}},
        {"adjustments", {Type::DailyAdjustment}},
        {"logbook", {Type::Logbook, "L"}},
        {"stock card: supplies", {.ReportType = Type::StockCard, .StockCardDeptCode = "CS"}},
        {"stock card: medicines", {.ReportType = Type::StockCard, .StockCardDeptCode = "PH"}},
    };
    std::vector<core::ReportCall> calls;
    std::vector<std::pair<QString, printing::Job>> jobs;
    // Gives every job the same database and the same heading; only the name, the template and its
    // values differ. The folder stays unset until the constructor of MonthlyReport fills it in.
    const auto add = [&](const QString& name, const core::ReportCall& call) {
        jobs.emplace_back(
            name, printing::Job{.TemplateName = call.Template,
                                .Main = {.Values = call.Values, .Database = "HEMODIALYSIS", .ConvertsDates = true},
                                .CommonValues = {{"HospitalName", context.HospitalName},
                                                 {"HospitalAddress", context.HospitalAddress},
                                                 {"UserName", "AMELIA SANTOS"},
                                                 {"PrintedAt", QDateTime(month.End, QTime(10, 30))}}});
    };
    for (const auto& [name, choice] : choices)
        add(QString("report: %1").arg(name), *reports::RangeReport(choice, month, context));
    const std::pair<const char*, reports::CensusLayout> census[] = {
        {"census: by name", reports::CensusLayout::Alphabetical},
        {"census: by station", reports::CensusLayout::ByStation},
        {"census: by day", reports::CensusLayout::ByAdmissionDate},
        {"census: PhilHealth", reports::CensusLayout::PhilHealth},
    };
    for (const auto& [name, layout] : census)
        add(QString("report: %1").arg(name), reports::CensusReport(layout, month));
    // The stock on hand is not a report of a range, so its call is written out here, with the
    // heading's two texts as its only values.
    add("report: stocks on hand",
        {.Template = "StockCardReportSummary.rpt", .Values = {context.HospitalName, context.HospitalAddress}});
    // The two papers of the ledger that are reports of a range, for a patient of the year.
    for (const char* what : {"D", "E"}) {
        const core::ReportChoice ledger{.ReportType = Type::PatientLedger, .WhatReport = what, .WhatIDnum = "371500"};
        // "D" becomes "ledger: hemodialysis ledger" and "E" becomes "ledger: certificate".
        add(QString("ledger: %1").arg(what[0] == 'D' ? "hemodialysis ledger" : "certificate"),
            *reports::RangeReport(ledger, month, context));
    }
    return jobs;
}

} // namespace bench
