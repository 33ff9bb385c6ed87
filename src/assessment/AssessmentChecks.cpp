/*
 * Checks an assessment without changing it, and answers the notice to show, or nothing when it
 * passes. CheckAssessment and CheckTotal both read amounts through SavedAmount, so they agree on
 * what a line is worth.
 */
#include "assessment/AssessmentChecks.h"

#include "base/Numbers.h"

#include <algorithm>
#include <numeric>

namespace assessment {
namespace {

base::Notice Refusal(const QString& text)
{
    return base::Exclamation(text, "Assessment");
}

// As the line is saved: a cell that is no number counts nothing.
double SavedAmount(const AssessmentLine& line)
{
    return line.Department.isEmpty() ? 0 : base::PlainNumber(line.Amount).value_or(0);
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
    // "0" passes without a call to isDoctorOnFile; another code has to be known to it.
    if (doctor != "0" && !isDoctorOnFile(doctor))
        return Refusal("Please enter patient's requesting doctor");
    for (const AssessmentLine& line : assessment.Lines) {
        // An amount below zero passes here, as only CheckTotal weighs it against the other lines.
        if (!line.Department.isEmpty() && SavedAmount(line) == 0)
            return Refusal("Please enter the quantity for the exam " + line.Particular + ".");
    }
    return std::nullopt;
}

std::optional<AmountRefusal> CheckTotal(const Assessment& assessment)
{
    const auto& lines = assessment.Lines;
    const double total = std::accumulate(lines.begin(), lines.end(), 0.0, [](double sum, const AssessmentLine& line) {
        return sum + SavedAmount(line);
    });
    // Rounded first, since doubles leave crumbs: 0.30, -0.10 and -0.20 add up to slightly less
    // than zero and must still pass.
    if (base::Round(total) >= 0)
        return std::nullopt;
    // A total below zero needs at least one line below zero, so the search can't come back empty.
    // With 500 and -700 the total is -200 and Row is 1, counted from zero.
    const auto below = std::ranges::find_if(lines, [](const AssessmentLine& line) { return SavedAmount(line) < 0; });
    return AmountRefusal{Refusal(QString("The total of this assessment is %1, and it cannot be less than zero. Please "
                                         "correct the amount of %2.")
                                     .arg(base::FormatAmount(total), below->Particular)),
                         static_cast<int>(below - lines.begin())};
}

} // namespace assessment
