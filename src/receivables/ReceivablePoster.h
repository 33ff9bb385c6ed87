// Posts the lines of "Receivable Entry" under one new slip number, all or nothing: stock lines to the stock card, the
// others to the unit's charge record and the cashier's, and then tells billing.
#pragma once

#include "assessment/AssessmentLine.h"
#include "base/Notice.h"
#include "charging/StockStore.h"
#include "core/Session.h"

namespace receivables {

struct ReceivableSlip
{
    core::Patient Patient; // with the room of the visit or confinement
    std::vector<assessment::AssessmentLine> Lines;
    QString PackageCode = {}; // of the package in the grid; it goes with every line
};

struct SlipRefusal
{
    base::Notice Notice;
    std::optional<int> Row = {}; // the line to correct, from its department
    bool RefusesAmount = false;  // the line's amount, as it stands, is the cell to correct
};

// The checks of a save, in their order. Lines without a department are not posted, but a slip of none is refused.
std::optional<SlipRefusal> CheckReceivableSlip(const std::vector<assessment::AssessmentLine>& lines);

enum class SlipPrint { None, PrintRows };

struct PostedSlip
{
    std::optional<SlipRefusal> Refusal; // nothing was posted
    QString Number = {};
};

class ReceivablePoster
{
public:
    explicit ReceivablePoster(const core::Session& session) : m_session(session), m_db(session.Db()), m_stock(m_db) {}

    // The slip must have passed its checks; the discount is looked for inside the transaction. Each record carries
    // the signed-in employee.
    PostedSlip Save(const ReceivableSlip& slip, SlipPrint print);

private:
    const core::Session& m_session;
    db::Connection& m_db;
    charging::StockStore m_stock;
};

} // namespace receivables
