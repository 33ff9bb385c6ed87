// The chart's pharmacy or supplies menu: request medicines or supplies for the chart's patient, or return posted ones.
// Request entry opens only for a user with the right, on an account that takes requests.
#pragma once

#include "core/ChartPatient.h"
#include "core/Rights.h"
#include "supplies/RequestProfile.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace supplies {

namespace Ui {
class frmPharmacyRequest;
}

class frmPharmacyRequest : public ui::Dialog
{
public:
    frmPharmacyRequest(QWidget* parent, core::Session& session, RequestKind kind, const core::ChartPatient& patient);
    ~frmPharmacyRequest() override;

private:
    void RequestEntry();
    void ReturnItems();

    std::unique_ptr<Ui::frmPharmacyRequest> m_ui;
    core::Session& m_session;
    RequestKind m_kind;
    core::ChartPatient m_patient;
    core::Rights m_rights;
};

} // namespace supplies
