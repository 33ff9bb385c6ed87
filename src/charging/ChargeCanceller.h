// Cancels posted lines of one admission, each by its negative on the same slip.
#pragma once

#include "charging/PostedCharges.h"
#include "charging/Posting.h"
#include "charging/SlipProfile.h"
#include "core/Session.h"
#include "core/Validation.h"

#include <variant>

namespace charging {

// The refusals of a cancellation that the list of charges entered and the list of receivable charges share.
base::Notice AlreadyZero();
// Cancelled under it, the item would be credited once by the cancellation and again when the return is processed.
base::Notice ReturnPending(const QString& item, const hospital::StandingItem& standing);

// What stands of a posted line: of its item on the slip, read on the stock card for a drug or a supply and else in the
// charge record, and which of those units are the line's own and of which package, as the line's own row holds them.
// Nothing stands of a line that the records do not hold.
struct StandingLine
{
    hospital::StandingItem Item;
    hospital::Units Kind = hospital::Units::ChargedAlone;
    QString Package = {}; // whose units they are; empty for units charged alone

    hospital::StandingUnits Own() const { return Item.Standing(Kind); }
};
StandingLine StandingOfLine(db::Connection& db, const core::Patient& patient, const PostedCharge& charge, bool isStock);

// Why nothing of the line can go back now: a return of its item still waits, or nothing of its own units stands.
std::optional<base::Notice> CheckStanding(const QString& item, const StandingLine& line);

// Names the units of the line's item that the unit's cancelling procedure, called next in the same transaction, takes
// back: those of the line's own kind, under the line's package. Its reversal is written as that kind, and undoes a
// posting of that kind.
void NameReversal(db::Connection& db, const core::Patient& patient, const PostedCharge& charge,
                  const StandingLine& line);

// What a cancellation covers: one line, refused when nothing of it stands; or the lines of a package, of which those
// with nothing standing are left out, refused only when nothing of the package stands.
enum class Cancelling { Line, Package };

class ChargeCanceller
{
public:
    // The doctor is recorded with the reversed items of a package.
    ChargeCanceller(const core::Session& session, core::Patient patient, Doctor doctor,
                    const SlipProfile& profile = ChargeProfile);

    // Why the lines can't be cancelled, if they can't.
    std::optional<base::Notice> Check(const std::vector<PostedCharge>& charges,
                                      Cancelling cancelling = Cancelling::Line) const;

    // All or nothing. It checks again, since another workstation may have come first, and then returns the refusal.
    [[nodiscard]] std::optional<base::Notice> Cancel(const std::vector<PostedCharge>& charges,
                                                     const core::Validation& user,
                                                     Cancelling cancelling = Cancelling::Line);

private:
    struct Standing
    {
        PostedCharge Charge;
        std::optional<QString> Location; // where a stock line's item is kept
        StandingLine Line;
    };
    // The lines that go back, with what stands of each; or why none does.
    std::variant<std::vector<Standing>, base::Notice> Plan(const std::vector<PostedCharge>& charges,
                                                           Cancelling cancelling) const;
    // Why the line stops the cancellation, in the order in which it is asked; a line with nothing standing stops only
    // a cancellation of that line alone.
    struct LineCheck
    {
        std::optional<base::Notice> Refusal;
        bool IsEmpty = false;
    };
    LineCheck CheckLine(const PostedCharge& charge, const StandingLine& line, bool isStock) const;
    bool IsPaidFee(const PostedCharge& charge) const;
    void ReverseOnStockCard(const Posting& posting, const PostedCharge& charge, const QString& location,
                            const StandingLine& line, const hospital::Reversal& reversal);
    void ReverseInChargeRecord(const Posting& posting, const PostedCharge& charge, const QString& reason,
                               const StandingLine& line, const hospital::Reversal& reversal);

    const core::Session& m_session;
    const SlipProfile& m_profile;
    db::Connection& m_db;
    core::Patient m_patient;
    Doctor m_doctor;
};

} // namespace charging
