/*
 * Runs the window in which one patient's assessment is typed, checked and saved. The window itself
 * holds the patient, the doctor and the remarks, while the lines live in an AssessmentEntry, which
 * the grid edits directly and which puts its questions to the user through the nested Dialogs.
 * Finding a doctor opens the grid, and each reported change of the lines refreshes the total.
 * Saving gathers everything into one Assessment, passes it through the checks, asks for the user
 * and only then posts it. Apart from all this, a timer drives a banner with the rates in force.
 */
#include "assessment/frmAssessmentEntry.h"

#include "assessment/AssessmentChecks.h"
#include "assessment/AssessmentRates.h"
#include "assessment/SlipPrint.h"
#include "charging/frmChargeSlipNo.h"
#include "core/frmUserValidation.h"
#include "hospital/clsListDrugs.h"
#include "packages/Pickers.h"
#include "packages/frmSpecimenEntry.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmAssessmentEntry.h"

#include <QApplication>

namespace assessment {
namespace {

// Typed as the doctor's code, this skips the search, and the name is typed by hand.
constexpr char UnlistedDoctor[] = "0";

// Answers a null character for the apostrophe, and what UpperCaseKey makes of any other key.
QChar CodeKey(QChar key)
{
    return key == '\'' ? QChar() : ui::UpperCaseKey(key);
}

// By the profile's columns.
std::vector<ui::EntryColumn> EntryColumns()
{
    // The order counts: the grid and the entry rules address a cell by its column number, so a
    // column moved here has to move in AssessmentEntry too.
    return {{.Caption = "Department", .Width = 90, .MaxLength = 6, .Filter = CodeKey},
            {.Caption = "Code", .Width = 100, .MaxLength = 20, .Filter = CodeKey},
            {.Caption = "Particular"},
            {.Caption = "Price",
             .Width = 96,
             .IsNumber = true,
             .MaxLength = 12,
             .Filter = ui::AnyKeyButApostrophe,
             .ShowsCents = true},
            {.Caption = "Quantity", .Width = 80, .IsNumber = true, .MaxLength = 6, .Filter = ui::DigitKey},
            {.Caption = "Amount",
             .Width = 100,
             .IsNumber = true,
             .MaxLength = 12,
             .Filter = ui::AnyKeyButApostrophe,
             .ShowsCents = true},
            {.Caption = "Stat", .Width = 50, .MaxLength = 1, .Filter = ui::AnyKeyButApostrophe}};
}

} // namespace

// Answers what AssessmentEntry asks while a line is being entered, by opening the dialogs over the
// window. The entry knows only the AssessmentDialogs interface, so its rules need no window of
// their own.
class frmAssessmentEntry::Dialogs final : public AssessmentDialogs
{
public:
    // The searches are built once and kept as long as the window. Whether medicines are listed by
    // generic or by brand name is settled here, so a change of SearchByGeneric shows only in a
    // window opened later.
    Dialogs(QWidget* window, const core::Session& session)
        : m_window(window), m_session(session), m_codes(window, session.Db()), m_drugs(window, session.Db()),
          m_medicines(window, session.Db(),
                      session.Hospital().SearchByGeneric ? hospital::DrugNames::Generic : hospital::DrugNames::Brand)
    {}

    void Show(const base::Notice& notice) override { ui::Show(m_window, notice); }
    bool Confirm(const base::Notice& question) override { return ui::Confirm(m_window, question); }

    std::optional<charging::RevenueCode> ValidateRevenue(const QString& typed) override
    {
        return charging::clsRevenueCode(m_session).ValidateRevenue(m_window, typed);
    }

    std::optional<hospital::DoctorRecord> FindDoctor(const QString& typed) override { return m_codes.Doctor(typed); }

    std::optional<hospital::ExamRecord> FindExam(hospital::ExamKind kind, const QString& typed) override
    {
        return m_codes.Exam(kind, typed);
    }

    std::optional<hospital::OtherRevenueRecord> FindService(const QString& department, const QString& typed) override
    {
        return m_codes.Service(department, typed);
    }

    std::optional<QString> PickDrug(const QString& location, const QString& typed) override
    {
        return m_drugs.ShowList(location, typed);
    }

    std::optional<QString> PickMedicine(const QString& location, const QString& typed) override
    {
        return m_medicines.ShowList(location, typed);
    }

    QString PickSpecimen(const QString& examCode) override
    {
        // Only the SpecimenID of what was picked goes back to the entry.
        return packages::PickSpecimen(m_window, m_session.Db(), examCode).SpecimenID;
    }

private:
    // The window owns this object through m_dialogs, so the plain pointer stays valid for as long
    // as it is used.
    QWidget* m_window;
    const core::Session& m_session;
    hospital::clsCodeSearch m_codes;
    hospital::clsListDrugs m_drugs;
    hospital::clsListDrugs m_medicines;
};

frmAssessmentEntry::frmAssessmentEntry(QWidget* parent, core::Session& session, core::Patient patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmAssessmentEntry>()), m_session(session),
      m_patient(std::move(patient)), m_dialogs(std::make_unique<Dialogs>(this, session)),
      m_entry(std::make_unique<AssessmentEntry>(session, *m_dialogs))
{
    m_ui->setupUi(this);
    IgnoreEscape();
    m_ui->txtSname->setText(m_patient.Name);
    m_ui->txtHospNum->setText(m_patient.HospNum);
    m_ui->txtIdnum->setText(m_patient.IdNum);
    // The help list floats over the grid's right side, so that the grid keeps its width.
    m_ui->layMiddle->removeWidget(m_ui->grdRevenue);
    m_ui->grdRevenue->hide();
    m_ui->grdRevenue->SetColumns({{"Code", "RevenueID", 70}, {"Department", "RevenueName"}});
    m_ui->lblMessageRates->hide();

    ui::FilterKeys(m_ui->txtDoctorID, ui::UpperCaseKey);
    ui::FilterKeys(m_ui->txtDoctor, ui::UpperCaseKey);
    m_doctor = ui::CodeField(m_ui->txtDoctorID, m_ui->txtDoctor, m_ui->cmdDoctor);
    m_doctor.OnLookUp(
        [this] {
            // There is nothing to search for under this code: the user goes on to the name box,
            // where Enter opens the grid. Blanks around the code do not count.
            if (m_doctor.Code().trimmed() == UnlistedDoctor)
                ui::MoveFocusTo(m_ui->txtDoctor);
            else
                FindDoctor();
        },
        [this] { FindDoctor(); });
    ui::OnEnter(m_ui->txtDoctor, [this] { OpenGrid(); });
    ui::OnEvent(m_ui->lblRevenuecodes, QEvent::MouseButtonPress, [this](QEvent*) {
        const QRect exams = m_ui->fraExams->geometry();
        const int width = m_ui->grdRevenue->maximumWidth();
        // Placed anew at each opening, as the list has left the layout and no longer follows the
        // frame. In a frame 300 high whose top is at 50, the list starts at 74 and is 268 high,
        // which leaves 8 pixels free below it. The width is the list's maximum width, so the form
        // has to set one.
        m_ui->grdRevenue->setGeometry(exams.right() - width - 8, exams.top() + 24, width, exams.height() - 32);
        m_ui->grdRevenue->raise();
        m_ui->grdRevenue->show();
        return true;
    });
    // The help label turns red under the pointer, and dark blue once the pointer has left it.
    ui::OnEvent(m_ui->lblRevenuecodes, QEvent::Enter, [this](QEvent*) {
        ui::SetTextColour(*m_ui->lblRevenuecodes, ui::colour::Alert);
        return false;
    });
    ui::OnEvent(m_ui->lblRevenuecodes, QEvent::Leave, [this](QEvent*) {
        ui::SetTextColour(*m_ui->lblRevenuecodes, ui::colour::MarkedText);
        return false;
    });
    // Watched on the viewport, because a scrolling view receives the mouse presses on its cells
    // there and not on itself.
    ui::OnEvent(m_ui->grdRevenue->viewport(), QEvent::MouseButtonPress, [this](QEvent*) {
        m_ui->grdRevenue->hide();
        return true;
    });
    ui::OnClick(m_ui->cmdPackage, [this] { ViewPackages(); });
    ui::OnClick(m_ui->cmdSavePrint, [this] { Save(Finish::Print); });
    ui::OnClick(m_ui->cmdSave, [this] { Save(Finish::ShowNumber); });
    ui::OnClick(m_ui->cmdDelete, [this] { DeleteLine(); });
    ui::OnClick(m_ui->cmdExit, [this] { reject(); });
    connect(m_ui->grdTable, &ui::EntryGrid::LinesChanged, this, &frmAssessmentEntry::ShowLines);

    // The order counts from here on: the entry is started for the patient before the grid is set
    // up on it, and the total is shown once the lines stand.
    m_entry->Start(m_patient);
    m_settings = core::LoadHemoSettings(session.Db());
    m_ui->grdRevenue->SetRows(AssessmentStore(session.Db()).LoadRevenueCodes());
    m_ui->grdTable->SetUp(EntryColumns(), *m_entry);
    m_ui->grdTable->Reload(m_entry->FirstCell());
    m_ui->chkStat->setChecked(m_entry->IsStat());
    ShowLines();

    m_banner.setInterval(100);
    // When a tick fails, the timer is stopped; at 100 ms it would otherwise run into the same
    // failure ten times a second.
    connect(&m_banner, &QTimer::timeout, this, [this] {
        if (!ui::Guard(this, [this] { TickBanner(); }))
            m_banner.stop();
    });
    // Without both settings the timer never starts, and the label stays hidden as it was left
    // above.
    if (m_settings.IsAllowNewHemoStatRate && m_settings.IsAssesmentMarkUp) {
        // The banner comes and goes without moving the window's contents.
        QSizePolicy bannerSpace = m_ui->lblMessageRates->sizePolicy();
        bannerSpace.setRetainSizeWhenHidden(true);
        m_ui->lblMessageRates->setSizePolicy(bannerSpace);
        m_banner.start();
    }
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

void frmAssessmentEntry::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    // A window that is restored gets a show event again. The flag limits the move to the first
    // showing, so that later the focus stays where the user left it.
    if (!m_isActivated) {
        m_isActivated = true;
        m_ui->txtDoctorID->setFocus();
    }
}

void frmAssessmentEntry::FindDoctor()
{
    const auto doctor = hospital::clsCodeSearch(this, m_session.Db()).Doctor(m_doctor.Code());
    // Without a doctor, the fields, the grid and the buttons stay as they are.
    if (!doctor)
        return;
    // Reads "DR. LAST, FIRST MIDDLE"; without a middle name a blank is left at the end.
    m_doctor.Set(doctor->ResultCode, "DR. " + doctor->LastName + ", " + doctor->FirstName + " " + doctor->MiddleName);
    OpenGrid();
    for (QWidget* button : {m_ui->cmdPackage, m_ui->cmdSavePrint, m_ui->cmdSave, m_ui->cmdDelete})
        button->setEnabled(true);
}

// Reached in two ways: from a doctor that was found, and by Enter in the name box, which serves a
// name typed by hand.
void frmAssessmentEntry::OpenGrid()
{
    m_ui->fraExams->setEnabled(true);
    m_ui->grdTable->setFocus();
}

void frmAssessmentEntry::ViewPackages()
{
    // The picker is given the lines already held. When nothing is picked the entry is left alone,
    // but the grid is opened and reloaded all the same.
    if (const auto picked = packages::PickGenericPackage(this, m_session, m_entry->HeldLines()))
        m_entry->TakePackage(*picked);
    m_ui->fraExams->setEnabled(true);
    m_ui->grdTable->setFocus();
    m_ui->grdTable->Reload();
}

void frmAssessmentEntry::DeleteLine()
{
    const int row = m_ui->grdTable->CurrentCell().Row;
    if (!m_entry->Lines().at(row).HasText()) {
        ui::Show(this, base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE"));
    } else if (ui::Confirm(this, base::Question("Are you sure to delete the request?", "MESSAGE"))) {
        m_entry->DeleteRow(row);
        // The cursor must land on a row that still exists. If row 3 goes and three rows are left,
        // min(3, 2) puts it on row 2; if row 1 goes, it stays on row 1.
        m_ui->grdTable->Reload({std::min(row, m_entry->RowCount() - 1), m_entry->FirstCell().Column});
    }
    ShowLines();
    m_ui->grdTable->setFocus();
}

Assessment frmAssessmentEntry::Current() const
{
    return {.Patient = m_patient,
            .RequestingDoctor = {m_doctor.Code(), m_doctor.Description()},
            .Lines = m_entry->Lines(),
            .Remarks = m_ui->txtRemarks->text(),
            .PackageCode = m_entry->PackageCode()};
}

// The checks run in a fixed order: the text still in the editor, blank entries, the doctor and the
// other rules, then the total. The first that refuses ends the save with the window still open, so
// nothing is posted and no user is asked for until all have passed.
void frmAssessmentEntry::Save(Finish finish)
{
    if (!m_ui->grdTable->TakeTyped())
        return;
    // Taken once, and only after the grid has taken the text in its editor. What is checked below
    // is therefore the very value that is posted, whatever the dialogs in between do.
    const Assessment assessment = Current();
    if (const auto blank = CheckBlank(assessment)) {
        ui::Show(this, *blank);
        return m_ui->grdTable->setFocus();
    }
    const core::ItemChecks checks(m_session.Db());
    // The doctor lookup is handed in as a function, so that CheckAssessment itself needs no
    // database.
    const auto refusal =
        CheckAssessment(assessment, [&](const QString& doctor) { return checks.IsValidDoctorID(doctor); });
    if (refusal)
        return ui::Show(this, *refusal);
    if (const auto below = CheckTotal(assessment)) {
        ui::Show(this, below->Notice);
        // The grid first, so that the editor it opens on the amount takes the focus from it.
        m_ui->grdTable->setFocus();
        return m_ui->grdTable->Reload(m_entry->OpenAmount(below->Row));
    }
    // The assessment is posted under the UserID answered here. No answer ends the save, with the
    // lines still in the window.
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;

    QString number;
    {
        // The block ends the wait cursor before the next dialog opens. If Save throws, accept() is
        // not reached and the window keeps its lines.
        const ui::WaitCursor wait;
        number = AssessmentPoster(m_session).Save(assessment, user->UserID, finish);
    }
    // Saved: whatever fails from here on, the window closes, so that the assessment is not saved twice.
    ui::Guard(this, [&] {
        if (finish == Finish::Print)
            PrintAssessmentSlip(this, m_session, {.Number = number, .IdNum = m_patient.IdNum});
        else
            charging::ShowChargeSlipNo(this, number);
    });
    accept();
}

void frmAssessmentEntry::ShowLines()
{
    m_ui->txtGross->setText(m_entry->Total());
}

// The banner types its text one character a tick, shows it whole for a tick, and blanks for one.
void frmAssessmentEntry::TickBanner()
{
    // Not while a dialog over the window waits for the user.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    // The code is read from the database at most once a second, though the banner ticks ten times
    // in that span. A timer that is not valid yet means that nothing was read so far.
    if (!m_surchargeRead.isValid() || m_surchargeRead.elapsed() >= 1000) {
        m_surchargeCode = core::Surcharges(m_session.Db(), m_settings).GetSurchargeCode();
        m_surchargeRead.start();
    }
    QLabel* banner = m_ui->lblMessageRates;
    const QString text = RatesInForce(m_surchargeCode);
    const QString shown = banner->text();
    if (text != shown) {
        // The length of the text on show is the only record of progress. "RATE" appears as "R",
        // "RA", "RAT" and "RATE" on four ticks, and is cleared on the fifth. If the text changes
        // midway, the new one goes on from the length reached.
        banner->setText(text.left(static_cast<int>(shown.size()) + 1));
        banner->setVisible(!text.isEmpty());
    } else {
        // Also reached when both texts are empty, so the label stays hidden while there is nothing
        // to tell.
        banner->clear();
        banner->hide();
    }
}

} // namespace assessment
