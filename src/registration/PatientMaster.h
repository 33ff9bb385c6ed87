// The hospital's patient master: searching it, and what the gates before a registration ask about a person.
#pragma once

#include "db/Connection.h"
#include "registration/Registration.h"

namespace registration {

// The first columns of a search's rows; the birth date, the age and the address follow.
enum MasterColumn { LastNameColumn, FirstNameColumn, MiddleNameColumn, HospNumColumn };

struct NameAndAddress
{
    QString Name;
    QString Address;
};

class PatientMaster
{
public:
    explicit PatientMaster(db::Connection& db) : m_db(db) {}

    // The birth date is as much of "yyyy.mm.dd" as is known.
    db::Rows Search(const PersonName& name, const QString& sex, const QString& birthDate) const;
    db::Rows LoadMasterFile(const QString& hospNum) const;
    db::Rows LoadCosultation(const QString& hospNum) const;
    NameAndAddress GetNameAndAddress(const QString& hospNum) const;

    bool IsPatientDeceased(const QString& hospNum) const;
    // Any admission or visit that is neither revoked nor discharged.
    bool HasOpenVisit(const QString& hospNum) const;
    bool CheckCardNumber(const QString& hospNum) const;
    // Earlier visits left a balance, so that somebody must answer for registering the person again.
    bool HasUnpaidBill(const QString& hospNum) const;
    void RecordAdmitWithBalance(const QString& hospNum, const QString& userId);

    // Today's open visit or else the open admission; without either, a new visit after the latest one.
    Request FindCurrentVisit(const QString& hospNum) const;

private:
    bool Exists(const QString& tableAndCondition, const QString& hospNum) const;

    db::Connection& m_db;
};

} // namespace registration
