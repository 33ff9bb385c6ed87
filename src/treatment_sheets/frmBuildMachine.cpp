#include "treatment_sheets/frmBuildMachine.h"

#include "base/Text.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmBuildMachine.h"

namespace treatment_sheets {
namespace {

constexpr char NewCode[] = "New";

} // namespace

frmBuildMachine::frmBuildMachine(QWidget* parent, db::Connection& db)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmBuildMachine>()), m_store(db)
{
    m_ui->setupUi(this);
    IgnoreEscape();
    m_ui->MSHFlexGrid1->SetColumns({{"Code", "Code", 70}, {"Description", "Description"}, {"Status", "Status", 100}});
    ui::FilterKeys(m_ui->txtSearch, ui::AnyKeyButApostrophe);
    ui::OnEnter(m_ui->txtSearch, [this] { LoadData(); });
    ui::OnClick(m_ui->cmdSearch, [this] { LoadData(); });
    ui::Connect(m_ui->MSHFlexGrid1, &ui::ListGrid::CurrentRowChanged, this, [this] { ShowCurrentMachine(); });
    ui::Connect(m_ui->MSHFlexGrid1, &ui::ListGrid::clicked, this, [this] { ShowCurrentMachine(); });
    ui::OnClick(m_ui->cmdAdd, [this] { Add(); });
    ui::OnClick(m_ui->cmdSave, [this] { Save(); });
    ui::OnClick(m_ui->cmdEdit, [this] { Edit(); });
    ui::OnClick(m_ui->cmdCancel, [this] { Cancel(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    LoadData();
}

frmBuildMachine::~frmBuildMachine() = default;

void frmBuildMachine::LoadData()
{
    const db::Rows machines = m_store.List(m_ui->txtSearch->text());
    m_ui->MSHFlexGrid1->SetRows(machines);
    m_ui->MSHFlexGrid1->setEnabled(!machines.IsEmpty());
}

void frmBuildMachine::ShowCurrentMachine()
{
    const auto machine = m_ui->MSHFlexGrid1->CurrentRow();
    if (!machine)
        return;
    m_ui->txtCode->setText(machine->Text("Code"));
    m_ui->txtDescription->setText(machine->Text("Description"));
    m_ui->chkActive->setChecked(machine->Text("Status") == "ACTIVE");
    m_ui->cmdEdit->setEnabled(!m_ui->txtCode->text().isEmpty());
}

void frmBuildMachine::Add()
{
    m_ui->Frame2->setEnabled(true);
    m_ui->txtCode->setText(NewCode);
    m_ui->txtDescription->clear();
    m_ui->txtDescription->setFocus();
    m_ui->chkActive->setChecked(true);
    m_ui->cmdSave->setEnabled(true);
    m_ui->cmdCancel->setEnabled(true);
}

void frmBuildMachine::Edit()
{
    m_ui->Frame2->setEnabled(true);
    m_ui->txtDescription->setFocus();
    m_ui->cmdAdd->setEnabled(false);
    m_ui->cmdSave->setEnabled(true);
}

void frmBuildMachine::Cancel()
{
    m_ui->txtSearch->setFocus();
    m_ui->txtCode->clear();
    m_ui->txtDescription->clear();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->Frame2, m_ui->cmdSave, m_ui->cmdEdit, m_ui->cmdCancel})
        control->setEnabled(false);
}

void frmBuildMachine::Save()
{
    const QString description = m_ui->txtDescription->text();
    if (base::IsBlank(description))
        return ui::Show(this, base::Critical("Please enter Hemo Machine Description.", "Message"));

    const bool isNew = m_ui->txtCode->text() == NewCode;
    if (isNew)
        m_store.Add(description, m_ui->chkActive->isChecked());
    else
        m_store.Update(m_ui->txtCode->text(), description, m_ui->chkActive->isChecked());
    ui::Show(this, base::Information(isNew ? "Data successfully save..." : "Data successfully Update...", "Message"));

    Cancel();
    m_ui->chkActive->setChecked(false);
    m_ui->cmdAdd->setEnabled(true);
    LoadData();
}

} // namespace treatment_sheets
