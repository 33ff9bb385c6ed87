// Reads what a new slip starts from: the patient's doctor and room, and the departments that the unit can charge.
#pragma once

#include "charging/ChargeSlip.h"
#include "db/Connection.h"

namespace charging {

class HeadingStore
{
public:
    explicit HeadingStore(db::Connection& db) : m_db(db) {}

    Doctor DefaultDoctor(const core::Patient& patient) const;
    // An in-patient's room as it is now; for anyone else, the one that the patient came with.
    QString LoadPatientRoom(const core::Patient& patient) const;
    bool CheckSeniorCitizen(const QString& hospNum) const;
    // A code, then its description.
    db::Rows LoadChargingCodes() const;

private:
    db::Connection& m_db;
};

} // namespace charging
