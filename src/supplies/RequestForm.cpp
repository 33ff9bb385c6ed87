/*
 * Hands a request's numbers, its department and the hospital's heading to the report viewer.
 */
#include "supplies/RequestForm.h"

#include "core/Reports.h"

namespace supplies {

void PrintRequestForm(QWidget* parent, core::Session& session, const RequestProfile& profile, const QString& idNum,
                      const QString& requestNum, const QString& caption)
{
    // The values carry no names, so their order must stay the one the template expects.
    core::ShowReport(parent, session,
                     {.Template = "PHCSRequestForm.rpt",
                      .Values = {idNum, requestNum, profile.Department, session.Hospital().HospitalName,
                                 session.Hospital().HospitalAddress},
                      .Caption = caption});
}

} // namespace supplies
