/*
 * Derives its call from the ledger by department, keeping that call's values and swapping the
 * template.
 */
#include "reports/CompleteStatement.h"

#include "patients/StatementOfAccount.h"

namespace reports {

core::ReportCall CompleteStatement(const core::Session& session, const QString& hospNum, const QString& idNum)
{
    core::ReportCall call = patients::LedgerByDepartment(session, {hospNum, idNum});
    call.Template = "SOACompleteDetailed.rpt";
    // A missing value becomes an invalid QVariant here instead of an out-of-range access.
    const QVariantList subreportValues{call.Values.value(0), call.Values.value(1)};
    call.BillingSubreports = {{"HospitalBill", subreportValues}, {"MedicalFee", subreportValues}};
    return call;
}

} // namespace reports
