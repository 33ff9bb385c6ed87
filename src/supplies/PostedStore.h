// What was posted to an admission, and the print rows of a returned item's credit-memo slip.
#pragma once

#include "core/Session.h"
#include "hospital/clsDrug.h"
#include "supplies/RequestProfile.h"

namespace supplies {

// The totals of the posted list, by the kind of each row.
struct PostedTotals
{
    double Posted = 0;
    double Adjusted = 0;
    double Returned = 0; // every other kind

    double Net() const { return Posted - Adjusted - Returned; }
};

// Positions in the posted list.
namespace posted_column {
enum : int {
    Reference,
    TransDate,
    IssuedBy,
    ItemName,
    Kind,
    Quantity,
    Amount,
    Encoder,
    ItemCode,
    ChargeSlip,
    Dosage,
    Sequence,
    ToolTip
};
}

PostedTotals ComputePostedTotals(const db::Rows& rows);

struct CreditMemoSlip
{
    QString DispenserName;
    QString Encoder;
    QString Remarks;
};

class PostedStore
{
public:
    PostedStore(core::Session& session, RequestKind kind) : m_session(session), m_drugs(session.Db()), m_kind(kind) {}

    db::Rows ListPosted(const QString& idNum) const;
    // Rebuilds the user's print rows of the credit memo, in one transaction. Nothing when the memo has no
    // processed row to print.
    std::optional<CreditMemoSlip> RebuildCreditMemo(const QString& idNum, const QString& creditMemo);

private:
    core::Session& m_session;
    hospital::clsDrug m_drugs;
    RequestKind m_kind;
};

} // namespace supplies
