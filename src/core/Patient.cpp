/*
 * Converts between patient types and their letters, and tells admission numbers from visit numbers
 * by their form.
 */
#include "core/Patient.h"

#include "base/Numbers.h"

namespace core {

QString LetterOf(PatientType type)
{
    switch (type) {
    case PatientType::In:
        return "I";
    case PatientType::Out:
        return "O";
    case PatientType::Cash:
        return "C";
    default:
        return {};
    }
}

// Searches through LetterOf, so the letters are defined once. "I " gives In; a blank or a small
// "i" gives Unknown.
PatientType TypeOfLetter(const QString& letter)
{
    for (const PatientType type : {PatientType::In, PatientType::Out, PatientType::Cash}) {
        if (LetterOf(type) == letter.trimmed())
            return type;
    }
    return PatientType::Unknown;
}

bool IsInPatientNumber(const QString& idNum)
{
    return base::IsDigits(idNum);
}

bool IsVisitNumber(const QString& idNum)
{
    return idNum.trimmed().endsWith('B');
}

} // namespace core
