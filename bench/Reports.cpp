#include "Reports.h"

#include "base/Dates.h"
#include "reports/RangeReports.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cstdio>

namespace bench {
namespace {

// What the adapter's tracing shows of a statement.
int AddStatement(unsigned, void* statements, void* statement, void*)
{
    static_cast<QStringList*>(statements)->append(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    return 0;
}

} // namespace

Cost MonthlyReport::Fill()
{
    if (!m_isRecorded) {
        sqlite3_trace_v2(m_db.File().Handle(), SQLITE_TRACE_STMT, AddStatement, &m_statements);
        printing::Fill(m_db, m_job);
        sqlite3_trace_v2(m_db.File().Handle(), 0, nullptr, nullptr);
        m_bare.Record([this] { printing::Fill(m_db, m_job); });
        m_statements.removeDuplicates();
        m_isRecorded = true;
    }
    return m_db.Measure([this] { Require(!printing::Fill(m_db, m_job).Html.isEmpty(), "the report is filled"); });
}

Cost MonthlyReport::FetchBare()
{
    return Time([this] { m_bare.Run(); });
}

bool MonthlyReport::ShowPlans()
{
    static const QRegularExpression wholeTable(R"(\bSCAN\b.*(KidneyCharges|InvStockCard|HemodialysisLogbook))",
                                               QRegularExpression::CaseInsensitiveOption);
    bool usesIndexes = true;
    std::printf("%s\n", qPrintable(m_job.TemplateName));
    for (const QString& sql : m_statements) {
        if (!sql.contains("SELECT", Qt::CaseInsensitive))
            continue;
        sqlite3_stmt* plan = nullptr;
        const QByteArray text = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
        if (sqlite3_prepare_v2(m_db.File().Handle(), text.constData(), -1, &plan, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString step = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
            if (!step.contains("tb", Qt::CaseInsensitive))
                continue;
            const bool isWhole = wholeTable.match(step).hasMatch();
            usesIndexes = usesIndexes && !isWhole;
            std::printf("    %s%s\n", qPrintable(step), isWhole ? "   <- reads the table whole" : "");
        }
        sqlite3_finalize(plan);
    }
    std::fflush(stdout);
    return usesIndexes;
}

std::vector<std::pair<QString, printing::Job>> ReportsOfTheMonth()
{
    using Type = core::ReportChoice::Type;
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
    return jobs;
}

} // namespace bench
