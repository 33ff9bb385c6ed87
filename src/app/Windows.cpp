#include "app/Windows.h"

#include "charging/frmChargeSlipVerification.h"
#include "core/Session.h"
#include "registration/frmMasterSearch.h"
#include "ui/Guard.h"
#include "ui/Messages.h"

namespace app {

Windows::Windows(core::Session& session) : m_session(session), m_main(session, *this) {}

void Windows::LoadPatientList() {}

void Windows::ShowPatientList()
{
    SayNotAvailable();
}

void Windows::OpenPatientSearch()
{
    SayNotAvailable();
}

void Windows::OpenPreviousPatients()
{
    SayNotAvailable();
}

void Windows::OpenDischargeNotices()
{
    SayNotAvailable();
}

void Windows::RegistrationSaved() {}

void Windows::OpenMasterSearch()
{
    if (const auto request = registration::SearchPatientMaster(&m_main, m_session))
        RunRegistration(*request);
}

void Windows::OpenRegistration(const core::Patient& patient)
{
    const bool isOpen = m_registration && m_registration->isVisible();
    if (!isOpen || m_registration->OpenedFor().IdNum != patient.IdNum) {
        if (isOpen)
            m_registration->close();
        m_registration =
            new registration::frmRegistration(&m_main, m_session, {registration::Mode::CurrentVisit, patient});
        m_registration->setAttribute(Qt::WA_DeleteOnClose);
        ui::Connect(m_registration.data(), &QDialog::accepted, &m_main, [this] { RegistrationSaved(); });
        m_registration->show();
    }
    m_registration->raise();
    m_registration->activateWindow();
}

void Windows::EditRegistration(const core::Patient& patient, bool isEditable)
{
    RunRegistration({.How = registration::Mode::Edit, .Patient = patient, .IsEditable = isEditable});
}

void Windows::RunRegistration(const registration::Request& request)
{
    if (registration::frmRegistration(&m_main, m_session, request).exec() == QDialog::Accepted)
        RegistrationSaved();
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
