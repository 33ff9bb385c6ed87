#include "hospital/frmSignIn.h"

#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmSignIn.h"

namespace hospital {
namespace {

class frmSignIn : public ui::Dialog
{
public:
    frmSignIn(QWidget* parent, const clsCurrentUser& service) : Dialog(parent), m_service(service)
    {
        m_ui.setupUi(this);
        m_ui.imgLogo->setPixmap(ui::Icon("program").pixmap(48));
        m_ui.fraSample->setVisible(service.IsSample());
        ui::OnEnterGoTo(m_ui.txtUserID, m_ui.txtAccessCode);
        ui::OnClick(m_ui.cmdOK, [this] { Check(); });
        ui::OnClick(m_ui.cmdCancel, [this] { reject(); });
    }

    std::optional<Employee> SignedIn() const { return m_employee; }

private:
    void Check()
    {
        m_employee = m_service.Check(m_ui.txtUserID->text(), m_ui.txtAccessCode->text());
        if (m_employee)
            return accept();
        ui::Show(this, base::Exclamation("The user code or the password is wrong, or is not one of this department."));
        m_ui.txtAccessCode->clear();
        m_ui.txtAccessCode->setFocus();
    }

    Ui::frmSignIn m_ui;
    const clsCurrentUser& m_service;
    std::optional<Employee> m_employee;
};

} // namespace

std::optional<Employee> SignIn(QWidget* parent, const clsCurrentUser& service)
{
    frmSignIn dialog(parent, service);
    dialog.exec();
    return dialog.SignedIn();
}

} // namespace hospital
