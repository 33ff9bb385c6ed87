#include "app/Windows.h"

#include "charging/frmChargeSlipVerification.h"
#include "core/Session.h"
#include "patients/Assistant.h"
#include "patients/frmDischargeNotice.h"
#include "patients/frmHemoPatients.h"
#include "patients/frmPreviousPatient.h"
#include "patients/frmSearchPatient.h"
#include "ui/Guard.h"
#include "ui/Messages.h"

namespace app {

Windows::Windows(core::Session& session) : m_session(session), m_main(session, *this) {}

void Windows::LoadPatientList()
{
    m_patientSearch = new patients::frmSearchPatient(m_session, *this);
    m_main.ShowChild(m_patientSearch);
    m_patientList = new patients::frmHemoPatients(m_session, *this);
    m_main.ShowChild(m_patientList);
}

void Windows::ShowPatientList()
{
    ClosePatientSearch();
    m_patientList->RefreshPatientList();
}

void Windows::OpenPatientSearch()
{
    if (m_patientSearch->isHidden())
        m_patientSearch->StartAfresh();
    m_main.ShowChild(m_patientSearch);
}

// It is only put behind the list, never deleted: a registration that it opened may be what closes it.
void Windows::ClosePatientSearch()
{
    const bool wasOpen = !m_patientSearch->isHidden();
    m_main.ShowChild(m_patientList);
    if (wasOpen)
        m_session.ApplyUserRights();
}

void Windows::OpenPreviousPatients()
{
    patients::frmPreviousPatient(&m_main, m_session).exec();
}

void Windows::OpenDischargeNotices()
{
    if (!m_assistant) {
        m_assistant = new patients::Assistant(&m_main, m_session.ProgramFolder());
        ui::OnClick(m_assistant, [this] { OpenDischargeNotices(); });
    }
    patients::RunDischargeNoticeCommand(&m_main, m_session, *m_assistant);
}

// Throws nothing: the registration is saved, and its window must go on to close.
void Windows::RegistrationSaved()
{
    m_session.ClearBox();
    ui::Guard(&m_main, [this] {
        ClosePatientSearch();
        m_patientList->Search();
    });
}

void Windows::OpenMasterSearch()
{
    SayNotAvailable();
}

void Windows::OpenRegistration(const core::Patient&)
{
    SayNotAvailable();
}

void Windows::EditRegistration(const core::Patient&, bool)
{
    SayNotAvailable();
}

void Windows::OpenCharge(const core::Patient&)
{
    SayNotAvailable();
}

void Windows::OpenChargeSlipSequence()
{
    charging::frmChargeSlipVerification(&m_main, m_session).exec();
}

void Windows::OpenResults(core::ResultMode)
{
    SayNotAvailable();
}

void Windows::SayNotAvailable()
{
    ui::Show(&m_main, base::Information("This window is not available yet."));
}

} // namespace app
