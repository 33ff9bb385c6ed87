// Posts a slip, checked again and logged as one save: each complete line to the unit's record or the stock card, and to
// the department that performs it.
#pragma once

#include "charging/Posting.h"
#include "charging/SlipProfile.h"
#include "charging/StockStore.h"
#include "core/Session.h"

namespace charging {

// What opening a slip adds to the user's log-in row, and what each save adds again.
inline constexpr char OpenRemark[] = "Open Charge Entry; ";

// What a save records beside the lines, in the same transaction.
struct SaveRecords
{
    QString Remark = {};     // for the user's log-in row, refused or not
    bool AuditsSlip = false; // one audit row for the whole slip
};

struct SaveOutcome
{
    std::optional<base::Notice> Refusal; // nothing was posted
    std::optional<QString> Slip;         // nothing when no line was complete
    std::optional<int> LineToMend = {};  // the line that the refusal is about, where it is about one
};

class ChargePoster
{
public:
    explicit ChargePoster(const core::Session& session, const SlipProfile& profile = ChargeProfile)
        : m_session(session), m_profile(profile), m_db(session.Db()), m_stock(m_db)
    {}

    // All or nothing. Returns the slip's number; nothing, with no number drawn, when no line is complete.
    std::optional<QString> Post(const ChargeSlip& slip, const QString& userId);

    // A save as the commands make it: the checks, the lines and the user's log rows in one transaction. The checks are
    // made inside it, since another workstation may close the bill, discharge or revoke at any moment.
    SaveOutcome Save(const ChargeSlip& slip, const QString& userId, const SaveRecords& records);

private:
    SaveOutcome CheckForPosting(const ChargeSlip& slip) const;
    void PostStockLine(const Posting& posting, const ChargeLine& line, const QString& location);
    void PostServiceLine(const Posting& posting, const ChargeLine& line, const QString& secondDoctorCode);
    void RequestLaboratory(const Posting& posting, const ChargeLine& line);
    void RequestRadiology(const Posting& posting, const ChargeLine& line);
    void RequestPulmonary(const Posting& posting, const ChargeLine& line);
    void SavePrintRow(const ChargeLine& line);

    const core::Session& m_session;
    const SlipProfile& m_profile;
    db::Connection& m_db;
    StockStore m_stock;
};

} // namespace charging
