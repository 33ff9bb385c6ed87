/*
 * Builds report calls from fixed tables. RangeReport finds the first row that fits the chosen type
 * and letter, then walks that row's list of values and has ValueOf fetch each from the choice, the
 * date range, the context or the row itself. CensusReport needs only the layout and the range.
 * Neither function prints or queries anything; the returned call carries the template, the values
 * and the caption.
 */
#include "reports/RangeReports.h"

#include "base/Dates.h"

#include <algorithm>
#include <span>

namespace reports {
namespace {

using Type = core::ReportChoice::Type;

// The values that a template can be given, named for what they hold.
enum class Value {
    Start,
    End,
    Letter,
    EmployeeCode,
    Title,
    Subtitle,
    HospitalName,
    HospitalAddress,
    ChargeSlipSuffix,
    HospNum,
    StockCardDeptCode
};

// One report: how it is recognised, what is opened and which values it gets. The span points to
// one of the constant arrays below, which live as long as the program, so a row can refer to it
// without owning it.
struct RangeReportRow
{
    Type ReportType;
    const char* Letter; // empty: any
    const char* Template;
    const char* Title;
    const char* Subtitle;
    std::span<const Value> Values;
    const char* Caption;
    bool ShowGroupTree;
};

using enum Value;
// The order in each list is the order in which the call carries its values, and it differs between
// lists: the daily report has the address before the hospital's name, the monthly report the
// reverse. Swapping two entries would put a value in another's place without any compile error.
constexpr Value AuditValues[] = {Start, End, Letter, EmployeeCode, Title, HospitalName, HospitalAddress};
// No letter is passed here: each monthly row has its own template, while the four audit rows share
// one and hand it the letter.
constexpr Value MonthlyValues[] = {HospitalName, HospitalAddress, Title, Start, End, ChargeSlipSuffix, Subtitle};
// Neither Title nor Subtitle is in this list, so the rows that use it leave both texts empty.
constexpr Value PatientValues[] = {HospNum, Start, End, HospitalName, HospitalAddress};
constexpr Value DailyValues[] = {Start, End, ChargeSlipSuffix, HospitalAddress, HospitalName, Title};
constexpr Value AdjustmentValues[] = {Start, End, HospitalAddress, Title, ChargeSlipSuffix};
constexpr Value StockCardValues[] = {HospitalName, HospitalAddress, Start, End, StockCardDeptCode};
constexpr Value HospitalFirstValues[] = {HospitalName, HospitalAddress, Start, End};

constexpr char MonthlyTitle[] = "Hemodialysis Monthly Report";
constexpr char TransactionTitle[] = "HEMODIALYSIS TRANSACTION REPORT";

// clang-format off
constexpr RangeReportRow RangeReports[] = {
    // type               letter template                              title                                    subtitle        values               caption                          tree
    {Type::Audit,         "A", "KidneyAudit.rpt",                   "HEMODIALYSIS AUDIT REPORT ALLPATIENT",  "",             AuditValues,         "Audit Report",                  false},
    {Type::Audit,         "I", "KidneyAudit.rpt",                   "HEMODIALYSIS AUDIT REPORT INPATIENT",   "",             AuditValues,         "Audit Report",                  false},
    {Type::Audit,         "O", "KidneyAudit.rpt",                   "HEMODIALYSIS AUDIT REPORT OUTPATIENT",  "",             AuditValues,         "Audit Report",                  false},
    {Type::Audit,         "C", "KidneyAudit.rpt",                   "HEMODIALYSIS AUDIT REPORT CASHPATIENT", "",             AuditValues,         "Audit Report",                  false},
    {Type::Monthly,       "A", "Monthly_Report.rpt",                MonthlyTitle,                            "ALL PATIENT",  MonthlyValues,       "Monthly Report",                false},
    {Type::Monthly,       "I", "Monthly_Report_INPATIENT.rpt",      MonthlyTitle,                            "INPATIENT",    MonthlyValues,       "Monthly Report",                false},
    {Type::Monthly,       "O", "Monthly_Report_OUTPATIENT.rpt",     MonthlyTitle,                            "OUTPATIENT",   MonthlyValues,       "Monthly Report",                false},
    {Type::Monthly,       "C", "Monthly_Report_CashPATIENT.rpt",    MonthlyTitle,                            "CASH PATIENT", MonthlyValues,       "Monthly Report",                false},
    {Type::PatientLedger, "D", "MedicHemoReport.rpt",               "",                                      "",             PatientValues,       "Monthly Report",                false},
    {Type::PatientLedger, "E", "HemoCertifcate.rpt",                "",                                      "",             PatientValues,       "Hemo Patient Certificate",      false},
    {Type::DailyTransaction, "", "DailyTransactionReport.rpt",      TransactionTitle,                        "",             DailyValues,         "Daily Transaction Report",      false},
    {Type::DailyAdjustment,  "", "AdjustmentReport.rpt",            TransactionTitle,                        "",             AdjustmentValues,    "Adjustment Report",             false},
    {Type::StockCard,     "",  "StockCardReport.rpt",               "",                                      "",             StockCardValues,     "Stocks On Hand Report",         true},
    {Type::Commission,    "",  "CommissionReport.rpt",              "",                                      "",             HospitalFirstValues, "Hemodialysis Commission Report", true},
    {Type::Logbook,       "",  "HemoLogbook.rpt",                   "",                                      "",             HospitalFirstValues, "Hemodialysis Logbook Report",    true},
};
// clang-format on

struct CensusRow
{
    CensusLayout Layout;
    const char* Template;
    const char* Caption;
};

// Every layout that CensusReport may be asked for needs a row here, because it dereferences the
// search result without comparing it with the end.
constexpr CensusRow Census[] = {
    {CensusLayout::Alphabetical, "CensusAll.rpt", "Report 1"},
    {CensusLayout::ByStation, "CensusByStation.rpt", "Report 2"},
    {CensusLayout::ByAdmissionDate, "CensusByAdmission.rpt", "Report 3"},
    {CensusLayout::PhilHealth, "ListOfHemoPatientsWithPHICComputed.rpt", "Report 4"},
};

QVariant ValueOf(Value value, const RangeReportRow& row, const core::ReportChoice& choice, const Range& range,
                 const ReportContext& context)
{
    switch (value) {
    case Start:
        return base::FormatDate(range.Start);
    case End:
        return base::FormatDate(range.End);
    case Letter:
        // The letter as chosen, not the row's, which is empty in rows that fit any letter.
        return choice.WhatReport;
    case EmployeeCode:
        return context.EmployeeCode;
    case Title:
        return row.Title;
    case Subtitle:
        return row.Subtitle;
    case HospitalName:
        return context.HospitalName;
    case HospitalAddress:
        return context.HospitalAddress;
    case ChargeSlipSuffix:
        return context.ChargeSlipSuffix;
    case HospNum:
        return choice.WhatIDnum;
    case StockCardDeptCode:
        return choice.StockCardDeptCode;
    }
    // Reached only by a value outside the enumeration, which gives an invalid QVariant. With no
    // default above, a compiler can warn when a new enumerator has no case.
    return {};
}

} // namespace

// Gives nothing when no row fits. A patient ledger with letter E finds HemoCertifcate.rpt, one
// with A finds no row, and a logbook fits whatever its letter, since its row's letter is empty.
std::optional<core::ReportCall> RangeReport(const core::ReportChoice& choice, const Range& range,
                                            const ReportContext& context)
{
    // The first fit wins, so a row with an empty letter would hide later rows of the same type.
    const auto found = std::ranges::find_if(RangeReports, [&](const RangeReportRow& row) {
        return row.ReportType == choice.ReportType && (!*row.Letter || choice.WhatReport == row.Letter);
    });
    if (found == std::end(RangeReports))
        return std::nullopt;
    core::ReportCall call{
        .Template = found->Template, .Caption = found->Caption, .ShowGroupTree = found->ShowGroupTree};
    // Appends in list order: for a stock card, Values ends up as name, address, start, end and
    // department code.
    for (const Value value : found->Values)
        call.Values << ValueOf(value, *found, choice, range, context);
    return call;
}

core::ReportCall CensusReport(CensusLayout layout, const Range& range)
{
    const CensusRow& row = *std::ranges::find(Census, layout, &CensusRow::Layout);
    // Unlike a range report, a census is marked for direct print.
    return {.Template = row.Template,
            .Values = {base::FormatDate(range.Start), base::FormatDate(range.End)},
            .Caption = row.Caption,
            .ShowGroupTree = true,
            .DirectPrint = true};
}

} // namespace reports
