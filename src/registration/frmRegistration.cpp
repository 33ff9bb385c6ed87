/*
 * Drives one registration from loading to saving or revoking. Load turns a request into m_opened,
 * which holds the numbers, the values shown and whether this is an edit; Show copies those values
 * into the boxes and Read lays the boxes back over them. Save takes what Read returns through the
 * validation, the user's confirmation and the user check before m_store writes it. Clearing the
 * entries or starting another patient reuses the same window, so m_opened has to be replaced or
 * emptied before the boxes are filled again.
 */
#include "registration/frmRegistration.h"

#include "core/Session.h"
#include "core/frmUserValidation.h"
#include "registration/EntryChecks.h"
#include "registration/PatientMaster.h"
#include "registration/RegistrationLoader.h"
#include "registration/frmMasterSearch.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmRegistration.h"

namespace registration {
namespace {

using Note = std::pair<QPlainTextEdit*, QString Entries::*>;

// Show and Read both go through this one table, so a note added here is filled and read back
// alike.
std::array<Note, 5> NotesOf(const Ui::frmRegistration& form)
{
    return {{{form.txtChiefComplain, &Entries::ChiefComplaint},
             {form.txtHistory, &Entries::History},
             {form.txtPE, &Entries::PhysicalExamination},
             {form.txtDiagnosis, &Entries::Diagnosis},
             {form.txtMedication, &Entries::Medication}}};
}

// Builds the caption from the parts of the name: Cruz, Ana and B give "DR. Cruz, Ana B". No doctor
// found gives no code.
std::optional<Code> DoctorOf(const std::optional<hospital::DoctorRecord>& doctor)
{
    if (!doctor)
        return std::nullopt;
    return Code{doctor->ResultCode,
                QString("DR. %1, %2 %3").arg(doctor->LastName, doctor->FirstName, doctor->MiddleName)};
}

} // namespace

frmRegistration::frmRegistration(QWidget* parent, core::Session& session, const Request& request)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmRegistration>()), m_session(session), m_store(session)
{
    m_ui->setupUi(this);
    IgnoreEscape();

    db::Connection& db = session.Db();
    m_ui->identity->SetUp(
        db, m_checks, [this] { return m_ui->dtAdmDate->date(); }, m_ui->personal->FirstBox());
    m_ui->personal->SetUp(db, m_checks, m_ui->txtDoctorID, m_ui->txtChiefComplain);
    m_ui->plan->SetUp(db);
    m_ui->medicare->SetUp(db);
    m_doctor = {m_ui->txtDoctorID, m_ui->txtDoctorName, m_ui->cmdDoctor};
    m_doctor.LookUpOnEnter(
        [this, &db](const QString& typed) { return DoctorOf(hospital::clsCodeSearch(this, db).Doctor(typed)); });
    ui::FilterKeys(m_ui->txtChiefComplain, ui::FilterNameKey);
    ui::OnEnter(m_ui->txtChiefComplain, [] {}); // lists show the complaint on one line

    ui::OnClick(m_ui->vkCmdSave, [this] { Save(); });
    ui::OnClick(m_ui->vkRevoke, [this] { Revoke(); });
    ui::OnClick(m_ui->cmdClear, [this] { ClearEntries(); });
    ui::OnClick(m_ui->cmdMaster, [this] { StartAnother(); });
    ui::OnClick(m_ui->vkCmdClose, [this] { reject(); });
    Load(request);
}

// Defined here, where Ui::frmRegistration is complete; the header only declares it, and unique_ptr
// needs the whole type to delete it.
frmRegistration::~frmRegistration() = default;

// A dialog opens with its first box selected, where one stray key would replace the patient's name.
void frmRegistration::setVisible(bool visible)
{
    Dialog::setVisible(visible);
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        box->deselect();
}

void frmRegistration::Load(const Request& request)
{
    // Everything below reads m_opened, so it is replaced first. The constructor and StartAnother
    // both come through here.
    m_opened = RegistrationLoader(m_session.Db()).Load(request);
    ShowNumbers();
    Show(m_opened.Shown);

    // A person who is on an admission or visit was entered by the hospital, and is corrected there.
    const bool isPersonEditable = request.IsEditable && request.How != Mode::CurrentVisit;
    m_ui->identity->SetEditable(isPersonEditable);
    m_ui->personal->setEnabled(isPersonEditable);
    // An edit is of one registration: its person and numbers stay, whatever of the person is corrected.
    m_ui->cmdClear->setEnabled(isPersonEditable && !m_opened.IsEdit);
    for (QWidget* frame : std::initializer_list<QWidget*>{m_ui->plan, m_ui->Frame5, m_ui->Frame9})
        frame->setEnabled(request.IsEditable);
    m_ui->fraPWD->setEnabled(m_opened.AllowsPwd);
    LoadRevokeRight();
    // The focus starts at the person's name, or at the doctor when the person is locked. A request
    // that allows no editing gets the admission date.
    GoTo(isPersonEditable ? "txtLastName" : request.IsEditable ? "txtDoctorID" : "dtAdmDate");
}

void frmRegistration::ShowNumbers()
{
    m_ui->txtHospNum->setText(m_opened.Number.HospNum);
    m_ui->txtIDNum->setText(m_opened.Number.IdNum);
    m_ui->txtHemoNum->setText(m_opened.Number.HemoNum);
}

void frmRegistration::LoadRevokeRight()
{
    const bool isRegistered = !m_opened.Number.IsNewRegistration();
    const auto rights = m_session.ReadRightsRow();
    // With a rights row the right alone decides; without one the button shows only for an existing
    // registration. Either way it is enabled only when there is a registration to revoke.
    m_ui->vkRevoke->setVisible(rights ? rights->Has(core::Right::RevokeRegister) : isRegistered);
    m_ui->vkRevoke->setEnabled(isRegistered);
}

void frmRegistration::Show(const Entries& entries)
{
    m_opened.Shown = entries;
    m_ui->identity->Show(entries);
    m_ui->personal->Show(entries);
    m_ui->plan->Show(entries, m_opened.Number.HospNum);
    m_ui->medicare->Show(entries);
    m_doctor.Show(entries.Doctor);
    m_ui->dtAdmDate->setDate(entries.AdmissionDate);
    ui::ShowText(m_ui->txtTimeManual, entries.AdmissionTime);
    ui::ShowText(m_ui->txtPWDID, entries.PwdID);
    m_ui->txtPWDIDExpiration->setText(entries.PwdExpiration);
    for (const auto& [box, note] : NotesOf(*m_ui))
        box->setPlainText(entries.*note);
}

Entries frmRegistration::Read() const
{
    // Starting from what was last shown keeps the values that no box holds and the notes that were
    // not touched.
    Entries entries = m_opened.Shown;
    m_ui->identity->Read(entries);
    m_ui->personal->Read(entries);
    m_ui->plan->Read(entries);
    m_ui->medicare->Read(entries);
    entries.Doctor = m_doctor.Value();
    entries.AdmissionDate = m_ui->dtAdmDate->date();
    entries.AdmissionTime = m_ui->txtTimeManual->text();
    entries.PwdID = m_ui->txtPWDID->text();
    entries.PwdExpiration = m_ui->txtPWDIDExpiration->MaskedText();
    // A text box changes the line ends of what it is given, which must not count as an edit.
    for (const auto& [box, note] : NotesOf(*m_ui)) {
        if (box->document()->isModified())
            entries.*note = box->toPlainText();
    }
    return entries;
}

// Takes the object name of a control; an empty or unknown name does nothing. Before the window is
// visible it only sets the focus. Later it first brings up the personal tab if the box is on it,
// because a box on a hidden page cannot take the focus.
void frmRegistration::GoTo(const QString& control)
{
    auto* box = control.isEmpty() ? nullptr : findChild<QWidget*>(control);
    if (!box)
        return;
    if (!isVisible())
        return box->setFocus();
    if (m_ui->tabPersonal->isAncestorOf(box))
        m_ui->SSTab1->setCurrentWidget(m_ui->tabPersonal);
    m_checks.MoveTo(box);
}

void frmRegistration::Save()
{
    if (!m_checks.Finish())
        return;
    if (const Entries entries = Read(); AcceptEntries(entries)) {
        // Stays false when the save does not run to its end, so the message then reports no
        // success.
        bool isSaved = false;
        ui::Guard(this, [&] { isSaved = SaveRegistration(entries); });
        ui::Show(this, base::Information(isSaved ? "Successfully registered as Hemodialysis patient."
                                                 : "Patient is not successfully registered.",
                                         "Message"));
        if (isSaved)
            accept();
    }
    core::UserLog(m_session).Remark("Click Save Button On Registration Entry;");
}

bool frmRegistration::AcceptEntries(const Entries& entries)
{
    // Passed as a function, so the validation decides whether the store is asked. An edit never
    // counts as already registered, or its own registration would block it.
    const auto isRegistered = [this] { return !m_opened.IsEdit && m_store.IsRegistered(m_opened.Number); };
    if (const auto refusal = ValidateRegistrationEntries(entries, isRegistered)) {
        ui::Show(this, refusal->Why);
        // The person's boxes open for the correction, also on a visit whose person the hospital entered.
        if (refusal->UnlocksBoxes) {
            m_ui->identity->SetEditable(true);
            m_ui->personal->setEnabled(true);
        }
        GoTo(refusal->Control);
        return false;
    }
    // Only a typed admission time needs confirming; a blank one passes without the question.
    if (entries.AdmissionTime.isEmpty() ||
        ui::Confirm(
            this, base::Information("Verify the Admission Time of the Patient. Is the TIME, correct?", "Notification")))
        return true;
    GoTo("txtTimeManual");
    return false;
}

bool frmRegistration::SaveRegistration(const Entries& entries)
{
    // The user is validated before anything else, and the ID goes into the save. The search for
    // similar records is for a new person only, and declining to continue there ends the save
    // before the store is told to write.
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return false;
    if (m_opened.Number.IsNewPerson() && m_store.HasSimilarRecords(entries) &&
        !ui::Confirm(this, {"There is a registered patient(s) with the same last name, first name and age. "
                            "Would you like to continue?",
                            "NOTIFICATION"})) {
        ui::Show(this, {"Registration Cancelled."});
        return false;
    }
    const auto refusal = m_store.SaveRegistration(m_opened, entries, user->UserID);
    if (refusal)
        ui::Show(this, *refusal);
    return !refusal;
}

void frmRegistration::Revoke()
{
    // The rights are read again, as they may have changed since the window was loaded; a hidden
    // button then ends the command.
    LoadRevokeRight();
    if (m_ui->vkRevoke->isHidden())
        return;
    if (const auto refusal = m_store.CheckRevoke(m_opened.Number))
        return ui::Show(this, *refusal);
    if (!ui::Confirm(this, base::Question("Are you sure you want to Revoke this patient?", "MESSAGE")))
        return;
    const auto employee = m_session.AskSignIn(this);
    if (!employee)
        return;
    if (const auto refusal = m_store.Revoke(m_opened.Number, employee->EmployeeName))
        return ui::Show(this, *refusal);
    m_session.ClearBox(); // or the next command would act on the revoked registration
    ui::Show(this, {"Patient Successfully Revoke", "Information"});
    reject();
}

// The person's boxes empty for someone new, and the person's numbers go with them: the save draws new ones, or the
// next person's details would be saved under the number of the one cleared.
void frmRegistration::ClearEntries()
{
    m_opened.Number = {};
    m_opened.Old = {};
    ShowNumbers();
    // Read first, so that the doctor, the notes and whatever else is not blanked below survive the
    // clearing. The numbers are already empty at this point, because Show hands the hospital
    // number to the plan.
    Entries entries = Read();
    entries.AdmissionDate = m_session.Now().date();
    entries.Name = {};
    entries.HospitalPlan = Plan::None;
    entries.Nationality = entries.Religion = entries.Account = {};
    for (QString* text : {&entries.Sex, &entries.BirthDate, &entries.Age, &entries.BirthPlace, &entries.HouseStreet,
                          &entries.Barangay, &entries.Occupation, &entries.Email, &entries.Mobile, &entries.Telephone})
        text->clear();
    Show(entries);
    GoTo("txtLastName");
}

void frmRegistration::StartAnother()
{
    auto request = SearchPatientMaster(this, m_session);
    if (!request)
        return;
    // A known person is turned into a request for their current visit, unless an accepted balance
    // came with the choice. If that visit is already registered, the window keeps the patient it
    // had.
    if (request->How != Mode::NewPerson && !request->IsBalanceAccepted) {
        request = PatientMaster(m_session.Db()).FindCurrentVisit(request->Patient.HospNum);
        if (m_store.IsRegistered({request->Patient.HospNum, request->Patient.IdNum}))
            return ui::Show(this, AlreadyRegistered("Notification"));
    }
    Load(*request);
}

} // namespace registration
