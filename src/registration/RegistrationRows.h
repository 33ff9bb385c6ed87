// The statements that write one registration: its person, its admission or visit, and its own row.
#pragma once

#include "db/Connection.h"
#include "registration/Registration.h"

namespace registration {

class RegistrationRows
{
public:
    // The numbers are all drawn. The entries have passed their checks, and must outlive this.
    RegistrationRows(db::Connection& db, Numbers numbers, core::PatientType type, const Entries& entries,
                     QString userId);

    void InsertPerson();
    void UpdatePerson();

    void InsertVisit();
    void InsertVisitHistory();
    void UpdateVisitAccount();
    void FlagVisit();
    void UpdateVisitHistory(bool withFindings);
    void UpdateVisitDoctor();

    void CopyToHistory();
    // Inserts or updates the registration. The flag is "Y", or empty while its visit is still being made.
    void SaveHemoMaster(const QString& registeredFlag);
    void UpdateRegistrationDoctor();
    void UpdateClinicalNotes();

private:
    void InsertPersonDetails();
    bool IsInPatient() const { return m_type == core::PatientType::In; }
    QDateTime Admitted() const;
    QString Account() const;
    db::Arguments PersonValues() const;
    db::Arguments PersonDetailValues() const;

    db::Connection& m_db;
    Numbers m_number;
    core::PatientType m_type;
    const Entries& m_entries;
    QString m_userId;
};

} // namespace registration
