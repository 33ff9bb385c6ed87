// Whether the patient's account takes a request of medicines or supplies, asked in the request menu's order: the
// closed bill first, then the account rule that the unit's setting chooses. Billing's answers come in as plain values;
// what to say comes out.
#pragma once

#include "base/Notice.h"

#include <optional>

namespace supplies {

// Read afresh at each Request Entry. A question that the rule does not ask holds nothing.
struct RequestBilling
{
    bool HasBillingDate = false;
    bool IsInPatient = false;
    // The unit charges a personal account only once it is updated: its out-patients are asked after their account,
    // and no clearance is asked of anyone.
    bool TestsPersonalAccount = false;
    std::optional<bool> IsPersonalAccount = {}; // an out-patient's, where the rule is tested
    std::optional<bool> IsCleared = {};         // billing's clearance of the department for an admission
};

std::optional<base::Notice> CheckRequestAccount(const RequestBilling& billing);

} // namespace supplies
