/*
 * Fetches the heading of one admission and builds from it the call for the ledger report; opening
 * the report is left to the caller.
 */
#include "patients/StatementOfAccount.h"

namespace patients {

core::ReportCall LedgerByDepartment(const core::Session& session, const core::Patient& patient,
                                    const std::optional<QString>& account)
{
    const db::Row head =
        session.Db().Call("HEMODIALYSIS..sp_Hemo_PatientInfoForSOA", {patient.HospNum, patient.IdNum}).FirstOrNulls();
    QString address = head.Text("Address1");
    // The space is added only together with a second address line, so a single line gets no
    // trailing blank.
    if (!head.IsNull("Address2"))
        address += ' ' + head.Text("Address2");

    // The values carry no names, so their order is what ties them to the template. An account that
    // is given wins even when it is an empty text, because only a missing one falls back to the
    // heading.
    return {.How = core::Opener::OpenReportDefaultDB,
            .Template = "StatementOfAccountPatientsLedgerByDepartment.rpt",
            .Values = {patient.IdNum.trimmed(), account.value_or(head.Text("AccountNum")),
                       session.Hospital().HospitalAddress, head.Text("PatientName"), address, head.Text("Company"),
                       patient.HospNum, head.Text("AdmDate"), head.Text("DcrDate"), head.Text("RoomID"),
                       head.Text("RoomRate"), head.Text("AdmTime"), head.Text("DcrTime"), session.User().EmployeeName,
                       head.Text("BillDate"), head.Text("billTime")},
            .Caption = "Patient Ledger",
            .Database = "BILLING"};
}

} // namespace patients
