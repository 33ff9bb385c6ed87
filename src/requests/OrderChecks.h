// Whether billing lets the nurse order an exam now: the account's state, then the department's clearance, the order
// in which the request tab asks them. Billing's answers come in as plain values; what to say comes out.
#pragma once

#include "base/Notice.h"
#include "hospital/clsPatientSearch.h"

#include <optional>

namespace requests {

struct CashBasis
{
    bool IsOnCashBasis = false;
    QString Department;
};

// Billing's answers for the chart's admission or visit, read afresh before each order. A question that the step
// does not ask holds nothing.
struct BillingAnswers
{
    bool IsInPatient = false;
    bool HasBillingDate = false;               // the accounts' word that the bill is closed
    std::optional<hospital::Visit> Visit = {}; // billing's row of the admission or visit, as it is now
    // An admission's clearance for a short list's department, false without billing's row; asked from the lists only.
    std::optional<bool> ListClearance = {};
    std::optional<bool> ImagingClearance = {};    // MRI or the women's centre: nothing when billing has no row
    std::optional<CashBasis> OtherCashBasis = {}; // any other department: nothing when billing does not answer
};

struct OrderRefusal
{
    std::optional<base::Notice> Notice = {}; // nothing: the order stops without a word
    bool UnticksEntry = false;               // the entry that was ticked for the order goes back unticked
};

// The department is "LB", "XR", "US", another department's code, or empty when only the account is in question.
std::optional<OrderRefusal> CheckOrder(const BillingAnswers& billing, const QString& department);

// The column of billing's clearance of an admission for a short list's department ("Okeylab"...), or empty.
QString ListClearanceColumn(const QString& department);

// How billing clears the department: by a flag of the admission or visit, by its MRI or women's centre clearance,
// or else by the department's cash basis.
bool IsClearedByFlag(const QString& department);
bool IsImagingDepartment(const QString& department);

} // namespace requests
