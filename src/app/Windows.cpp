#include "app/Windows.h"

#include "charging/frmCharge.h"
#include "charging/frmChargeSlipVerification.h"
#include "core/Session.h"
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

void Windows::OpenCharge(const core::Patient& patient)
{
    charging::frmCharge(&m_main, m_session, patient).exec();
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
