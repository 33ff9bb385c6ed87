// Draws the three numbers that a registration may need.
#pragma once

#include "db/Connection.h"

namespace registration {

// For use inside the save's transaction, which gives the numbers back when it fails.
class PatientNumbers
{
public:
    explicit PatientNumbers(db::Connection& db) : m_db(db) {}

    // One more than the largest, revoked ones included. Other workstations wait until the transaction ends.
    QString GetNextHemoNumber();
    // Both answer nothing when no number can be had.
    std::optional<QString> GetNewHospitalNumber();
    std::optional<QString> GetNextOPDNumber();

private:
    db::Connection& m_db;
};

} // namespace registration
