// A slip as it stands in the window, and the checks that it must pass to be posted.
#pragma once

#include "base/Notice.h"
#include "charging/ChargeLines.h"
#include "core/Patient.h"

#include <optional>

namespace charging {

struct Doctor
{
    QString Code;
    QString Name;
};

struct ChargeSlip
{
    core::Patient Patient;
    Doctor RequestingDoctor;
    QString SecondDoctorCode = {};
    ChargeLines Lines = {};
};

base::Notice BlankCharge();
base::Notice BlankAmount();

// Whether there is a slip to speak of: an open bill, a doctor, and something typed.
std::optional<base::Notice> CheckHeading(const ChargeSlip& slip, bool isBillClosed);

// That, and whether every line that is meant as a charge can be posted.
std::optional<base::Notice> CheckSlip(const ChargeSlip& slip, bool isBillClosed);

} // namespace charging
