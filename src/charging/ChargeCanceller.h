// Cancels posted lines of one admission, each by its negative on the same slip.
#pragma once

#include "charging/PostedCharges.h"
#include "charging/Posting.h"
#include "charging/SlipProfile.h"
#include "core/Session.h"
#include "core/Validation.h"

namespace charging {

// The refusals of a cancellation that the list of charges entered and the list of receivable charges share.
base::Notice AlreadyZero();
// Cancelled under it, the item would be credited once by the cancellation and again when the return is processed.
base::Notice ReturnPending(const QString& item, const hospital::StandingItem& standing);

// What stands of the units of a posted line, as its cancellation takes them back: on the stock card for a drug or a
// supply, else in the charge record.
hospital::StandingItem StandingOfLine(db::Connection& db, const core::Patient& patient, const PostedCharge& charge,
                                      bool isStock);

class ChargeCanceller
{
public:
    // The doctor is recorded with the reversed items of a package.
    ChargeCanceller(const core::Session& session, core::Patient patient, Doctor doctor,
                    const SlipProfile& profile = ChargeProfile);

    // Why the lines can't be cancelled, if they can't.
    std::optional<base::Notice> Check(const std::vector<PostedCharge>& charges) const;

    // All or nothing. It checks again, since another workstation may have come first, and then returns the refusal.
    [[nodiscard]] std::optional<base::Notice> Cancel(const std::vector<PostedCharge>& charges,
                                                     const core::Validation& user);

private:
    std::optional<base::Notice> CheckLine(const PostedCharge& charge, const hospital::StandingItem& standing,
                                          bool isStock) const;
    bool IsPaidFee(const PostedCharge& charge) const;
    void ReverseOnStockCard(const Posting& posting, const PostedCharge& charge, const QString& location,
                            const hospital::Reversal& reversal);
    void ReverseInChargeRecord(const Posting& posting, const PostedCharge& charge, const QString& reason,
                               const hospital::Reversal& reversal);

    const core::Session& m_session;
    const SlipProfile& m_profile;
    db::Connection& m_db;
    core::Patient m_patient;
    Doctor m_doctor;
};

} // namespace charging
