#include "requests/OrderChecks.h"

#include "core/AccountNotices.h"
#include "requests/Exam.h"

namespace requests {
namespace {

// The departments that billing clears by a flag of the admission or visit, and the charges that a refusal names.
struct Clearance
{
    const char* Department;
    const char* ListColumn; // the flag's column for an admission, for a short list's department
    bool hospital::Clearances::*Flag;
    const char* Charges;
};

constexpr Clearance Clearances[] = {
    {Laboratory, "Okeylab", &hospital::Clearances::Okeylab, "Laboratory Charges"},
    {Xray, "Okeyxray", &hospital::Clearances::Okeyxray, "Xray Charges"},
    {Ultrasound, "Okeyultra", &hospital::Clearances::Okeyultra, "Ultrasound Charges"},
    {"PT", "", &hospital::Clearances::OkeyPT, "PT Charges"},
    {"CT", "", &hospital::Clearances::OkeyCT, "CT-Scan Charges"},
    {"PA", "", &hospital::Clearances::OkeyRTS, "Pulmonary Charges"},
    {"AU", "", &hospital::Clearances::OkeyAU, ""},
    {"NU", "", &hospital::Clearances::OkeyNU, "Nuclear Medicine Charges"},
    {"HS", "", &hospital::Clearances::OkeyHS, "Heart Station Charges"},
};

const Clearance* ClearanceOf(const QString& department)
{
    for (const Clearance& clearance : Clearances) {
        if (department == clearance.Department)
            return &clearance;
    }
    return nullptr;
}

// Credit's refusals break their lines with a carriage return alone.
base::Notice CreditCashBasis(const QString& charges)
{
    return base::Exclamation("The patient's account has been placed under cash basis \rfor ( " + charges +
                                 " ) by the Credit & Collection Officer. \r"
                                 "Please refer to Credit & Collection Department for further instructions.",
                             "Notification");
}

OrderRefusal Unticking(const base::Notice& notice)
{
    return {notice, true};
}

} // namespace

std::optional<OrderRefusal> CheckOrder(const BillingAnswers& billing, const QString& department)
{
    if (billing.HasBillingDate)
        return OrderRefusal{core::ClosedAccountForOrders()};
    // Without billing's row an admission is not cleared.
    if (billing.ListClearance && !*billing.ListClearance)
        return OrderRefusal{core::CashBasisNotice("by the Billing Officer. ")};
    // Billing's row of the admission or visit says so too; the processing sheet asks that row alone.
    if (billing.Visit && billing.Visit->BillingDate.isValid())
        return OrderRefusal{core::ClosedAccountForOrders()};
    if (department.isEmpty())
        return std::nullopt;

    if (const Clearance* clearance = ClearanceOf(department)) {
        // A visit without billing's row is cleared for everything, an admission for nothing.
        if (billing.Visit ? billing.Visit->Okey.*clearance->Flag : !billing.IsInPatient)
            return std::nullopt;
        if (department == "AU")
            return Unticking(base::Exclamation("The patient's account has been placed under cash basis "
                                               "for ( Audiometry Charges ) by the Credit & Collection Officer. "
                                               "Please refer to Credit & Collection Department for further "
                                               "instructions.",
                                               "Message"));
        return Unticking(core::CashBasisNotice(QString("for ( %1 ) by the Billing Officer. ").arg(clearance->Charges)));
    }
    if (IsImagingDepartment(department)) {
        if (!billing.ImagingClearance)
            return OrderRefusal{};
        if (!*billing.ImagingClearance)
            return Unticking(CreditCashBasis(department == "WC" ? "Center For Women Charges" : "MRI Charges"));
        return std::nullopt;
    }
    if (!billing.OtherCashBasis)
        return OrderRefusal{};
    if (billing.OtherCashBasis->IsOnCashBasis)
        return Unticking(CreditCashBasis(billing.OtherCashBasis->Department));
    return std::nullopt;
}

QString ListClearanceColumn(const QString& department)
{
    const Clearance* clearance = ClearanceOf(department);
    return clearance ? clearance->ListColumn : "";
}

bool IsClearedByFlag(const QString& department)
{
    return ClearanceOf(department) != nullptr;
}

bool IsImagingDepartment(const QString& department)
{
    return department == "MR" || department == "MI" || department == "WC";
}

} // namespace requests
