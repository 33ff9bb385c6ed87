// The checks that an assessment passes before anything is drawn or asked.
#pragma once

#include "assessment/AssessmentPoster.h"
#include "base/Notice.h"

#include <functional>

namespace assessment {

// A grid without a line of a department has nothing to save. One line is enough, be it a package's item that no
// empty line follows.
std::optional<base::Notice> CheckBlank(const Assessment& assessment);

// The patient's name, the requesting doctor ("0" for one who is not on file), and an amount on every line that has a
// department.
std::optional<base::Notice> CheckAssessment(const Assessment& assessment,
                                            const std::function<bool(const QString&)>& isDoctorOnFile);

// A refusal, and the line whose amount is to be mended.
struct AmountRefusal
{
    base::Notice Notice;
    int Row;
};

// A line below zero may stand, as a discount; the whole assessment may not, for the cashier collects no less than
// nothing. The amount to mend is that of the first line below zero.
std::optional<AmountRefusal> CheckTotal(const Assessment& assessment);

} // namespace assessment
