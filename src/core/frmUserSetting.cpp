/*
 * Loads an employee's rights into check boxes and writes them back. Search() picks the employee
 * and Show() fills the form; Save() collects the boxes, stores them and empties the form through
 * Show() again.
 */
#include "core/frmUserSetting.h"

#include "core/Session.h"
#include "core/frmUserSearching.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmUserSetting.h"

namespace core {

frmUserSetting::frmUserSetting(QWidget* parent, Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmUserSetting>()), m_session(session), m_store(session.Db())
{
    m_ui->setupUi(this);
    // Showing, saving and chkAll all loop over this list, so a new right needs just a row here and
    // its box. A right without a row is not shown, and Save() does not set it.
    m_boxes = {{Right::Register, m_ui->chkRegister},
               {Right::CashAssessment, m_ui->chkCashAssessment},
               {Right::NurseActivity, m_ui->chkNurseActivity},
               {Right::PostCharge, m_ui->chkPostCharge},
               {Right::CsrRequest, m_ui->chkCsr},
               {Right::PharmacyRequest, m_ui->chkPh},
               {Right::Maintenance, m_ui->chkMaintenance},
               {Right::Reports, m_ui->chkReports},
               {Right::ReceivableEntry, m_ui->chkReceivable},
               {Right::RevokeRegister, m_ui->chkRevokeRegister},
               {Right::PatientLedger, m_ui->chkPatientLedger},
               {Right::CancelCharges, m_ui->chkCancelCharges},
               {Right::EditRegister, m_ui->chkEditREgister},
               {Right::ReturnMedicineSupplies, m_ui->chkReturnMedSup}};

    ui::OnEnter(m_ui->txtSeach, [this] { Search(); });
    ui::OnClick(m_ui->chkAll, [this] {
        for (const auto& [right, box] : m_boxes)
            box->setChecked(m_ui->chkAll->isChecked());
    });
    ui::OnClick(m_ui->cmdSave, [this] { Save(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    Show({}, {});
}

frmUserSetting::~frmUserSetting() = default;

void frmUserSetting::Search()
{
    // An employee with no stored setting starts from default Rights.
    if (const auto employee = PickEmployee(this, m_store, m_ui->txtSeach->text().trimmed()))
        Show(*employee, m_store.LoadUserSetting(employee->EmployeeCode).value_or(Rights()));
}

void frmUserSetting::Show(const hospital::Employee& employee, const Rights& rights)
{
    m_employeeCode = employee.EmployeeCode;
    m_ui->txtSeach->setText(employee.EmployeeCode);
    m_ui->txtEmpName->setText(employee.EmployeeName);
    for (const auto& [right, box] : m_boxes)
        box->setChecked(rights.Has(right));
    // setChecked() emits toggled but not clicked, so this does not disturb the boxes just filled.
    m_ui->chkAll->setChecked(false);

    m_ui->txtSeach->setFocus();
    // Without an employee there is nobody to save for, as when the window opens and after each
    // save.
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->vkFrame1, m_ui->chkAll, m_ui->cmdSave})
        control->setEnabled(!m_employeeCode.isEmpty());
}

void frmUserSetting::Save()
{
    Rights rights;
    for (const auto& [right, box] : m_boxes)
        rights.Set(right, box->isChecked());
    m_store.SaveUserSetting(m_employeeCode, rights);

    ui::Show(this, base::Information("User Settings Successfully Saved! ", "Message"));
    Show({}, {});
    // The employee just edited may be the one signed in.
    m_session.ApplyUserRights();
}

} // namespace core
