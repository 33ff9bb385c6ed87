/*
 * Runs a window that finds a patient, takes typed charge lines in a grid and posts them as one
 * slip. PickPatient fills m_patient and the ID box; the save buttons and ListCharges go by the
 * box, while Save goes by m_patient. The lines live in m_entry, which the grid edits, so the grid
 * is reloaded after a package or a deletion has changed them. Save takes over the open cell,
 * checks the lines and hands them to ReceivablePoster; a refusal leads back to the window, a
 * number closes it.
 */
#include "receivables/frmReceivable.h"

#include "assessment/AssessmentStore.h"
#include "charging/HeadingStore.h"
#include "charging/SlipReport.h"
#include "hospital/clsListDrugs.h"
#include "packages/Pickers.h"
#include "receivables/OlderReceivableStore.h"
#include "receivables/ReceivableStore.h"
#include "receivables/frmARPatients.h"
#include "receivables/frmListReceivable.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmReceivable.h"

#include <QShortcut>

namespace receivables {
namespace {

// The revenue codes come into view only once the window is widened past this.
constexpr int RevenueListWidth = 1240;

// Judges one key at a time, so '7' and '.' pass and '-' becomes the null character, but a second
// point in the same number is not noticed here.
QChar QuantityKey(QChar key)
{
    return key.isDigit() || key == '.' ? key : QChar();
}

QChar CodeKey(QChar key)
{
    return key == '\'' ? QChar() : ui::UpperCaseKey(key);
}

// Designated initialisers have to follow the order in which ui::EntryColumn declares its fields,
// so a new one is slotted in at its place, not appended.
std::vector<ui::EntryColumn> EntryColumns()
{
    return {{.Caption = "Dept.Code", .Width = 90, .MaxLength = 6, .Filter = CodeKey},
            {.Caption = "Code", .Width = 100, .MaxLength = 20, .Filter = CodeKey},
            {.Caption = "Particular"},
            {.Caption = "Price", .Width = 96, .IsNumber = true, .MaxLength = 12, .ShowsCents = true},
            {.Caption = "Quantity", .Width = 80, .IsNumber = true, .MaxLength = 8, .Filter = QuantityKey},
            {.Caption = "Amount",
             .Width = 110,
             .IsNumber = true,
             .MaxLength = 12,
             .Filter = ui::AnyKeyButApostrophe,
             .ShowsCents = true}};
}

base::Notice NoPatientFound()
{
    return base::Information("No Patient Found.", "Message Alert");
}

} // namespace

// Lets ReceivableLines ask its questions and open its pick lists without knowing the window: it
// calls the interface, and these overrides put the dialogs over m_window.
class frmReceivable::Dialogs final : public ReceivableDialogs
{
public:
    Dialogs(QWidget* window, const core::Session& session)
        : m_window(window), m_session(session), m_codes(window, session.Db()), m_drugs(window, session.Db())
    {}

    void Show(const base::Notice& notice) override { ui::Show(m_window, notice); }
    bool Confirm(const base::Notice& question) override { return ui::Confirm(m_window, question); }

    std::optional<charging::RevenueCode> ValidateRevenue(const QString& typed) override
    {
        return charging::clsRevenueCode(m_session).ValidateRevenue(m_window, typed);
    }

    std::optional<hospital::DoctorRecord> FindDoctor(const QString& typed) override { return m_codes.Doctor(typed); }

    // This grid looks every listed item up among the services.
    std::optional<hospital::ExamRecord> FindExam(hospital::ExamKind, const QString&) override { return std::nullopt; }

    std::optional<hospital::OtherRevenueRecord> FindService(const QString& department, const QString& typed) override
    {
        return m_codes.Service(department, typed);
    }

    std::optional<QString> PickDrug(const QString& location, const QString& typed) override
    {
        return m_drugs.ShowList(location, typed);
    }

    // Drugs and medicines are picked from the same list; supplies use it too, under a title of
    // their own.
    std::optional<QString> PickMedicine(const QString& location, const QString& typed) override
    {
        return m_drugs.ShowList(location, typed);
    }

    QString PickSpecimen(const QString&) override { return {}; }

    std::optional<QString> PickSupply(const QString& location, const QString& typed, const QString& title) override
    {
        return m_drugs.ShowList(location, typed, title);
    }

private:
    QWidget* m_window;
    const core::Session& m_session;
    hospital::clsCodeSearch m_codes;
    hospital::clsListDrugs m_drugs;
};

// The header declares m_dialogs before m_entry, so the dialogs exist when the lines receive a
// reference to them and are destroyed after the lines. That order has to stay.
frmReceivable::frmReceivable(QWidget* parent, core::Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmReceivable>()), m_session(session),
      m_dialogs(std::make_unique<Dialogs>(this, session)),
      m_entry(std::make_unique<ReceivableLines>(session, *m_dialogs))
{
    m_ui->setupUi(this);
    IgnoreEscape();
    m_ui->fmSenior->hide();
    m_ui->fraRevenue->hide();
    m_ui->grdRevenue->SetColumns({{"Code", "RevenueID", 60}, {"", "RevenueName"}});

    ui::OnEnter(m_ui->txtSname, [this] { PickPatient(); });
    ui::OnClick(m_ui->vkbtnHemoPckge, [this] { PickPackage(); });
    ui::OnClick(m_ui->cmdDelete, [this] { DeleteLine(true); });
    ui::OnClick(m_ui->cmdSave, [this] { Save(SlipPrint::None); });
    ui::OnClick(m_ui->cmdPrint, [this] { Save(SlipPrint::PrintRows); });
    ui::OnClick(m_ui->cmdListCharges, [this] { ListCharges(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    // The shortcut covers the grid and its child widgets, so F3 also works while a cell editor
    // inside the grid has the focus, and does nothing elsewhere in the window.
    auto* removeLine =
        new QShortcut(QKeySequence(Qt::Key_F3), m_ui->grdTable, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // Qt does not support exceptions leaving a slot, hence the guard around the deletion.
    connect(removeLine, &QShortcut::activated, this, [this] { ui::Guard(this, [this] { DeleteLine(false); }); });
    connect(m_ui->grdTable, &ui::EntryGrid::LinesChanged, this, &frmReceivable::ShowLines);

    // The lines are started, without a patient, before the grid is set up on them and asks for
    // their first cell.
    m_entry->Start({});
    m_ui->grdRevenue->SetRows(assessment::AssessmentStore(session.Db()).LoadRevenueCodes());
    m_ui->grdTable->SetUp(EntryColumns(), *m_entry);
    m_ui->grdTable->LeaveOnEscape();
    m_ui->grdTable->Reload(m_entry->FirstCell());
    ShowLines();
    m_ui->txtSname->setFocus();
}

frmReceivable::~frmReceivable() = default;

// Decided afresh at each resize: at a width of 1239 the list is hidden, at 1240 it shows, and
// narrowing the window hides it again.
void frmReceivable::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    m_ui->fraRevenue->setVisible(width() >= RevenueListWidth);
}

// Anything but a checked first option counts as an inpatient, including no option checked.
core::PatientType frmReceivable::ChosenType() const
{
    return m_ui->optType_0->isChecked() ? core::PatientType::Out : core::PatientType::In;
}

void frmReceivable::PickPatient()
{
    // A search that yields no number changes neither the patient nor the lines. A closed gate
    // returns before anything is loaded, so the patient picked earlier stays in place.
    const auto idNum = SearchReceivablePatient(this, m_session, ChosenType(), m_ui->txtSname->text());
    if (idNum) {
        // A gate that fails says so and lets nobody through.
        if (const auto closed = ReceivableStore(m_session.Db()).CheckOk_LateCharges(*idNum))
            return ui::Show(this, *closed);
        // Enabled before the focus is set below, because a disabled widget does not accept it.
        m_ui->fmeGrid->setEnabled(true);
        LoadReceivablePatient(*idNum);
        m_ui->grdTable->setFocus();
    }
    EnableSaving();
}

// The lines typed stay for the next patient, and are priced as they were.
void frmReceivable::LoadReceivablePatient(const QString& idNum)
{
    // The ID box and m_patient are set together. When the load brings nobody, both keep what they
    // held.
    if (const auto loaded = OlderReceivableStore(m_session).LoadReceivablePatient(ChosenType(), idNum)) {
        m_patient = loaded->Patient;
        m_ui->txtSname->setText(loaded->LastName);
        m_ui->txtFname->setText(loaded->FirstName);
        m_ui->txtMname->setText(loaded->MiddleName);
        m_ui->txtHospNum->setText(m_patient.HospNum);
        m_ui->txtIDNum->setText(m_patient.IdNum);
    }
    // IsSelected comes first, so no senior citizen query is run without a patient. The result both
    // shows the senior frame and goes to the lines.
    const bool isSenior = m_patient.IsSelected() &&
                          charging::HeadingStore(m_session.Db()).CheckSeniorCitizen(m_patient.HospNum.trimmed());
    m_ui->fmSenior->setVisible(isSenior);
    m_entry->ChangePatient(m_patient, isSenior);
}

void frmReceivable::EnableSaving()
{
    const bool hasPatient = !m_ui->txtIDNum->text().isEmpty();
    m_ui->cmdSave->setEnabled(hasPatient);
    m_ui->cmdPrint->setEnabled(hasPatient);
}

void frmReceivable::PickPackage()
{
    // The lines already held go to the picker. If nothing is picked they stay as they are, and the
    // grid is reloaded and focused all the same.
    if (const auto picked =
            packages::PickAdmissionPackage(this, m_session, m_entry->HeldLines(), packages::EntryMode::Receivable))
        m_entry->TakePackage(*picked);
    m_ui->grdTable->Reload();
    m_ui->grdTable->setFocus();
}

// The button asks first; F3 does not. Either empties the only line rather than removing it.
void frmReceivable::DeleteLine(bool asks)
{
    const int row = m_ui->grdTable->CurrentCell().Row;
    if (asks) {
        // An empty line is turned away before the question, so the user is not asked to confirm
        // deleting nothing.
        if (!m_entry->Lines().at(row).HasText()) {
            ui::Show(this, base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE"));
            return m_ui->grdTable->setFocus();
        }
        if (!ui::Confirm(this, base::Question("Are you sure to delete the request?", "MESSAGE")))
            return m_ui->grdTable->setFocus();
    }
    m_entry->DeleteRow(row);
    // The cursor stays at the same position, or moves to the new last line. Of three lines,
    // deleting row 2 leaves two, and min(2, 1) gives row 1; deleting row 0 gives min(0, 1), row 0.
    // The only line is emptied, the count stays 1, and the row is 0.
    m_ui->grdTable->Reload({std::min(row, m_entry->RowCount() - 1), m_ui->grdTable->CurrentCell().Column});
    m_ui->grdTable->setFocus();
}

void frmReceivable::Save(SlipPrint print)
{
    if (!m_patient.IsSelected())
        return ui::Show(this, NoPatientFound());
    // Text still in an open cell is not yet part of the lines. It is taken over before they are
    // checked and posted, and if the grid does not accept it the save stops here.
    if (!m_ui->grdTable->TakeTyped())
        return;
    // Checked ahead of the poster, so a slip refused here does not reach it. The poster can refuse
    // as well, and both refusals end in Refuse.
    if (const auto refusal = CheckReceivableSlip(m_entry->Lines()))
        return Refuse(*refusal);
    const ReceivableSlip slip{.Patient = m_patient, .Lines = m_entry->Lines(), .PackageCode = m_entry->PackageCode()};
    PostedSlip posted;
    {
        // The block ends the wait cursor before a refusal, a message or the printing puts a window
        // on the screen.
        const ui::WaitCursor wait;
        posted = ReceivablePoster(m_session).Save(slip, print);
    }
    if (posted.Refusal)
        return Refuse(*posted.Refusal);
    const QString& number = posted.Number;
    // Posted: whatever fails from here on, the window closes, so that the slip is not posted twice.
    ui::Guard(this, [&] {
        // A printed slip gets no "Record Saved!" message; a plain save gets that message and no
        // print.
        if (print == SlipPrint::PrintRows)
            charging::PrintSlip(this, m_session, number, m_patient.IdNum, charging::CopyLabel::Omitted);
        else
            ui::Show(this, base::Information("Record Saved!", "Message"));
    });
    accept();
}

void frmReceivable::Refuse(const SlipRefusal& refusal)
{
    ui::Show(this, refusal.Notice);
    // The grid first, so that the editor that opens on the cell to correct takes the focus from it.
    m_ui->grdTable->setFocus();
    // The row is tested for being present, not for its number, so row 0 is gone to as well. A
    // refused amount opens the amount of that line, another refusal goes to its first entry
    // column, and one without a row leaves the cursor where it was.
    if (refusal.Row && refusal.RefusesAmount)
        m_ui->grdTable->Reload(m_entry->OpenAmount(*refusal.Row));
    else if (refusal.Row)
        m_ui->grdTable->Reload({*refusal.Row, m_entry->FirstCell().Column});
}

void frmReceivable::ListCharges()
{
    if (m_ui->txtIDNum->text().isEmpty())
        return ui::Show(this, NoPatientFound());
    // The type goes along as the options stand now, which need not be the one under which the
    // patient was picked.
    ShowListReceivable(this, m_session, {.Patient = m_patient, .ChosenType = ChosenType()});
}

// Runs on each LinesChanged of the grid, and once from the constructor so that the total is filled
// from the start.
void frmReceivable::ShowLines()
{
    m_ui->txtGross->setText(m_entry->Total());
}

} // namespace receivables
