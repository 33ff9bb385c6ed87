#include "core/frmStandBy.h"

#include "core/Session.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui_frmStandBy.h"

#include <QApplication>
#include <QScreen>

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

// Blanks the open windows for as long as the result is kept, so that a passer-by reads no patient's name.
std::vector<std::unique_ptr<QWidget>> CoverWindows()
{
    std::vector<std::unique_ptr<QWidget>> covers;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QWidget& cover = *covers.emplace_back(std::make_unique<QWidget>(window));
        cover.setAutoFillBackground(true);
        cover.resize(window->screen()->virtualSize().expandedTo(window->size())); // the window can still be enlarged
        cover.show();
    }
    return covers;
}

} // namespace

bool StandBy(QWidget* parent, Session& session)
{
    const auto covers = CoverWindows();
    return frmStandBy(parent, session).exec() == QDialog::Accepted;
}

} // namespace core
