#include "supplies/frmPharmacyRequest.h"

#include "core/Session.h"
#include "supplies/RequestAccount.h"
#include "supplies/RequestStore.h"
#include "supplies/frmRequestEntry.h"
#include "supplies/frmReturn.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmPharmacyRequest.h"

namespace supplies {

frmPharmacyRequest::frmPharmacyRequest(QWidget* parent, core::Session& session, RequestKind kind,
                                       const core::ChartPatient& patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmPharmacyRequest>()), m_session(session), m_kind(kind),
      m_patient(patient)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    const bool isPharmacy = kind == RequestKind::Pharmacy;
    m_ui->lblPharmacy->setText(isPharmacy ? "Pharmacy Menu" : "Supplies Menu");
    if (!isPharmacy)
        m_ui->cmdRequest_1->setText("Post Returned Supplies");

    ui::Guard(this, [&] { m_rights = session.ReadRights(); });
    m_ui->cmdRequest_0->setEnabled(m_rights.Has(isPharmacy ? core::Right::PharmacyRequest : core::Right::CsrRequest));
    m_ui->cmdRequest_1->setEnabled(m_rights.Has(core::Right::ReturnMedicineSupplies));

    ui::OnClick(m_ui->cmdRequest_0, [this] { RequestEntry(); });
    ui::OnClick(m_ui->cmdRequest_1, [this] { ReturnItems(); });
    ui::OnClick(m_ui->cmdRequest_2, [this] { reject(); });
}

frmPharmacyRequest::~frmPharmacyRequest() = default;

void frmPharmacyRequest::RequestEntry()
{
    const bool isPharmacy = m_kind == RequestKind::Pharmacy;
    if (!m_rights.Has(isPharmacy ? core::Right::PharmacyRequest : core::Right::CsrRequest))
        return ui::Show(this, base::Information(isPharmacy ? "Sorry, you don't have access right to Request Medicines.."
                                                           : "Sorry, you don't have access right to Request Supplies..",
                                                "Notification"));
    if (const auto refusal = CheckRequestAccount(RequestStore(m_session).ReadBilling(m_patient, m_kind)))
        return ui::Show(this, *refusal);
    frmRequestEntry(this, m_session, m_kind, m_patient).exec();
}

void frmPharmacyRequest::ReturnItems()
{
    if (!m_rights.Has(core::Right::ReturnMedicineSupplies))
        return ui::Show(this,
                        base::Information("Sorry, you don't have access right for Post Charges.", "Notification"));
    frmReturn(this, m_session, m_kind, m_patient).exec();
}

} // namespace supplies
