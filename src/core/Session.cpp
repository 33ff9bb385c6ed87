/*
 * Holds what the windows share during a sign-in: the user, the hospital's settings, the current
 * patient and the patient in the box. Changes to the box are stored first and signalled
 * afterwards, so listeners read the new state.
 */
#include "core/Session.h"

namespace core {

Session::Session(db::Connection& db, Installation installation, const hospital::Employee& user)
    : m_db(db), m_installation(std::move(installation)), m_user(user), m_firstEmployeeCode(user.EmployeeCode),
      m_hospital(GetHospitalInfo(db)), m_kidney(LoadKidneySettings(db))
{}

std::optional<hospital::Employee> Session::AskSignIn(QWidget* parent) const
{
    return hospital::clsCurrentUser(m_db, IsSample()).ShowMain(parent);
}

std::optional<Rights> Session::ReadRightsRow() const
{
    return RightsStore(m_db).LoadUserSetting(m_user.EmployeeCode);
}

void Session::ApplyUserRights()
{
    emit RightsRead(ReadRights());
}

void Session::SelectPatient(const Patient& patient)
{
    m_boxPatient = m_currentPatient = patient;
    emit BoxChanged();
}

// The list's number is set first because SelectPatient emits BoxChanged.
void Session::SelectListedPatient(const Patient& patient)
{
    m_selectedListIdNum = patient.IdNum;
    SelectPatient(patient);
}

// Empties the box alone; the current patient stays selected.
void Session::ClearBox()
{
    m_boxPatient = {};
    emit BoxChanged();
}

// Both numbers must match, so the same patient boxed under another admission stays there.
void Session::EndRegistration(const Patient& patient)
{
    if (m_boxPatient.HospNum == patient.HospNum && m_boxPatient.IdNum == patient.IdNum)
        ClearBox();
    emit RegistrationEnded();
}

void Session::SetReceivableEntryOpen(bool isOpen)
{
    m_isReceivableEntryOpen = isOpen;
    emit ReceivableEntryChanged(isOpen);
}

// Leaves the current patient alone and retains the box's own billing date.
void Session::PutInBoxForReceivable(const Patient& patient)
{
    Patient boxed = patient;
    boxed.BillingDate = m_boxPatient.BillingDate;
    m_boxPatient = boxed;
    emit BoxChanged();
}

} // namespace core
