#include "assessment/AssessmentChecks.h"

#include "base/Numbers.h"

#include <algorithm>

namespace assessment {
namespace {

base::Notice Refusal(const QString& text)
{
    return base::Exclamation(text, "Assessment");
}

} // namespace

std::optional<base::Notice> CheckBlank(const Assessment& assessment)
{
    if (std::ranges::none_of(assessment.Lines, [](const AssessmentLine& line) { return !line.Department.isEmpty(); }))
        return base::Exclamation("Can't Save a Blank Charge!! Enter a Charge first.....");
    return std::nullopt;
}

std::optional<base::Notice> CheckAssessment(const Assessment& assessment,
                                            const std::function<bool(const QString&)>& isDoctorOnFile)
{
    if (assessment.Patient.Name.trimmed() == ",")
        return Refusal("Please enter the patient's lastname.");
    const QString& doctor = assessment.RequestingDoctor.Code;
    if (doctor != "0" && !isDoctorOnFile(doctor))
        return Refusal("Please enter patient's requesting doctor");
    for (const AssessmentLine& line : assessment.Lines) {
        if (!line.Department.isEmpty() && base::PlainNumber(line.Amount).value_or(0) == 0)
            return Refusal("Please enter the quantity for the exam " + line.Particular + ".");
    }
    return std::nullopt;
}

} // namespace assessment
