/*
 * Collects the date, result, disposition and, for a death, the time of death, and discharges one
 * patient with them. The constructor presets the dates and fills the lists; each change of a list
 * then refreshes the IDs and the frame for a death. Saving checks for pending requests, asks for
 * confirmation and a validated user, stores what was entered, and tells the session last.
 */
#include "patients/frmDischargeMenu.h"

#include "base/Dates.h"
#include "base/Error.h"
#include "core/frmUserValidation.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmDischargeMenu.h"

namespace patients {
namespace {

// The second column is shown and the first is kept as the item's data, which ShowOutcome copies
// into the ID boxes. Index -1 leaves the list without a choice, so that no result or disposition
// is entered by default.
void Offer(QComboBox* list, const db::Rows& choices)
{
    for (const db::Row& choice : choices)
        list->addItem(choice.Text(1), choice.Text(0));
    list->setCurrentIndex(-1);
}

} // namespace

frmDischargeMenu::frmDischargeMenu(QWidget* parent, core::Session& session, core::Patient patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmDischargeMenu>()), m_session(session), m_patient(std::move(patient)),
      m_store(session)
{
    m_ui->setupUi(this);
    setWindowTitle("Name: " + m_patient.Name);
    m_ui->lblPatient->setText(m_patient.Name + "  -  " + m_patient.IdNum);
    ShowDates();
    Offer(m_ui->cmbResult, m_store.LoadResults());
    Offer(m_ui->cmbDisposition, m_store.LoadDisposition());
    // The lists are not connected yet, so the first state has to be set by hand.
    ShowOutcome();

    int code = 0;
    // The code is raised before use, so OptMDischarge0 gets 1 and OptMDischarge5 gets 6.
    for (QRadioButton* option : {m_ui->OptMDischarge0, m_ui->OptMDischarge1, m_ui->OptMDischarge2, m_ui->OptMDischarge3,
                                 m_ui->OptMDischarge4, m_ui->OptMDischarge5})
        m_howDischarged.addButton(option, ++code);

    for (QComboBox* list : {m_ui->cmbResult, m_ui->cmbDisposition})
        ui::Connect(list, &QComboBox::currentIndexChanged, this, [this] { ShowOutcome(); });
    ui::OnClick(m_ui->cmdOptions0, [this] {
        try {
            Save();
        } catch (const base::Error& failure) {
            ui::Show(this, {"Error While Discharging Patient  " + failure.Message()});
        }
    });
    ui::OnClick(m_ui->cmdOptions1, [this] { reject(); });
}

frmDischargeMenu::~frmDischargeMenu() = default;

void frmDischargeMenu::ShowDates()
{
    const QDateTime onFile = m_store.LoadAdmissionDate(m_patient.IdNum);
    // The list dates an in-patient from the registration, which may be days after the admission.
    const auto listed = m_patient.IsInPatient() ? std::nullopt : base::ParseDateTime(m_patient.AdmissionDate);
    // The listed date wins for an out-patient if it can be parsed; otherwise the date on file is
    // used. The time comes from the file in both cases.
    const QDate admitted = listed.value_or(onFile).date();
    m_ui->txtAdmDate->setText(base::FormatDate(admitted));
    m_ui->txtADMTime->setText(base::FormatTime(onFile.time()));

    const QDateTime now = m_session.Now();
    // Drops the milliseconds: 14:05:09.730 becomes 14:05:09.
    const QTime second(now.time().hour(), now.time().minute(), now.time().second());
    m_ui->dtpDCR0->setMaximumDate(now.date());
    // An admission dated after today is capped at today. Qt would otherwise raise the maximum to
    // match the minimum, and a discharge in the future could be entered.
    if (admitted.isValid())
        m_ui->dtpDCR0->setMinimumDate(std::min(admitted, now.date()));
    m_ui->dtpDCR0->setDate(now.date());
    m_ui->dtpDCR1->setTime(second);
    m_ui->dtpDOD->setDate(now.date());
    m_ui->dtpTOD->setTime(second);
}

void frmDischargeMenu::ShowOutcome()
{
    // Without a choice the data is an invalid QVariant, which gives an empty ID.
    m_ui->cmbResultID->setText(m_ui->cmbResult->currentData().toString());
    m_ui->cmbDispositionID->setText(m_ui->cmbDisposition->currentData().toString());
    m_ui->fraExpired->setVisible(HasDied());
}

bool frmDischargeMenu::HasDied() const
{
    return MeansDeath(m_ui->cmbResult->currentText()) || MeansDeath(m_ui->cmbDisposition->currentText());
}

Discharge frmDischargeMenu::Entered() const
{
    // With no option checked, checkedId() would be -1, so the code is left empty instead. The
    // death boxes are preset to the current time even when hidden, so they count only if HasDied()
    // says so.
    return {.Moment = {m_ui->dtpDCR0->date(), m_ui->dtpDCR1->time()},
            .ResultID = m_ui->cmbResultID->text(),
            .DispositionID = m_ui->cmbDispositionID->text(),
            .HowDischarged = m_howDischarged.checkedButton() ? QString::number(m_howDischarged.checkedId()) : QString(),
            .Remarks = m_ui->txtRemarks->toPlainText(),
            .TransferID = m_ui->txtTransferID->text(),
            .Death = HasDied() ? QDateTime(m_ui->dtpDOD->date(), m_ui->dtpTOD->time()) : QDateTime()};
}

void frmDischargeMenu::Save()
{
    if (m_store.HasPendingRequest(m_patient.IdNum))
        return ui::Show(
            this, base::Exclamation("Patient Has Pending Request(s)! Can't Discharge this Patient...", "Message"));
    // Declining closes the whole window, whereas a user who is not validated below leaves it open
    // with the entries kept.
    if (!ui::Confirm(this, base::Critical("The Patient is about to be discharged. Do you want to proceed?", "WARNING")))
        return reject();
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;

    m_store.Save(m_patient, Entered(), user->UserID);
    ui::Show(this, base::Information("Patient Successfully Discharged !", "Message"));
    accept();
    // Reached only once the store has saved, as an exception from it goes to the handler in the
    // constructor.
    m_session.EndRegistration(m_patient);
}

} // namespace patients
