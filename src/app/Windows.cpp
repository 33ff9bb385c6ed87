/*
 * Opens the program's windows on request and decides how long each one lives. The patient list and
 * the patient search are children shown in turn inside the main window, while most other windows
 * are dialogs on the stack, whose `exec` holds the caller until they close. The registration for a
 * current visit and the non-modal report range stay open beside the main window and are tracked by
 * guarded pointers. A saved registration, modal or not, ends in `RegistrationSaved`, which brings
 * the list back and searches it again. `LoadPatientList` has to run before anything that returns
 * to the list.
 */
#include "app/Windows.h"

#include "assessment/frmAssessStatus.h"
#include "assessment/frmAssessmentEntry.h"
#include "charging/frmCharge.h"
#include "charging/frmChargeSlipVerification.h"
#include "chart/frmFinal.h"
#include "core/Session.h"
#include "patients/Assistant.h"
#include "patients/frmDischargeNotice.h"
#include "patients/frmHemoPatients.h"
#include "patients/frmPreviousPatient.h"
#include "patients/frmSearchPatient.h"
#include "receivables/frmPostReceivable.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "reports/frmLedger.h"
#include "reports/frmReportRange.h"
#include "requests/RequestLogPage.h"
#include "requests/SendRequestsPage.h"
#include "results/frmResults.h"
#include "supplies/frmPharmacyRequest.h"
#include "supplies/frmRequestEntry.h"
#include "treatment_sheets/frmHemoResultEntry.h"
#include "ui/Guard.h"

namespace app {

// `m_main` is handed this object while it is still being built: the window pointers declared after
// `m_main` are not yet set, so nothing may be opened through the navigator from that constructor.
Windows::Windows(core::Session& session) : m_session(session), m_main(session, *this) {}

void Windows::LoadPatientList()
{
    // `ShowPatientList` and `RegistrationSaved` use this pointer without a null check.
    m_patientList = new patients::frmHemoPatients(m_session, *this, m_main.ChildArea());
    m_main.ShowChild(m_patientList);
}

void Windows::ShowPatientList()
{
    ClosePatientSearch();
    m_patientList->RefreshPatientList();
}

// The searching window is made when it is first wanted: the start shows only the list.
void Windows::OpenPatientSearch()
{
    if (!m_patientSearch)
        m_patientSearch = new patients::frmSearchPatient(m_session, *this, m_main.ChildArea());
    // A search window just made counts as hidden too, so the first opening also starts afresh. One
    // already on view keeps what the user has entered.
    if (m_patientSearch->isHidden())
        m_patientSearch->StartAfresh();
    m_main.ShowChild(m_patientSearch);
}

// It is only put behind the list, never deleted: a registration that it opened may be what closes it.
void Windows::ClosePatientSearch()
{
    // Taken before the list comes forward, because it must tell the state on entry. The rights are
    // applied again only if the search was really showing.
    const bool wasOpen = m_patientSearch && !m_patientSearch->isHidden();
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
    // Made once and kept, so the click handler is connected only once; a click runs this same
    // command again.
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
    // If closing the search throws, the list is not searched again, but the caller still carries
    // on.
    ui::Guard(&m_main, [this] {
        ClosePatientSearch();
        m_patientList->Search();
    });
}

void Windows::OpenMasterSearch()
{
    if (const auto request = registration::SearchPatientMaster(&m_main, m_session))
        RunRegistration(*request);
}

void Windows::OpenRegistration(const core::Patient& patient)
{
    // A closed dialog is deleted only later, by the event loop, so the pointer can be non-null for
    // a window already gone from view; hence the visibility test. With patient 12 open, asking for
    // 12 only raises the window, while asking for 15 closes it and makes another.
    const bool isOpen = m_registration && m_registration->isVisible();
    if (!isOpen || m_registration->OpenedFor().IdNum != patient.IdNum) {
        if (isOpen)
            m_registration->close();
        m_registration =
            new registration::frmRegistration(&m_main, m_session, {registration::Mode::CurrentVisit, patient});
        m_registration->setAttribute(Qt::WA_DeleteOnClose);
        // `show` returns at once, so the outcome arrives by signal; `RunRegistration` reads it
        // from `exec` instead.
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

void Windows::OpenCharge(const core::Patient& patient)
{
    charging::frmCharge(&m_main, m_session, patient).exec();
}

void Windows::OpenChargeSlipSequence()
{
    charging::frmChargeSlipVerification(&m_main, m_session).exec();
}

void Windows::OpenResults(core::ResultMode mode)
{
    treatment_sheets::OpenResults(&m_main, m_session, mode);
}

void Windows::OpenChart(const core::Patient& patient)
{
    chart::frmFinal(&m_main, m_session, *this, patient).exec();
}

void Windows::OpenAssessment(const core::Patient& patient)
{
    assessment::frmAssessmentEntry(&m_main, m_session, patient).exec();
}

void Windows::OpenAssessmentStatus()
{
    assessment::frmAssessStatus(&m_main, m_session).exec();
}

core::ChartPage* Windows::MakeChartPage(core::ChartPageKind kind, QWidget* parent, const core::ChartPatient& patient)
{
    switch (kind) {
    case core::ChartPageKind::Results:
        return new results::frmResults(parent, m_session, patient);
    case core::ChartPageKind::SendRequests:
        return new requests::SendRequestsPage(parent, m_session, *this, patient);
    case core::ChartPageKind::RequestLog:
        return new requests::RequestLogPage(parent, m_session, patient);
    }
    // Reached only by a value outside the three kinds.
    return nullptr;
}

void Windows::OpenReceivables()
{
    receivables::frmPostReceivable(&m_main, m_session).exec();
}

namespace {

supplies::RequestKind KindOf(core::SupplySource source)
{
    // Any source other than the pharmacy counts as central supply.
    return source == core::SupplySource::Pharmacy ? supplies::RequestKind::Pharmacy
                                                  : supplies::RequestKind::CentralSupply;
}

} // namespace

void Windows::OpenRequestEntry(core::SupplySource source, QWidget* parent, const core::ChartPatient& patient)
{
    // The parent is the caller's widget, not the main window, so the dialog stands over the window
    // that asked for it.
    supplies::frmRequestEntry(parent, m_session, KindOf(source), patient).exec();
}

void Windows::OpenRequestMenu(core::SupplySource source, QWidget* parent, const core::ChartPatient& patient)
{
    supplies::frmPharmacyRequest(parent, m_session, KindOf(source), patient).exec();
}

void Windows::OpenLedger(const core::Patient& patient)
{
    reports::frmLedger(&m_main, m_session, *this, patient).exec();
}

// There is one range dialog. A report that wants it modal gets it afresh; another that does not takes over the one
// that is open, with its dates.
void Windows::OpenReportRange(const core::ReportChoice& choice)
{
    // The modal dialog lives on the stack and is never stored in `m_reportRange`, so a later
    // non-modal choice cannot take it over.
    if (choice.IsModal) {
        if (m_reportRange)
            m_reportRange->close();
        reports::frmReportRange(&m_main, m_session, choice).exec();
        return;
    }
    // Visibility is tested as well, since a range just closed may still await its deletion.
    if (m_reportRange && m_reportRange->isVisible()) {
        m_reportRange->SetChoice(choice);
    } else {
        m_reportRange = new reports::frmReportRange(&m_main, m_session, choice);
        m_reportRange->setAttribute(Qt::WA_DeleteOnClose);
        m_reportRange->show();
    }
    m_reportRange->raise();
    m_reportRange->activateWindow();
}

} // namespace app
