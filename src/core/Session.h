// What lasts for the run: the connection, who is signed in, the settings read at start-up, and the selected patient.
// The program builds one and hands it down by reference.
#pragma once

#include "core/Patient.h"
#include "core/Rights.h"
#include "core/Settings.h"
#include "hospital/clsCurrentUser.h"

#include <QObject>

namespace core {

struct Installation
{
    QString ProgramFolder;
    bool IsSample = false; // running on the embedded database
};

class Session : public QObject
{
    Q_OBJECT

public:
    Session(db::Connection& db, Installation installation, const hospital::Employee& user);

    db::Connection& Db() const { return m_db; }
    const QString& ProgramFolder() const { return m_installation.ProgramFolder; }
    bool IsSample() const { return m_installation.IsSample; }
    const HospitalRecord& Hospital() const { return m_hospital; }
    const KidneySettings& Kidney() const { return m_kidney; }

    // The server's clock, read now.
    QDateTime Now() const { return GetServerDate(m_db); }

    // Whoever signed in last: an unlock changes it.
    const hospital::Employee& User() const { return m_user; }
    // Whoever signed in at start-up, and so owns the run's log-in row.
    const QString& CurrentEmployeeCode() const { return m_firstEmployeeCode; }
    // Shows the sign-in dialog and tells who signed in, without changing the user.
    std::optional<hospital::Employee> AskSignIn(QWidget* parent) const;
    void SetUser(const hospital::Employee& user) { m_user = user; }

    // The user's rights row as it stands now, read afresh at each use; nothing when the user has none.
    std::optional<Rights> ReadRightsRow() const;
    // The same, with no rights for a user without a row.
    Rights ReadRights() const { return ReadRightsRow().value_or(Rights()); }
    // Has the main window enable its buttons and menus by the user's rights again.
    void ApplyUserRights();

    // The patient in the main window's box, whom its commands act on.
    const Patient& BoxPatient() const { return m_boxPatient; }
    // The same, until a window such as the previous patients makes another one current.
    const Patient& CurrentPatient() const { return m_currentPatient; }
    // The admission last clicked in the registered list.
    const QString& SelectedListIdNum() const { return m_selectedListIdNum; }

    // Both make it the box's patient and the current one.
    void SelectPatient(const Patient& patient);
    void SelectListedPatient(const Patient& patient);
    void SetCurrentPatient(const Patient& patient) { m_currentPatient = patient; }
    void ClearBox();
    // A discharge has ended the patient's registration: the box lets the patient go, and the lists reload.
    void EndRegistration(const Patient& patient);

    // While the list of patients for receivable entry is open, Post Charge posts late charges: the patient picked there
    // goes into the box alone, without becoming the current patient, and the box keeps its billing date.
    bool IsReceivableEntryOpen() const { return m_isReceivableEntryOpen; }
    void SetReceivableEntryOpen(bool isOpen);
    void PutInBoxForReceivable(const Patient& patient);

signals:
    void BoxChanged();
    void RegistrationEnded();
    void RightsRead(const core::Rights& rights);
    void ReceivableEntryChanged(bool isOpen);

private:
    db::Connection& m_db;
    Installation m_installation;
    hospital::Employee m_user;
    QString m_firstEmployeeCode;
    HospitalRecord m_hospital;
    KidneySettings m_kidney;
    Patient m_boxPatient;
    Patient m_currentPatient;
    QString m_selectedListIdNum;
    bool m_isReceivableEntryOpen = false;
};

} // namespace core
