// The statements behind the patient lists, and the patient that one of their rows stands for.
#pragma once

#include "core/Patient.h"
#include "db/Connection.h"

#include <QDate>

namespace patients {

// An empty text narrows nothing.
struct Criteria
{
    QString LastName = {};
    QString HospNum = {};
    QString IdNum = {};

    bool operator==(const Criteria&) const = default;
};

// All three lists give the columns that this reads.
core::Patient PatientOfRow(const db::Row& row, core::PatientType type);

// "I" is an in-patient, and any other letter an out-patient.
core::PatientType InOrOut(const QString& letter);

class PatientStore
{
public:
    explicit PatientStore(db::Connection& db) : m_db(db) {}

    db::Rows LoadHemoPatientList(const Criteria& criteria) const;
    // The hospital's patients, registered with the unit or not.
    db::Rows SearchCurrentPatients(core::PatientType type, const Criteria& criteria) const;
    // An invalid date means any day.
    db::Rows LoadPreviousPatientList(core::PatientType type, const Criteria& criteria, QDate registered) const;

    // "PWD Patient" or empty.
    QString StatusOf(const QString& hospNum) const;
    // An admission without a registration row counts as registered.
    bool IsHemoRegistered(const QString& idNum) const;
    bool HasHemoCharges(const core::Patient& patient) const;

private:
    db::Connection& m_db;
};

} // namespace patients
