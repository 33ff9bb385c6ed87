/*
 * Settles the heading and the copy mark of an assessment's slip, then hands them with the
 * patient's and hospital's details to the shared report viewer.
 */
#include "assessment/SlipPrint.h"

#include "core/Reports.h"
#include "core/Session.h"

namespace assessment {

void PrintAssessmentSlip(QWidget* parent, core::Session& session, const SlipCopy& copy)
{
    const QString heading = copy.Heading.isEmpty() ? " Assessment Slip :" + copy.Number : copy.Heading;
    const core::HospitalRecord& hospital = session.Hospital();
    // The values carry no names, so their order is what ties them to the template.
    core::ShowReport(
        parent, session,
        {.Template = "Chargeslip.RPT",
         .Values = {heading, copy.Number, copy.IdNum, session.Kidney().HemoRevenueID, hospital.HospitalName,
                    hospital.HospitalAddress, copy.IsReprint ? "REPRINT COPY" : "ORIGINAL COPY"},
         .Caption = "Print ChargeSlip"});
}

} // namespace assessment
