/*
 * Shows the discharge notice of one admission and lets a user clear it. The constructor loads the
 * notice by admission number, fills the boxes and decides once, from the clear date, whether the
 * window can save or is only for reading. Saving goes through user validation to the store, and
 * then closes the window as accepted.
 */
#include "patients/frmClearPatient.h"

#include "core/frmUserValidation.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmClearPatient.h"

namespace patients {

frmClearPatient::frmClearPatient(QWidget* parent, const core::Session& session, QString idNum)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmClearPatient>()), m_session(session), m_store(session),
      m_idNum(std::move(idNum))
{
    m_ui->setupUi(this);
    const auto notice = m_store.LoadNoticePatient(m_idNum).First();
    if (notice)
        ShowNotice(*notice);

    // A number without a notice is treated like a cleared one: nothing can be saved, and the boxes
    // that ShowNotice would fill stay as they are.
    const bool awaitsClearance = notice && notice->IsNull("ClearDate");
    m_ui->cmdSave->setEnabled(awaitsClearance);
    m_ui->txtClearRemarks->setReadOnly(!awaitsClearance);
    if (awaitsClearance)
        m_ui->txtClearRemarks->setFocus();
    else
        m_ui->cmdIgnore->setFocus();

    ui::OnClick(m_ui->cmdSave, [this] { Save(); });
    ui::OnClick(m_ui->cmdIgnore, [this] { reject(); });
}

frmClearPatient::~frmClearPatient() = default;

void frmClearPatient::ShowNotice(const db::Row& notice)
{
    const std::pair<QLineEdit*, const char*> fields[] = {{m_ui->txtSname, "LastName"},
                                                         {m_ui->txtFname, "FirstName"},
                                                         {m_ui->txtMname, "MiddleName"},
                                                         {m_ui->txtHospNo, "HospNum"},
                                                         {m_ui->txtAdmNo, "IdNum"},
                                                         {m_ui->txtAdmDate, "AdmDate"},
                                                         {m_ui->txtRoomNo, "RoomID"},
                                                         {m_ui->txtDoctor, "Doctor"},
                                                         {m_ui->txtNoticeDate, "NoticeDate"},
                                                         {m_ui->txtOrderDate, "OrderedDate"},
                                                         {m_ui->txtDischargeNurse, "DischargeNurse"}};
    for (const auto& [box, column] : fields)
        ui::ShowText(box, notice.Text(column));

    m_ui->txtRemarks->setPlainText(notice.Text("Remarks"));

    const hospital::Employee& user = m_session.User();
    // For an open notice this only previews the session's user. Save records the ID of the user
    // that ValidateUser returns, not this text.
    m_ui->txtClearedBy->setText(notice.Text("UserId", "(" + user.EmployeeCode + ") " + user.EmployeeName));
    m_ui->txtClearDate->setText(notice.Text("ClearDate", "For clearing"));
    // With a clear date there is nothing left to ignore, so the same button merely closes the
    // window.
    if (!notice.IsNull("ClearDate")) {
        m_ui->txtClearRemarks->setPlainText(notice.Text("ClearRemarks"));
        m_ui->cmdIgnore->setText("&Close");
    }
}

void frmClearPatient::Save()
{
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;
    // The clearance is stored before anything is announced. If the store throws, neither the
    // message nor accept() is reached, and the window stays open with the remarks.
    m_store.ClearForDischarge(m_idNum, user->UserID, m_ui->txtClearRemarks->toPlainText());
    ui::Show(this, base::Information("Patient has been cleared for discharge."));
    accept();
}

} // namespace patients
