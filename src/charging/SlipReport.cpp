/*
 * Builds the call that shows a posted slip in the report viewer. The original and the reprint
 * share one template and one way of filling it in; they differ in the texts of their Copy, to
 * which CallOf adds the slip, the admission and the hospital.
 */
#include "charging/SlipReport.h"

#include "core/Reports.h"
#include "core/Session.h"
#include "core/Unit.h"

namespace charging {
namespace {

struct Copy
{
    // Ends in a blank, since the slip number is joined straight on: "ChargeSlip Number : C1234K".
    const char* Heading;
    const char* Label;
    const char* Caption;
};

constexpr Copy Original{"ChargeSlip Number : ", "ORIGINAL COPY", "Print ChargeSlip"};
constexpr Copy Reprint{"Hemodialysis Slip No.: ", "REPRINT COPY", "RE-Print ChargeSlip"};

core::ReportCall CallOf(const Copy& copy, const core::HospitalRecord& hospital, const QString& slip,
                        const QString& idNum, CopyLabel label)
{
    QVariantList values{copy.Heading + slip,     slip, idNum, core::DeptCode, hospital.HospitalName,
                        hospital.HospitalAddress};
    // The label goes last, so that leaving it out shifts none of the values before it.
    if (label == CopyLabel::Shown)
        values << copy.Label;
    return {.Template = "Chargeslip.RPT", .Values = values, .Caption = copy.Caption};
}

} // namespace

void PrintSlip(QWidget* parent, core::Session& session, const QString& slip, const QString& idNum, CopyLabel label)
{
    core::ShowReport(parent, session, CallOf(Original, session.Hospital(), slip, idNum, label));
}

void ReprintSlip(QWidget* parent, core::Session& session, const QString& slip, const QString& idNum, CopyLabel label)
{
    core::ShowReport(parent, session, CallOf(Reprint, session.Hospital(), slip, idNum, label));
}

} // namespace charging
