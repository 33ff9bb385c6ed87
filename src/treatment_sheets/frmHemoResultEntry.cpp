#include "treatment_sheets/frmHemoResultEntry.h"

#include "core/Session.h"
#include "treatment_record/clsHemoMain.h"
#include "treatment_sheets/Typing.h"
#include "treatment_sheets/frmHemoSheet.h"
#include "treatment_sheets/frmTreatmentSheet.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmHemoResultEntry.h"

#include <QKeyEvent>

namespace treatment_sheets {
namespace {

constexpr int HemoSheetVersion = 1;
constexpr int TreatmentSheetVersion = 2;

void SayNoRecords(QWidget* parent)
{
    ui::Show(parent, {"No Records Found...", "Verification"});
}

// The procedures choose the columns, so the widths follow what they return.
void Fill(ui::ListGrid* list, const db::Rows& rows, const QString& whenEmpty = {})
{
    constexpr int Padding = 10;
    list->SetRows(rows);
    list->SetEmptyText(whenEmpty);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setResizeContentsPrecision(100);
    list->resizeColumnsToContents();
    for (int column = 0; column < header->count() - 1; ++column)
        header->resizeSection(column, header->sectionSize(column) + Padding);
    header->setStretchLastSection(true);
}

constexpr char NoTreatments[] = "No treatment of this patient type, name and date awaits a sheet.";

} // namespace

void OpenResults(QWidget* parent, core::Session& session, core::ResultMode mode, ListProfile profile)
{
    const treatment_record::clsHemoMain unit(session.Db());
    if ((mode == core::ResultMode::Entry ? unit.CheckHemologbook() : unit.CheckHemoTBResult()) == 0)
        return SayNoRecords(parent);

    frmHemoResultEntry list(parent, session, mode, profile);
    list.exec();
    if (QDialog* sheet = list.ChosenSheet())
        sheet->exec();
}

frmHemoResultEntry::frmHemoResultEntry(QWidget* parent, core::Session& session, core::ResultMode mode,
                                       ListProfile profile)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmHemoResultEntry>()), m_session(session), m_lists(session.Db()),
      m_isEntry(mode == core::ResultMode::Entry), m_profile(profile),
      m_sheetVersion(profile == ListProfile::Older ? HemoSheetVersion
                                                   : core::LoadHemoFlags(session.Db()).TreatmentSheetVersion)
{
    m_ui->setupUi(this);
    m_ui->dtAdmDate->setDate(session.Now().date());
    ui::OnKey(m_ui->txtSearch, Qt::Key_Down, [this] { m_ui->MSHKidneyPatient->TakeFocus(); });
    ui::OnClick(m_ui->cmdExit_0, [this] { reject(); });
    if (profile == ListProfile::Older)
        SetUpOlderList();
    else if (m_isEntry)
        SetUpEntry();
    else
        SetUpInquiry();
    m_ui->txtSearch->setFocus();
}

frmHemoResultEntry::~frmHemoResultEntry() = default;

void frmHemoResultEntry::SetUpEntry()
{
    m_ui->Frame1->hide();
    m_ui->cmdExit_1->hide();
    m_ui->MSHKidneyPatient->SetEmptyText("Press Search, choose the patient type, and press Search again.");
    ui::Connect(m_ui->optType_1, &QRadioButton::toggled, this, [this] {
        m_ui->Label3->setText(m_ui->optType_1->isChecked() ? "Admission Date:" : "Transaction Date:");
    });
    ui::OnClick(m_ui->cmdSearch, [this] { SearchTreatments(); });
    ui::Connect(m_ui->MSHKidneyPatient, &ui::ListGrid::Chosen, this, [this](const db::Row& row) { EnterSheet(row); });
}

void frmHemoResultEntry::SetUpInquiry()
{
    m_ui->dtAdmDate->setEnabled(false);
    SetUpResultList({"HOSP. #", "IDNUM #", "ADMISSION DATE", "REQUESTNUM"});
    const auto search = [this] {
        // What the results showed belongs to a patient of the list that goes.
        EmptyResultList();
        Fill(m_ui->MSHKidneyPatient, m_lists.PatientsWithResults(m_ui->txtSearch->text()),
             "No patient of this name has a sheet.");
    };
    OnSearchKey(search);
    ui::OnClick(m_ui->cmdSearch, search);
}

void frmHemoResultEntry::SetUpOlderList()
{
    setObjectName("frmHemoResultEntry_ver1");
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->Label4, m_ui->Frame3, m_ui->Label3, m_ui->dtAdmDate, m_ui->cmdSearch})
        control->hide();
    SetUpResultList({"HOSP. #", "IDNUM #", "REQUEST #", "PATIENT", "EXAMS", "TRANSDATE", "PATIENT TYPE", "ENCODER"});
    OnSearchKey([this] {
        Fill(m_ui->MSHFlexKidneyList, m_lists.AwaitingByName(m_ui->txtSearch->text()));
        OfferFirstResult();
    });
    Fill(m_ui->MSHKidneyPatient, m_lists.AllTreatments(m_isEntry));
}

void frmHemoResultEntry::SetUpResultList(const QStringList& captions)
{
    ui::ListGrid* results = m_ui->MSHFlexKidneyList;
    m_ui->Label1->hide();
    m_resultCaptions = captions;
    EmptyResultList();
    ui::Connect(m_ui->MSHKidneyPatient, &ui::ListGrid::CurrentRowChanged, this,
                [this](const db::Row& row) { ListResults(row); });
    ui::OnEnter(m_ui->MSHKidneyPatient, [results] { results->TakeFocus(); });
    ui::Connect(results, &ui::ListGrid::CurrentRowChanged, this, [this] { m_ui->cmdExit_1->setEnabled(true); });
    ui::Connect(results, &ui::ListGrid::Chosen, this, [this] { ChooseResult(); });
    ui::OnClick(m_ui->cmdExit_1, [this] { ChooseResult(); });
}

void frmHemoResultEntry::EmptyResultList()
{
    Fill(m_ui->MSHFlexKidneyList, db::Rows(m_resultCaptions, {}), "Choose a patient above.");
}

// The search sees the box as it was before the key; Enter searches the whole text.
void frmHemoResultEntry::OnSearchKey(std::function<void()> search)
{
    ui::OnEvent(m_ui->txtSearch, QEvent::KeyPress, [this, search = std::move(search)](QEvent* event) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsCharacter(key) || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter)
            ui::Guard(this, search);
        return false;
    });
}

void frmHemoResultEntry::SearchTreatments()
{
    m_ui->Frame3->setEnabled(true);
    if (!m_ui->optType_0->isChecked() && !m_ui->optType_1->isChecked()) {
        ui::Show(this, base::Information("Select Patient Type."));
        return m_ui->optType_0->setFocus();
    }
    const EntrySearch search{m_ui->optType_0->isChecked(), m_ui->txtSearch->text(), m_ui->dtAdmDate->date()};
    Fill(m_ui->MSHKidneyPatient, m_lists.ListKidneyPatients(search), NoTreatments);
    m_lastSearch = search;
    m_ui->MSHKidneyPatient->TakeFocus();
}

void frmHemoResultEntry::EnterSheet(const db::Row& treatment)
{
    const auto sheet = TreatmentSheetStore(m_session.Db()).Start(LogbookEntryOf(treatment));
    if (!sheet)
        return;
    const int answer =
        m_sheetVersion == HemoSheetVersion
            ? frmHemoSheet(this, m_session, HemoSheetStore(m_session.Db()).Start(TreatmentOf(treatment))).exec()
            : frmTreatmentSheet(this, m_session, *sheet).exec();
    if (answer != Accepted)
        return;
    // Emptied first: should the search fail, the treatment must not stay there to be recorded again.
    Fill(m_ui->MSHKidneyPatient, {});
    Fill(m_ui->MSHKidneyPatient, m_lists.ListKidneyPatients(m_lastSearch), NoTreatments);
    m_ui->MSHKidneyPatient->TakeFocus(); // so that Enter opens the next treatment at once
}

void frmHemoResultEntry::ListResults(const db::Row& patient)
{
    const bool isVersion2 = m_sheetVersion == TreatmentSheetVersion;
    if (isVersion2)
        m_ui->cmdExit_1->setEnabled(false);
    // Emptied first: should the listing fail, another patient's sheets must not stay under this one.
    Fill(m_ui->MSHFlexKidneyList, {});
    Fill(m_ui->MSHFlexKidneyList,
         isVersion2 ? m_lists.TreatmentSheetsOf(patient)
                    : m_lists.HemoSheetsOf(patient, m_ui->txtSearch->text(), m_isEntry),
         "This patient has no sheet of the version that the unit now uses.");
    if (!isVersion2)
        OfferFirstResult();
}

// Select stays enabled under the hemodialysis sheets' results, so it takes the first of them until another is
// clicked, and the list shows which.
void frmHemoResultEntry::OfferFirstResult()
{
    if (m_ui->MSHFlexKidneyList->RowCount() > 0)
        m_ui->MSHFlexKidneyList->SetCurrentPosition(0);
}

void frmHemoResultEntry::ChooseResult()
{
    const auto result = m_ui->MSHFlexKidneyList->CurrentRow();
    m_chosenSheet = result ? SheetOfResult(*result) : nullptr;
    if (!m_chosenSheet)
        return SayNoRecords(this);
    accept();
}

std::unique_ptr<QDialog> frmHemoResultEntry::SheetOfResult(const db::Row& result) const
{
    if (m_sheetVersion == TreatmentSheetVersion) {
        const auto sheet = TreatmentSheetStore(m_session.Db()).Retrieve(SheetNumberOf(result));
        return sheet ? std::make_unique<frmTreatmentSheet>(parentWidget(), m_session, *sheet) : nullptr;
    }
    const HemoSheetStore store(m_session.Db());
    const auto treatment = m_profile == ListProfile::Older ? TreatmentAsListed(result) : TreatmentOf(result);
    const auto sheet = m_isEntry ? store.Start(treatment) : store.Retrieve(treatment);
    return sheet ? std::make_unique<frmHemoSheet>(parentWidget(), m_session, *sheet) : nullptr;
}

} // namespace treatment_sheets
