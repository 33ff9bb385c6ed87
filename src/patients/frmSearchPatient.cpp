#include "patients/frmSearchPatient.h"

#include "core/Accounts.h"
#include "patients/Selection.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmSearchPatient.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace patients {
namespace {

using core::PatientType;

bool IsCharacterKey(const QKeyEvent& key)
{
    if (key.isAutoRepeat() || key.modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier))
        return false;
    const QList<int> unprinted{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace};
    return unprinted.contains(key.key()) || (!key.text().isEmpty() && key.text().front().isPrint());
}

} // namespace

frmSearchPatient::frmSearchPatient(core::Session& session, core::Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmSearchPatient>()), m_session(session), m_navigator(navigator),
      m_store(session.Db())
{
    m_ui->setupUi(this);
    QLineEdit* lastName = m_ui->fraSearch->LastNameBox();
    setFocusProxy(lastName);
    m_ui->lblEdit->setVisible(session.Kidney().AllowRegisterPatient);
    m_ui->fraSearch->UseOneAtATime();
    ui::OnFocus(lastName, [lastName] { lastName->clear(); });
    SetUpList();

    const auto search = [this] { SearchCurrentPatients(); };
    for (QRadioButton* option : {m_ui->optPatientType0, m_ui->optPatientType1, m_ui->optPatientType2})
        ui::OnClick(option, search);
    ui::OnClick(m_ui->vkCommand1, search);
    ui::OnEnter(m_ui->vkCommand1, search);
    ui::Connect(m_ui->fraSearch, &SearchBoxes::EnterPressed, this, [this] {
        SearchCurrentPatients();
        m_ui->ListView1->TakeFocus();
    });

    const auto registerNew = [this] { m_navigator.OpenMasterSearch(); };
    ui::OnClick(m_ui->lblEdit, registerNew);
    ui::OnEnter(m_ui->lblEdit, registerNew);
}

frmSearchPatient::~frmSearchPatient() = default;

void frmSearchPatient::SetUpList()
{
    ui::ListGrid* list = m_ui->ListView1;
    list->SetColumns({{"HOSPITAL #", "Hospital #", 105},
                      {"ADMISSION #", "Admission #", 115},
                      {"PATIENT NAME", "Patient Name"},
                      {"ADMISSION DATE", "Admission Date", 165},
                      {"BILLING DATE", "Billing Date", 165},
                      {"DISCHARGED DATE", "Discharged Date", 165}});
    list->SetSorting(ui::ListGrid::Sorting::ByText);
    list->SetEmptyText("No patient of this type matches the search.");
    m_ui->fraSearch->LeadTo(list);

    ui::Connect(list, &ui::ListGrid::CurrentRowChanged, this, [this](const db::Row& row) { Select(row); });
    ui::Connect(list, &ui::ListGrid::clicked, this,
                [this, list](const QModelIndex& cell) { Select(list->RowAt(cell.row())); });
    ui::OnEvent(list->viewport(), QEvent::MouseButtonRelease, [this, list](QEvent*) {
        if (list->RowCount() == 0)
            ui::Show(this, {"No Patient searched."});
        return false;
    });
    ui::Connect(list, &ui::ListGrid::Chosen, this, [this] { Register(); });
    ui::Connect(list, &ui::ListGrid::NothingChosen, this, [this] { Register(); });
    ui::OnEvent(list, QEvent::KeyPress, [this](QEvent* event) {
        if (!IsCharacterKey(*static_cast<QKeyEvent*>(event)))
            return false;
        Register();
        return true;
    });
}

void frmSearchPatient::StartAfresh()
{
    m_ui->fraSearch->Clear();
    m_ui->optPatientType0->setChecked(true);
    SearchCurrentPatients();
    m_ui->optPatientType1->setVisible(core::LoadHemoFlags(m_session.Db()).AllowToRegisterOPD);
}

PatientType frmSearchPatient::ChosenType() const
{
    if (m_ui->optPatientType0->isChecked())
        return PatientType::In;
    return m_ui->optPatientType1->isChecked() ? PatientType::Out : PatientType::Cash;
}

void frmSearchPatient::SearchCurrentPatients()
{
    m_ui->ListView1->Clear();
    m_listedType = ChosenType();
    m_ui->ListView1->SetRows(m_store.SearchCurrentPatients(m_listedType, m_ui->fraSearch->Typed()));
}

void frmSearchPatient::Select(const db::Row& row)
{
    SelectPatient(m_session, PatientOfRow(row, InOrOut(core::LetterOf(m_listedType))), From::SearchingWindow);
}

void frmSearchPatient::Register()
{
    const auto row = m_ui->ListView1->CurrentRow();
    if (!row)
        return ui::Show(this, {"No patient found."});
    Select(*row);

    const core::Patient patient = PatientOfRow(*row, m_listedType);
    if (core::Accounts(m_session.Db()).IsActiveHemoPatient(patient.HospNum, patient.IdNum)) {
        ui::Show(this, base::Information("This patient is already registered as Hemodialysis patient.", "Message"));
        return m_session.ClearBox();
    }
    m_navigator.OpenRegistration(patient);
}

} // namespace patients
