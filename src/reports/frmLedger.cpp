/*
 * Finds one admission or visit, shows whose it is, and prints one of four papers for it. A
 * look-up, at opening or after Enter in the number field, sets m_ledger; View() takes its numbers
 * from that record, not from the text boxes, so a number typed but not yet looked up does not
 * change what prints. Two modes show a report directly, the other two open the date-range dialog
 * through the navigator. The certificate's notes are read by hospital number and stored just
 * before that dialog is opened.
 */
#include "reports/frmLedger.h"

#include "core/Session.h"
#include "hospital/clsPatientSearch.h"
#include "patients/StatementOfAccount.h"
#include "patients/clsOutpatientSearch.h"
#include "reports/CompleteStatement.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmLedger.h"

#include <QKeyEvent>

namespace reports {
namespace {

constexpr char Inpatient[] = "Inpatient";
constexpr char Outpatient[] = "Outpatient";

} // namespace

frmLedger::frmLedger(QWidget* parent, core::Session& session, core::Navigator& navigator, const core::Patient& patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmLedger>()), m_session(session), m_navigator(navigator),
      m_notes(session.Db())
{
    m_ui->setupUi(this);
    m_ui->cmdClose->setIcon(ui::Icon("exit"));
    m_ui->frmNotes->hide();
    // An admission number typed later is looked up as the patient's own kind until told otherwise.
    m_ui->cmbPatientCode->addItems({Inpatient, Outpatient});
    m_ui->cmbPatientCode->setCurrentText(patient.IsInPatient() ? Inpatient : Outpatient);
    ui::FilterKeys(m_ui->txtIDNum, ui::UpperCaseKey);

    ui::OnEnter(m_ui->txtIDNum, [this] { LookUpTyped(); });
    ui::OnEvent(m_ui->cmbPatientCode, QEvent::KeyPress,
                [this](QEvent* event) { return HandlePatientCodeKey(*static_cast<QKeyEvent*>(event)); });
    for (QRadioButton* mode : {m_ui->optMode_0, m_ui->optMode_1, m_ui->optMode_2, m_ui->optMode_3})
        ui::Connect(mode, &QRadioButton::clicked, this, [this] { ChooseMode(); });
    ui::OnClick(m_ui->cmdView, [this] { View(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });

    // Nothing prints before a look-up has found a patient.
    m_ledger = LookUp(patient.IdNum, !patient.IsInPatient());
    // When the first look-up finds nothing, the fields are not filled and View stays disabled, but
    // a number can still be typed.
    if (m_ledger)
        Fill(*m_ledger);
    m_ui->cmdView->setEnabled(m_ledger.has_value());
    m_ui->txtIDNum->setFocus();
}

frmLedger::~frmLedger() = default;

// Both kinds of look-up end in the same record, or in nothing. For an outpatient one search gives
// the numbers and the names together; for an inpatient the admission is found first, and its
// hospital number then leads to the person.
std::optional<LedgerPatient> frmLedger::LookUp(const QString& idNum, bool asOutpatient)
{
    const ui::WaitCursor wait;
    if (asOutpatient) {
        const auto visit = patients::clsOutpatientSearch(m_session.Db()).ValidatePatient(this, idNum);
        if (!visit)
            return std::nullopt;
        return LedgerPatient{visit->IDNumber,  visit->HospitalNumber, visit->LastName,
                             visit->FirstName, visit->MiddleName,     visit->AccountNum};
    }
    const hospital::clsPatientSearch search(m_session.Db());
    const auto admission = search.ValidateAdmission(idNum);
    if (!admission)
        return std::nullopt;
    // An admission whose person is not found still counts as found: its numbers are kept and the
    // three names stay empty.
    const hospital::Person person = search.ValidatePatient(admission->HospitalNumber).value_or(hospital::Person{});
    return LedgerPatient{admission->IDNumber, admission->HospitalNumber, person.LastName,
                         person.FirstName,    person.MiddleName,         admission->AccountNumber};
}

void frmLedger::LookUpTyped()
{
    const QString kind = m_ui->cmbPatientCode->currentText();
    const bool asOutpatient = kind == Outpatient;
    const auto found = LookUp(m_ui->txtIDNum->text(), asOutpatient);
    m_ui->cmdView->setEnabled(found.has_value());
    if (!found) {
        // The patient shown before would be taken for the one typed.
        m_ledger.reset();
        // Only the typed number is given, so the hospital number and the names of the earlier
        // patient are blanked.
        Fill({.IdNum = m_ui->txtIDNum->text()});
        ui::MoveFocusTo(m_ui->txtIDNum);
        return ui::Show(this, base::Information(QString("No %1 has this Admission No.").arg(kind), "Message"));
    }
    // Compared before m_ledger is replaced. Another admission with the same hospital number is the
    // same person, so notes being typed are kept; after a failed look-up m_ledger is empty, and
    // whoever is found next counts as another person.
    const bool isAnotherPerson = !m_ledger || m_ledger->HospNum != found->HospNum;
    m_ledger = found;
    Fill(*found);
    // The notes in the box belong to the patient shown.
    if (isAnotherPerson && SelectedMode() == Mode::Certificate)
        ReadNotes(true);
    // After an inpatient, Enter leads straight on to View; after an outpatient the focus is not
    // moved here.
    if (!asOutpatient)
        m_ui->cmdView->setFocus();
}

void frmLedger::Fill(const LedgerPatient& patient)
{
    m_ui->txtIDNum->setText(patient.IdNum);
    m_ui->txtHospNum->setText(patient.HospNum);
    m_ui->txtLastName->setText(patient.LastName);
    m_ui->txtFirstName->setText(patient.FirstName);
    m_ui->txtMiddleName->setText(patient.MiddleName);
}

// "I" and "O" choose the kind; they and Enter go on to the number. The list handles every other key.
bool frmLedger::HandlePatientCodeKey(const QKeyEvent& key)
{
    // The key's text is compared in upper case, so "i" chooses the same kind as "I".
    const QString typed = key.text().toUpper();
    if (typed == "I")
        m_ui->cmbPatientCode->setCurrentText(Inpatient);
    else if (typed == "O")
        m_ui->cmbPatientCode->setCurrentText(Outpatient);
    else if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    ui::MoveFocusTo(m_ui->txtIDNum);
    return true;
}

frmLedger::Mode frmLedger::SelectedMode() const
{
    if (m_ui->optMode_1->isChecked())
        return Mode::Complete;
    if (m_ui->optMode_2->isChecked())
        return Mode::HemoLedger;
    if (m_ui->optMode_3->isChecked())
        return Mode::Certificate;
    // Also the answer when no option is checked.
    return Mode::ByDepartment;
}

void frmLedger::ChooseMode()
{
    // Leaving the certificate drops what was typed in the notes: only View() stores them.
    if (SelectedMode() != Mode::Certificate) {
        m_ui->frmNotes->hide();
        m_ui->txtNotes->clear();
        adjustSize(); // short again, without the room the notes took
        return;
    }
    m_ui->frmNotes->show();
    m_ui->cmdView->setEnabled(m_ledger.has_value());
    ReadNotes(false);
}

// Stored notes replace the text in the box. When there are none, the flag decides: a newly found
// person gets an empty box, while choosing the certificate option again leaves the text that is
// being typed.
void frmLedger::ReadNotes(bool emptyWhenNone)
{
    const auto stored = m_notes.Read(m_ui->txtHospNum->text().trimmed());
    if (stored || emptyWhenNone)
        m_ui->txtNotes->setPlainText(stored.value_or(QString()));
}

void frmLedger::View()
{
    if (!m_ledger)
        return;
    const core::Patient patient{m_ledger->HospNum, m_ledger->IdNum};
    // The statements take the numbers as they were found. The notes and the date-range dialog take
    // the hospital number trimmed; ReadNotes() trims it too, so notes are stored under the key by
    // which they are read.
    const QString hospNum = m_ledger->HospNum.trimmed();
    switch (SelectedMode()) {
    case Mode::ByDepartment:
        core::ShowReport(this, m_session, patients::LedgerByDepartment(m_session, patient, m_ledger->AccountNum));
        break;
    case Mode::Complete:
        core::ShowReport(this, m_session, CompleteStatement(m_session, patient.HospNum, patient.IdNum));
        break;
    case Mode::HemoLedger:
        m_navigator.OpenReportRange({.ReportType = core::ReportChoice::Type::PatientLedger,
                                     .WhatReport = "D",
                                     .IsModal = true,
                                     .WhatIDnum = hospNum,
                                     .Caption = "Hemo Patient Ledger"});
        break;
    case Mode::Certificate:
        // Stored before the range dialog is opened for the certificate, so the text just typed is
        // already in place. An emptied box stores an empty text.
        m_notes.Store(hospNum, m_ui->txtNotes->toPlainText().trimmed());
        m_navigator.OpenReportRange({.ReportType = core::ReportChoice::Type::PatientLedger,
                                     .WhatReport = "E",
                                     .IsModal = true,
                                     .WhatIDnum = hospNum,
                                     .Caption = "Hemo Patient Certificate"});
        break;
    }
    // Each of the four modes ends by closing this dialog; without a patient the method has
    // returned above and the dialog stays.
    accept();
}

} // namespace reports
