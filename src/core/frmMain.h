// The main window: the buttons, the patient box and the menus, above the area that the patient lists fill.
#pragma once

#include "core/Navigator.h"

#include <QMainWindow>

namespace core {

namespace Ui {
class frmMain;
}
class Rights;
class Session;

class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(Session& session, Navigator& navigator);
    ~frmMain() override;

    // The child fills the window below the buttons, and gives the focus to its focus proxy.
    void ShowChild(QWidget* child);
    // Where a child window is best made: it then need not move there when it is first shown.
    QWidget* ChildArea() const;
    void PopUpDataEntries(QPoint onScreen);
    void CaptionPostCharge(const QString& caption);

signals:
    // The program is to end at once.
    void Ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* control, QEvent* event) override;

private:
    void ConnectButtons();
    void ConnectMenus();
    void ApplyUserRights(const Rights& rights);
    void FollowReceivableEntry(bool isOpen);
    void ShowBoxPatient();

    void Register();
    void AssessCash();
    void OpenChart();
    void PostCharge();
    void PrintDatasheet();
    void PrintStockOnHand();
    void OpenLedger();
    void OpenClaimForm();
    bool PassesSupervisorGate();

    std::unique_ptr<Ui::frmMain> m_ui;
    Session& m_session;
    Navigator& m_navigator;
};

} // namespace core
