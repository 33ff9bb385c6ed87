#include "core/frmStandBy.h"

#include "core/Session.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui_frmStandBy.h"

namespace core {
namespace {

class frmStandBy : public ui::Dialog
{
public:
    frmStandBy(QWidget* parent, Session& session) : Dialog(parent)
    {
        m_ui.setupUi(this);
        m_ui.imgLock->setPixmap(ui::Icon("lock").pixmap(72));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        ui::OnClick(m_ui.vkCmdOK, [this, &session] {
            const auto user = session.AskSignIn(this);
            if (user)
                session.SetUser(*user);
            done(user ? Accepted : Rejected);
        });
    }

    // Neither Esc nor closing the window unlocks.
    void reject() override {}

private:
    Ui::frmStandBy m_ui;
};

} // namespace

bool StandBy(QWidget* parent, Session& session)
{
    return frmStandBy(parent, session).exec() == QDialog::Accepted;
}

} // namespace core
