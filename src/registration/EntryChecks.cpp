/*
 * Decides whether the entries of a registration can be accepted and words the notice when they
 * cannot. The whole-form check before a save stops at its first fault and returns a refusal that
 * also names the control to go to. The single-box checks return just a notice, and an empty result
 * means that the value passed. Nothing here shows a dialog or moves the focus; that is left to the
 * callers.
 */
#include "registration/EntryChecks.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace registration {
namespace {

// The highest age accepted without a question.
constexpr int OldestBelievableAge = 150;
constexpr int MobileNumberLength = 11;

const base::Notice InvalidDate{"Invalid date..."};
const base::Notice NoBirthDate{"Please enter the patient's Birthdate", "Notification"};

// A date mask can hold its slashes with nothing typed between them, so they are removed before the
// blank test. A half-filled date keeps its digits, does not count as empty and goes on to the date
// parser.
bool IsEmptyDate(const QString& text)
{
    return base::IsBlank(QString(text).remove('/'));
}

// Leaves UnlocksBoxes at its default of true; the refusals that need false are built by hand.
Refusal Required(const QString& text, const QString& control = {}, base::Icon icon = base::Icon::None)
{
    return {{text, "Notification", icon}, control};
}

} // namespace

std::optional<Refusal> ValidateRegistrationEntries(const Entries& entries, const std::function<bool()>& isRegistered)
{
    if (entries.Name.Last.isEmpty())
        return Required("Last name should not be empty.", "txtLastName", base::Icon::Critical);
    if (entries.Name.First.isEmpty())
        return Required("First name should not be empty.", "txtFirstName", base::Icon::Critical);
    if (entries.Sex.isEmpty())
        return Required("Gender is required.", "optMale", base::Icon::Information);
    if (IsEmptyDate(entries.BirthDate))
        return Refusal{NoBirthDate, "txtBirthDate"};
    // Tests only that the text is a date. The limits against the admission date and today are in
    // CheckBirthDate.
    if (!base::ParseDate(entries.BirthDate))
        return Refusal{InvalidDate, "txtBirthDate"};
    if (entries.Town.ID.isEmpty())
        return Required("Zip code is required.", "txtZipCode");
    if (entries.CivilStatus.isEmpty())
        return Required("CivilStatus is required.", "cboCivilStatus");
    if (entries.Nationality.ID.isEmpty())
        return Required("Nationality is required.", "txtNationalityID");
    if (entries.Religion.ID.isEmpty())
        return Required("Religion is required.", "txtReligionID");
    // The callback runs only after the checks above have passed, so an incomplete form gets its
    // own message first. The refusal names no control.
    if (isRegistered())
        return Refusal{.Why = AlreadyRegistered(), .UnlocksBoxes = false};
    if (entries.ChiefComplaint.isEmpty())
        return Required("Chief Complaint is required.", "txtChiefComplain");
    // Either the PHIC ID or the Medicare type is enough; a claimant is refused only when both are
    // empty.
    if (entries.IsClaimant && entries.PhicID.isEmpty() && entries.MedicareType.ID.isEmpty())
        return Required("Medicare Details are required.");
    // The expiration is optional: an empty mask passes, but a filled one must parse.
    if (!IsEmptyDate(entries.PwdExpiration) && !base::ParseDate(entries.PwdExpiration))
        return Refusal{InvalidDate, "txtPWDIDExpiration", false};
    if (!entries.AdmissionTime.isEmpty() && !base::ParseTime(entries.AdmissionTime))
        return Refusal{InvalidDate, "txtTimeManual", false};
    return std::nullopt;
}

base::Notice AlreadyRegistered(const QString& title)
{
    return base::Information("This patient is already registered as Hemodialysis patient.", title);
}

std::optional<base::Notice> CheckBirthDate(const QString& birthDate, QDate admissionDate, QDate today)
{
    if (IsEmptyDate(birthDate))
        return NoBirthDate;
    if (!base::IsValidDateEntry(birthDate, {}, base::FormatDate(admissionDate)))
        return InvalidDate;
    // A birth date equal to today passes, so a newborn can be registered.
    if (base::ParseDate(birthDate) > today)
        return base::Information("Birthdate must not be greater than the date today!", "Notification");
    return std::nullopt;
}

std::optional<base::Notice> QuestionAboutAge(int age)
{
    // An age of 150 passes silently; 151 brings up the question.
    if (age <= OldestBelievableAge)
        return std::nullopt;
    return base::Information(QString("The patient is more than '%1' years old. Is this true?").arg(age),
                             "Notification");
}

std::optional<base::Notice> CheckMobileNumber(const QString& number)
{
    // The length is a minimum: the 11 digits of 09191234567 pass and 10 digits fail. An empty
    // number fails too, so a caller for whom it is optional must test that first.
    if (number.trimmed().size() >= MobileNumberLength && base::IsDigits(number))
        return std::nullopt;
    return base::Information("Invalid mobile number. Format should look like this '09191234567'", "Message");
}

} // namespace registration
