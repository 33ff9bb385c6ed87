// Reads what the registration window starts from.
#pragma once

#include "db/Connection.h"
#include "registration/Registration.h"

namespace registration {

class RegistrationLoader
{
public:
    explicit RegistrationLoader(db::Connection& db) : m_db(db) {}

    Registration Load(const Request& request) const;

    // The active types whose description begins with the text: the columns CODE, DESCRIPTION and Member.
    db::Rows LoadMedicareType(const QString& search) const;

private:
    void LoadPickedPerson(Registration& registration) const;
    void LoadRegistrationInfoByCard(Registration& registration) const;
    void LoadRegistrationInfo(Registration& registration, const core::Patient& patient) const;
    void LoadRegistrationDetails(Entries& entries, const core::Patient& patient) const;
    void LoadClinicalNotes(Entries& entries, const QString& idNum) const;
    void LoadContacts(Entries& entries, const QString& hospNum) const;
    QString GetHemoNumberByIdNum(const QString& idNum) const;

    db::Connection& m_db;
};

} // namespace registration
