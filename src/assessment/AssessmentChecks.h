// The checks that an assessment passes before anything is drawn or asked.
#pragma once

#include "assessment/AssessmentPoster.h"
#include "base/Notice.h"

#include <functional>

namespace assessment {

// A grid of one line has nothing to save, even a finished line that the editor has not yet left.
std::optional<base::Notice> CheckBlank(const Assessment& assessment);

// The patient's name, the requesting doctor ("0" for one who is not on file), and an amount on every line that has a
// department.
std::optional<base::Notice> CheckAssessment(const Assessment& assessment,
                                            const std::function<bool(const QString&)>& isDoctorOnFile);

} // namespace assessment
