// The editor of the machine list. No menu opens it.
#pragma once

#include "treatment_sheets/MachineStore.h"
#include "ui/Dialog.h"

namespace treatment_sheets {

namespace Ui {
class frmBuildMachine;
}

class frmBuildMachine : public ui::Dialog
{
public:
    frmBuildMachine(QWidget* parent, db::Connection& db);
    ~frmBuildMachine() override;

private:
    void LoadData();
    void ShowCurrentMachine();
    void Add();
    void Edit();
    void Cancel();
    void Save();

    std::unique_ptr<Ui::frmBuildMachine> m_ui;
    MachineStore m_store;
};

} // namespace treatment_sheets
