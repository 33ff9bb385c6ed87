// "Receivable Entry List", a page of the main window's work area: the discharged patients to whom late charges are
// posted through Post Charge while the page is open.
#pragma once

#include "db/Rows.h"

#include <QWidget>

#include <memory>

namespace core {
class Session;
class frmMain;
} // namespace core

namespace receivables {

namespace Ui {
class frmReceivableEntry;
}

// Lists everyone at once. Only Close ends it, and gives the main window back to the user's rights.
class frmReceivableEntry : public QWidget
{
public:
    frmReceivableEntry(core::Session& session, core::frmMain& main);
    ~frmReceivableEntry() override;

private:
    void SearchByLastName();
    void SearchByIdNum();
    void Pick(const db::Row* row);
    void Close();

    std::unique_ptr<Ui::frmReceivableEntry> m_ui;
    core::Session& m_session;
    core::frmMain& m_main;
};

} // namespace receivables
