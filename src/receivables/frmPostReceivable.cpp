#include "receivables/frmPostReceivable.h"

#include "charging/HeadingStore.h"
#include "core/UserLog.h"
#include "receivables/ReceivableStore.h"
#include "receivables/frmARPatients.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmPostReceivable.h"

#include <QKeyEvent>

namespace receivables {
namespace {

using charging::ReceivableProfile;

std::unique_ptr<Ui::frmPostReceivable> LayOut(QDialog* window)
{
    auto form = std::make_unique<Ui::frmPostReceivable>();
    form->setupUi(window);
    return form;
}

base::Notice NoPatient()
{
    return base::Information("Patient Name is Empty. Search for a patient to proceed.");
}

// Whatever else happens, the name box goes on naming the patient to whom a save would post.
class NameKeeper
{
public:
    NameKeeper(QLineEdit* box, const core::Patient& loaded) : m_box(box), m_loaded(loaded) {}
    ~NameKeeper()
    {
        if (m_loaded.IsSelected())
            m_box->setText(m_loaded.Name);
    }
    Q_DISABLE_COPY_MOVE(NameKeeper)

private:
    QLineEdit* m_box;
    const core::Patient& m_loaded;
};

} // namespace

frmPostReceivable::frmPostReceivable(QWidget* parent, core::Session& session)
    : Dialog(parent), m_ui(LayOut(this)), m_session(session),
      m_doctor(session.Db(), {m_ui->txtDoctorID, m_ui->txtDoctor, m_ui->cmdDoctor}, m_ui->pnlEntry),
      m_commands(session,
                 {*m_ui->pnlEntry, *m_ui->pnlCharges, [this] { return Heading(); }, [this] { StartNewSlip(); }},
                 ReceivableProfile)
{
    IgnoreEscape();
    m_ui->pnlEntry->SetUp(session, ReceivableProfile);
    m_ui->pnlCharges->SetUp(
        session, [this] { return Heading(); }, ReceivableProfile);
    connect(m_ui->pnlEntry, &charging::EntryPanel::Entered, m_ui->pnlCharges, &charging::ChargesPanel::HideOptions);
    connect(m_ui->pnlCharges, &charging::ChargesPanel::SlipTotalChanged, m_ui->pnlEntry,
            &charging::EntryPanel::ShowTotal);
    ui::OnKey(m_ui->pnlCharges, Qt::Key_Escape, [this] { m_ui->pnlEntry->setFocus(); });
    ConnectCommandBar();
    ConnectPatientBox();

    StartNewSlip();
    core::UserLog(session).Update_LogFile(charging::OpenRemark);
    m_ui->optType_0->setFocus();
}

frmPostReceivable::~frmPostReceivable() = default;

void frmPostReceivable::done(int result)
{
    ui::Guard(this, [this] { core::UserLog(m_session).Remark("Exit program;"); });
    Dialog::done(result);
}

void frmPostReceivable::ConnectCommandBar()
{
    ui::OnClick(m_ui->vkcmdHelpCode, [this] { m_ui->pnlEntry->ToggleDepartmentCodes(); });
    ui::OnClick(m_ui->vkbtnHemoPckge, [this] { m_ui->pnlEntry->PickPackage(ReceivableProfile.PackageMode); });
    ui::OnClick(m_ui->vkCommand1_5, [this] { Finish(&charging::SlipCommands::PrintSave); });
    ui::OnClick(m_ui->vkCommand1_0, [this] { Finish(&charging::SlipCommands::Save); });
    ui::OnClick(m_ui->vkCommand1_8, [this] {
        m_ui->pnlEntry->DeleteLine("Confirmation", "Notification");
        m_ui->pnlCharges->LoadCancelChargesRight();
    });
    ui::OnClick(m_ui->vkCommand1_3, [this] {
        m_ui->pnlCharges->ListEverything();
        m_ui->pnlCharges->LoadCancelChargesRight();
    });
    ui::OnClick(m_ui->vkCommand1_2, [this] { Exit(); });
}

void frmPostReceivable::ConnectPatientBox()
{
    // Each key is typed in capitals, and, while no patient type is chosen, typed with a reminder: Backspace too.
    ui::OnEvent(m_ui->txtPxName, QEvent::KeyPress, [this](QEvent* event) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier) {
            m_ui->txtPxName->backspace();
        } else if (text.isEmpty() || !text.front().isPrint() ||
                   (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            return false;
        } else {
            m_ui->txtPxName->insert(text.toUpper());
        }
        if (!IsTypeChosen())
            ui::Show(this, base::Information("Select Patient Type option first."));
        return true;
    });
    ui::OnEnter(m_ui->txtPxName, [this] { PickPatient(); });
    // The type chosen, by its access key or a click, the name is typed next.
    for (QRadioButton* option : {m_ui->optType_0, m_ui->optType_1})
        connect(option, &QRadioButton::clicked, m_ui->txtPxName, [this] { ui::MoveFocusTo(m_ui->txtPxName); });

    // Lines may be typed before a patient is picked, but the user is reminded.
    ui::OnEvent(m_ui->pnlEntry->LinesArea(), QEvent::MouseButtonPress, [this](QEvent*) {
        if (m_ui->txtPxName->text().isEmpty())
            ui::Show(this, NoPatient());
        return false;
    });
}

bool frmPostReceivable::IsTypeChosen() const
{
    return m_ui->optType_0->isChecked() || m_ui->optType_1->isChecked();
}

core::PatientType frmPostReceivable::ChosenType() const
{
    return m_ui->optType_0->isChecked() ? core::PatientType::Out : core::PatientType::In;
}

void frmPostReceivable::ClearType()
{
    for (QRadioButton* option : {m_ui->optType_0, m_ui->optType_1})
        ui::SetOption(option, false);
}

void frmPostReceivable::PickPatient()
{
    if (!IsTypeChosen())
        return ui::Show(this, base::Information("Select Patient Type option first."));
    const NameKeeper keeper(m_ui->txtPxName, m_patient);
    const core::PatientType type = ChosenType();
    const auto idNum = SearchReceivablePatient(this, m_session, type, m_ui->txtPxName->text());
    if (!idNum)
        return;
    const ReceivableStore store(m_session.Db());
    if (const auto closed = store.CheckOk_LateCharges(*idNum))
        return ui::Show(this, *closed);
    if (const auto patient = store.LoadReceivablePatient(type, *idNum))
        Load(*patient);
}

// A patient never inherits anything of the one before: neither the room, nor the list of what was posted. The slip
// being typed stays, its requesting doctor too, and its lines are priced for this patient.
void frmPostReceivable::Load(const core::Patient& patient)
{
    m_patient = patient;
    m_ui->txtPxName->setText(patient.Name);
    m_ui->txtHospNum->setText(patient.HospNum);
    m_ui->txtIDnum->setText(patient.IdNum);
    m_ui->pnlEntry->ChangePatient(patient);
    m_ui->pnlCharges->Reset();
    if (m_doctor.Value().Code.isEmpty())
        ui::MoveFocusTo(m_ui->txtDoctorID);
    else
        m_ui->pnlEntry->setFocus();
}

void frmPostReceivable::Finish(void (charging::SlipCommands::*command)())
{
    if (!m_patient.IsSelected())
        return ui::Show(this, NoPatient());
    // A name typed but not searched for is not the patient posted to, and must not seem to be.
    m_ui->txtPxName->setText(m_patient.Name);
    (m_commands.*command)();
}

charging::ChargeSlip frmPostReceivable::Heading() const
{
    return {m_patient, m_doctor.Value()};
}

// The patient and the doctor stay for the next slip; the patient type is to be chosen again.
void frmPostReceivable::StartNewSlip()
{
    m_ui->pnlEntry->StartSlip(m_patient);
    m_ui->pnlCharges->Reset();
    ClearType();

    m_session.ApplyUserRights();
    m_ui->pnlEntry->LoadChargingCodes();
    m_patient.RoomID = charging::HeadingStore(m_session.Db()).LoadPatientRoom(m_patient);
    m_ui->pnlCharges->LoadSettings();
    m_ui->pnlCharges->LoadCancelChargesRight();
}

void frmPostReceivable::Exit()
{
    if (ui::Confirm(this, base::Question("Are you sure to close this program?", "Hemo Dialysis Module"),
                    ui::Answers::OkCancel))
        reject();
    else
        m_ui->pnlCharges->LoadCancelChargesRight();
}

} // namespace receivables
