/*
 * Copies the patient in the box and two settings at construction, after which each check runs its
 * tests in a fixed order and gives the first refusal. The patient and settings stay as they were
 * when the object was built, while account questions go to the database at each check.
 */
#include "core/CommandChecks.h"

#include "core/AccountNotices.h"
#include "core/Session.h"

namespace core {
namespace {

base::Notice NoPatient()
{
    return {"Select a patient."};
}

} // namespace

base::Notice NoRight()
{
    return base::Information("You don't have enough rights to perform this operation.", "Information");
}

// m_testsAccount is worked out from m_patient, so m_patient must stay declared before it in the
// class. It is false for in-patients, whose accounts are therefore not tested by any check.
CommandChecks::CommandChecks(const Session& session)
    : m_accounts(session.Db()), m_patient(session.BoxPatient()),
      m_testsAccount(session.Kidney().AllowPostChargePersonalAccount && !m_patient.IsInPatient()),
      m_takesLateCharges(session.IsReceivableEntryOpen())
{
    if (!m_patient.IsInPatient())
        m_patient.Type = PatientType::Out;
}

std::optional<base::Notice> CommandChecks::CashAssessment(bool hasRight) const
{
    // The patient is tested before the right here, the other way round from the other two checks:
    // a user with neither is told to select a patient.
    if (!m_patient.IsSelected())
        return NoPatient();
    if (!hasRight)
        return NoRight();
    // This check refuses a company account, while the other two refuse a personal one.
    if (m_testsAccount && m_accounts.HasCompanyAccount(m_patient.IdNum))
        return base::Information("This patient is with HMO/Company account. Please update account if necessary.",
                                 "Information");
    return std::nullopt;
}

std::optional<base::Notice> CommandChecks::NurseActivity(bool hasRight) const
{
    if (!hasRight)
        return NoRight();
    if (!m_patient.IsSelected())
        return NoPatient();
    return RefusePersonalAccount();
}

std::optional<base::Notice> CommandChecks::PostCharge(bool hasRight) const
{
    if (!hasRight)
        return NoRight();
    if (!m_patient.IsSelected())
        return NoPatient();
    // The billing date is the one copied with the patient; the database is not asked again.
    if (!m_takesLateCharges && !m_patient.BillingDate.isEmpty())
        return ClosedAccountForCharges();
    return RefusePersonalAccount();
}

Patient CommandChecks::ChargePatient() const
{
    // Works on a copy, so WorkPatient still gives the room and class that came with the box. An
    // in-patient's class is read anew at each call.
    Patient patient = m_patient;
    if (patient.IsInPatient()) {
        patient.RoomClassID = m_accounts.GetRoomClassID(patient.IdNum);
    } else {
        patient.RoomID = OutPatientRoom;
        patient.RoomClassID = OutPatientRoomClass;
    }
    return patient;
}

std::optional<base::Notice> CommandChecks::RefusePersonalAccount() const
{
    if (m_testsAccount && m_accounts.IsPersonalAccount(m_patient.IdNum, m_patient.Type))
        return base::Information("This patient is under personal account. Please update account if necessary.",
                                 "Information");
    return std::nullopt;
}

} // namespace core
