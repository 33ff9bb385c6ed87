// Turns the department code typed on an entry line into a known department, with a pick list if need be.
#pragma once

#include "db/Rows.h"

class QWidget;

namespace core {
class Session;
}

namespace charging {

struct RevenueCode
{
    QString RevenueID = {};
    QString Revenue = {};
    QString WithItems = {}; // "Y" when the department has a list of items
    bool SearchInventory = false;
    QString LocationID = {};

    bool operator==(const RevenueCode&) const = default;
};

class clsRevenueCode
{
public:
    explicit clsRevenueCode(const core::Session& session) : m_session(session) {}

    // Nothing when no department matches, which it says, or when the user picks none.
    std::optional<RevenueCode> ValidateRevenue(QWidget* parent, const QString& code) const;

private:
    const core::Session& m_session;
};

} // namespace charging
