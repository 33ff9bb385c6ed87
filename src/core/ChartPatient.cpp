/*
 * Reduces the chart's patient to the smaller Patient record. Dates go over as formatted text, and
 * an invalid one is skipped, so an open admission gets no discharge date.
 */
#include "core/ChartPatient.h"

#include "base/Dates.h"

namespace core {

Patient ChartPatient::AsPatient() const
{
    Patient patient{HospNum, IdNum, Name, Type()};
    if (AdmissionDate.isValid())
        patient.AdmissionDate = base::FormatDateTime(AdmissionDate);
    if (DischargeDate.isValid())
        patient.DischargeDate = base::FormatDateTime(DischargeDate);
    if (BillingDate.isValid())
        patient.BillingDate = base::FormatDateTime(BillingDate);
    patient.RoomID = RoomID;
    patient.RoomClassID = RoomClassID;
    return patient;
}

} // namespace core
