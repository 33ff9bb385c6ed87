// The checks of a registration's entries: those of single boxes, and those before a save.
#pragma once

#include "base/Notice.h"
#include "registration/Registration.h"

#include <functional>
#include <optional>

namespace registration {

struct Refusal
{
    base::Notice Why;
    QString Control = {}; // the box to go to; empty leaves the focus where it is
    bool UnlocksBoxes = true;
};

// The first fault. Whether the admission is registered already is asked only when its turn comes.
std::optional<Refusal> ValidateRegistrationEntries(const Entries& entries, const std::function<bool()>& isRegistered);

base::Notice AlreadyRegistered(const QString& title = "Message");

std::optional<base::Notice> CheckBirthDate(const QString& birthDate, QDate admissionDate, QDate today);
// What to ask about an age that is hard to believe.
std::optional<base::Notice> QuestionAboutAge(int age);
std::optional<base::Notice> CheckMobileNumber(const QString& number);

} // namespace registration
