// The reports of the date-range dialog and of the census chooser: for each choice its template, its values in the
// order that template expects them, the viewer's caption and whether the group tree shows.
#pragma once

#include "core/Navigator.h"
#include "core/Reports.h"

#include <QDate>

#include <optional>

namespace reports {

struct Range
{
    QDate Start;
    QDate End;
};

// What the values are drawn from besides the range and the choice.
struct ReportContext
{
    QString EmployeeCode;
    QString HospitalName;
    QString HospitalAddress;
    QString ChargeSlipSuffix;
};

// Nothing for the census, which has a chooser of its own, and for a letter that its report does not know.
std::optional<core::ReportCall> RangeReport(const core::ReportChoice& choice, const Range& range,
                                            const ReportContext& context);

// The four census layouts, in the chooser's order. Each is printed as soon as it is shown.
enum class CensusLayout { Alphabetical, ByStation, ByAdmissionDate, PhilHealth };
core::ReportCall CensusReport(CensusLayout layout, const Range& range);

} // namespace reports
