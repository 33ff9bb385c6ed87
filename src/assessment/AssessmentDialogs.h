// What the typing of an assessment tells and asks the user. A look-up answers nothing when the user gives up.
#pragma once

#include "base/Notice.h"
#include "charging/clsRevenueCode.h"
#include "hospital/clsCodeSearch.h"

namespace assessment {

class AssessmentDialogs
{
public:
    virtual ~AssessmentDialogs() = default;

    virtual void Show(const base::Notice& notice) = 0;
    virtual bool Confirm(const base::Notice& question) = 0;

    // Says itself when nothing matches.
    virtual std::optional<charging::RevenueCode> ValidateRevenue(const QString& typed) = 0;
    virtual std::optional<hospital::DoctorRecord> FindDoctor(const QString& typed) = 0;
    virtual std::optional<hospital::ExamRecord> FindExam(hospital::ExamKind kind, const QString& typed) = 0;
    virtual std::optional<hospital::OtherRevenueRecord> FindService(const QString& department,
                                                                    const QString& typed) = 0;
    // The item's code, from the location's pick list by brand; PickMedicine lists by the generic name where the
    // hospital does.
    virtual std::optional<QString> PickDrug(const QString& location, const QString& typed) = 0;
    virtual std::optional<QString> PickMedicine(const QString& location, const QString& typed) = 0;
    // Empty for an exam without specimens.
    virtual QString PickSpecimen(const QString& examCode) = 0;
};

} // namespace assessment
