/*
 * Opens the report of one laboratory request, but only after finding that request among the
 * results passed with the call.
 */
#include "results/clsLabViewer.h"

#include "core/Reports.h"

namespace results {

void Show_Results(QWidget* parent, core::Session& session, const LabViewerCall& call)
{
    const QString request = call.RequestNum.trimmed();
    bool isListed = false;
    for (const db::Row& result : call.Recordset)
        isListed = isListed || result.Text("RequestNum").trimmed() == request;
    // The test for an empty request is needed as well, since a result with a blank RequestNum
    // would match it and open a report for no request.
    if (request.isEmpty() || !isListed)
        return;
    core::ShowReport(parent, session,
                     {.How = core::Opener::OpenReport,
                      .Template = "LabResult.rpt",
                      .Values = {request, call.CSNumber, call.HospitalNumber, call.IDNumber, call.RoomNumber,
                                 call.PatientName, call.Age, call.Sex, call.Status, call.StationID, call.UserId},
                      .Caption = "Laboratory Result",
                      .DirectPrint = call.AutoPrint});
}

} // namespace results
