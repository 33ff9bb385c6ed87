// Like clsRevenueCode, over a fixed table of the hospital's eight ancillary departments.
#pragma once

#include "charging/clsRevenueCode.h"

namespace charging {

class clsDepartmentCode
{
public:
    explicit clsDepartmentCode(const core::Session& session) : m_session(session) {}

    // Gives the code and the name only. Any text but one of the codes, in capitals, opens the list.
    std::optional<RevenueCode> ValidateDepartment(QWidget* parent, const QString& code) const;

private:
    const core::Session& m_session;
};

} // namespace charging
