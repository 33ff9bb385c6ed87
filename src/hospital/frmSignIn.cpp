#include "hospital/frmSignIn.h"

#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmSignIn.h"

#include <QLayout>

namespace hospital {
namespace {

class frmSignIn : public ui::Dialog
{
public:
    explicit frmSignIn(QWidget* parent) : Dialog(parent)
    {
        m_ui.setupUi(this);
        m_ui.imgLogo->setPixmap(ui::Icon("program").pixmap(48));
        ui::OnEnterGoTo(m_ui.txtUserID, m_ui.txtAccessCode);
        ui::OnClick(m_ui.cmdOK, [this] { Check(); });
        ui::OnClick(m_ui.cmdCancel, [this] { reject(); });
    }

    // All that showing needs but the service: done while the service is still being had. The labels take their plain
    // text first, as showing would make them, so that they are not measured twice.
    void Prepare()
    {
        ui::ShowLabelsAsPlainText(this);
        ensurePolished();
        layout()->activate();
        winId(); // makes its window on the screen, not yet shown
    }

    void Serve(const clsCurrentUser& service)
    {
        m_service.emplace(service);
        m_ui.fraSample->setVisible(service.IsSample());
    }

    std::optional<Employee> SignedIn() const { return m_employee; }

private:
    void Check()
    {
        m_employee = m_service->Check(m_ui.txtUserID->text(), m_ui.txtAccessCode->text());
        if (m_employee)
            return accept();
        ui::Show(this, base::Exclamation("The user code or the password is wrong, or is not one of this department."));
        m_ui.txtAccessCode->clear();
        m_ui.txtAccessCode->setFocus();
    }

    Ui::frmSignIn m_ui;
    std::optional<clsCurrentUser> m_service;
    std::optional<Employee> m_employee;
};

} // namespace

std::optional<Employee> SignIn(QWidget* parent, const clsCurrentUser& service)
{
    return SignIn(parent, [&service] { return std::optional(service); });
}

std::optional<Employee> SignIn(QWidget* parent, const std::function<std::optional<clsCurrentUser>()>& awaitService)
{
    frmSignIn dialog(parent);
    dialog.Prepare();
    const std::optional<clsCurrentUser> service = awaitService();
    if (!service)
        return std::nullopt;
    dialog.Serve(*service);
    dialog.exec();
    return dialog.SignedIn();
}

} // namespace hospital
