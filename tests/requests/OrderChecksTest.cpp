/*
 * Checks CheckOrder, which turns what billing knows of a patient, together with a department code,
 * into a refusal or none, by running a table of cases through one loop. No database or window is
 * needed: each case fills in its BillingAnswers by hand, and what it leaves out keeps its default.
 * A refusal may carry a notice or be silent, and it says separately whether the ticked entry is to
 * be unticked.
 */
#include "requests/OrderChecks.h"

#include <gtest/gtest.h>

namespace requests {
namespace {

// Builds a visit that has billing's row, with its three clearance flags set alike, so that the
// department code of the case decides which of them matters. Without a second argument the billing
// date is null and the account counts as open.
hospital::Visit OnFile(bool isCleared, QDateTime billed = {})
{
    hospital::Visit visit{.IDNumber = "20003", .HospitalNumber = "100006", .BillingDate = billed};
    visit.Okey.IsOnFile = true;
    visit.Okey.Okeyxray = visit.Okey.OkeyAU = visit.Okey.OkeyHS = isCleared;
    return visit;
}

TEST(OrderChecks, BillingsAnswersRefuseInTheirOrderAndSayWhetherTheEntryIsUnticked)
{
    const QString closed = "The patient's account has already been closed . ";
    const QString billingOfficer = "by the Billing Officer. ";
    const QString credit = "by the Credit & Collection Officer. ";
    const struct
    {
        const char* Case;
        BillingAnswers Billing;
        QString Department;
        QString Says; // the start or a piece of the notice; empty: no refusal
        // A closed account and the admission's list flag refuse without unticking; a notice about
        // one department's charges unticks as well.
        bool Unticks = false;
        bool IsSilent = false;
    } cases[] = {
        {"closed by the accounts", {.HasBillingDate = true, .Visit = OnFile(true)}, "XR", closed},
        {"the admission's list flag",
         {.IsInPatient = true, .Visit = OnFile(true), .ListClearance = false},
         "XR",
         "cash basis " + billingOfficer},
        {"billing's row alone, billed", {.Visit = OnFile(true, QDateTime(QDate(2026, 12, 28), {}))}, "", closed},
        {"the account alone", {.IsInPatient = true}, "", ""},
        {"cleared", {.IsInPatient = true, .Visit = OnFile(true)}, "XR", ""},
        {"a list's flag",
         {.IsInPatient = true, .Visit = OnFile(false)},
         "XR",
         "for ( Xray Charges ) " + billingOfficer,
         true},
        {"an admission without billing's row",
         {.IsInPatient = true},
         "HS",
         "for ( Heart Station Charges ) " + billingOfficer,
         true},
        {"a visit without billing's row", {}, "HS", ""},
        {"audiometry",
         {.IsInPatient = true, .Visit = OnFile(false)},
         "AU",
         "for ( Audiometry Charges ) " + credit,
         true},
        {"no imaging row", {.IsInPatient = true}, "WC", "", false, true},
        {"women's centre",
         {.IsInPatient = true, .ImagingClearance = false},
         "WC",
         "\rfor ( Center For Women Charges ) " + credit + "\r",
         true},
        {"MRI", {.IsInPatient = true, .ImagingClearance = true}, "MI", ""},
        {"no cash-basis answer", {.IsInPatient = true}, "DT", "", false, true},
        {"cash basis",
         {.IsInPatient = true, .OtherCashBasis = CashBasis{true, "DENTAL"}},
         "DT",
         "for ( DENTAL ) " + credit,
         true},
        {"not on cash basis", {.IsInPatient = true, .OtherCashBasis = CashBasis{false, "DENTAL"}}, "DT", ""},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.Case);
        const auto refusal = CheckOrder(check.Billing, check.Department);
        // An empty Says stands for two outcomes: "cleared" expects no refusal, while "no imaging
        // row" expects a refusal that has no notice.
        if (check.Says.isEmpty() && !check.IsSilent) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        // Ends the test when nothing was refused, because the lines below read through the
        // optional.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Notice.has_value(), !check.IsSilent);
        if (refusal->Notice) {
            EXPECT_TRUE(refusal->Notice->Text.contains(check.Says)) << refusal->Notice->Text.toStdString();
        }
        EXPECT_EQ(refusal->UnticksEntry, check.Unticks);
    }
}

} // namespace
} // namespace requests
