// Posts a slip: each complete line to the unit's record or the stock card, and to the department that performs it.
#pragma once

#include "charging/Posting.h"
#include "charging/StockStore.h"
#include "core/Session.h"

namespace charging {

class ChargePoster
{
public:
    explicit ChargePoster(const core::Session& session) : m_session(session), m_db(session.Db()), m_stock(m_db) {}

    // All or nothing. Returns the slip's number; nothing, with no number drawn, when no line is complete.
    std::optional<QString> Post(const ChargeSlip& slip, const QString& userId);

private:
    void PostStockLine(const Posting& posting, const ChargeLine& line, const QString& location);
    void PostServiceLine(const Posting& posting, const ChargeLine& line, const QString& secondDoctorCode);
    void RequestLaboratory(const Posting& posting, const ChargeLine& line);
    void RequestRadiology(const Posting& posting, const ChargeLine& line);
    void RequestPulmonary(const Posting& posting, const ChargeLine& line);
    void SavePrintRow(const ChargeLine& line);

    const core::Session& m_session;
    db::Connection& m_db;
    StockStore m_stock;
};

} // namespace charging
