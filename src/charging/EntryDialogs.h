// What the entry of a line tells and asks the user. A look-up answers nothing when the user gives up.
#pragma once

#include "base/Notice.h"
#include "hospital/clsCodeSearch.h"

namespace charging {

class EntryDialogs
{
public:
    virtual ~EntryDialogs() = default;

    virtual void Show(const base::Notice& notice) = 0;
    virtual bool Confirm(const base::Notice& question) = 0;

    virtual std::optional<hospital::DoctorRecord> FindDoctor(const QString& typed) = 0;
    virtual std::optional<hospital::OtherRevenueRecord> FindService(const QString& department,
                                                                    const QString& typed) = 0;
    virtual std::optional<hospital::DosageRecord> FindDosage(const QString& typed) = 0;
    // The item's code.
    virtual std::optional<QString> PickDrug(const QString& location, const QString& typed) = 0;
};

// "DR. ", then the first and the last name.
inline QString TitledName(const hospital::DoctorRecord& doctor)
{
    return "DR. " + doctor.FirstName + " " + doctor.LastName;
}

} // namespace charging
