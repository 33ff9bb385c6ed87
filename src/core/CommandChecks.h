// What the main window's three work buttons test before they open a window. Each gives its refusal, or nothing.
#pragma once

#include "base/Notice.h"
#include "core/Accounts.h"

namespace core {

class Session;

base::Notice NoRight();

class CommandChecks
{
public:
    // For the patient in the box.
    explicit CommandChecks(const Session& session);

    std::optional<base::Notice> CashAssessment(bool hasRight) const;
    std::optional<base::Notice> NurseActivity(bool hasRight) const;
    std::optional<base::Notice> PostCharge(bool hasRight) const;

    // The patient as the window gets them: any but an in-patient is an out-patient.
    const Patient& WorkPatient() const { return m_patient; }
    // With the room class that prices the charges.
    Patient ChargePatient() const;

private:
    std::optional<base::Notice> RefusePersonalAccount() const;

    Accounts m_accounts;
    Patient m_patient;
    bool m_testsAccount;
    bool m_takesLateCharges; // receivable entry is open: a closed bill is no refusal
};

} // namespace core
