/*
 * Puts the entry grid on top of a LineEntry, which holds the lines and decides what typing does,
 * and gives that LineEntry dialogs that open over the panel. Edits in the grid come back through
 * LinesChanged to ShowLines, which renews the help line and the total. Methods that change the
 * lines directly reload the grid afterwards, since it shows the texts that LineEntry holds. SetUp
 * creates the session pointer's users, so the other slip methods need it to have run.
 */
#include "charging/EntryPanel.h"

#include "base/Numbers.h"
#include "charging/HeadingStore.h"
#include "charging/PackageLines.h"
#include "hospital/clsListDrugs.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_EntryPanel.h"

#include <QApplication>
#include <QScopeGuard>

namespace charging {
namespace {

// The dot and the slash go round the digit filter; it judges every other key.
QChar NumberKey(QChar key)
{
    return key == '.' || key == '/' ? key : ui::DigitKey(key);
}

QChar DosageKey(QChar key)
{
    return key == '.' ? QChar() : ui::UpperCaseKey(key);
}

// By entry_column.
std::vector<ui::EntryColumn> EntryColumns(const SlipProfile& profile)
{
    // The order must follow entry_column, because the grid's column number picks the text, the
    // hint and the step in LineEntry. Amount has no length or filter, as LineEntry never lets it
    // be edited.
    return {{.Caption = "Dept.Code", .Width = 84, .MaxLength = 6},
            {.Caption = "Item Code", .Width = 92, .MaxLength = 8},
            {.Caption = "Item Description", .MaxLength = profile.DescriptionLength},
            {.Caption = "Dosage", .Width = 72, .MaxLength = 20, .Filter = DosageKey},
            {.Caption = "Quantity", .Width = 72, .IsNumber = true, .MaxLength = 6, .Filter = NumberKey},
            {.Caption = "Unit Price",
             .Width = 96,
             .IsNumber = true,
             .MaxLength = 10,
             .Filter = NumberKey,
             .ShowsCents = true},
            {.Caption = "Amount", .Width = 96, .IsNumber = true, .ShowsCents = true},
            {.Caption = "Stat", .Width = 46, .MaxLength = 3}};
}

} // namespace

// Answers LineEntry's questions with real windows, so that the typing rules themselves need no
// widget.
class EntryPanel::Dialogs final : public EntryDialogs
{
public:
    Dialogs(QWidget* window, db::Connection& db) : m_window(window), m_codes(window, db), m_drugs(window, db) {}

    void Show(const base::Notice& notice) override { ui::Show(m_window, notice); }
    bool Confirm(const base::Notice& question) override { return ui::Confirm(m_window, question); }

    std::optional<hospital::DoctorRecord> FindDoctor(const QString& typed) override { return m_codes.Doctor(typed); }
    std::optional<hospital::DosageRecord> FindDosage(const QString& typed) override { return m_codes.Dosage(typed); }

    std::optional<hospital::OtherRevenueRecord> FindService(const QString& department, const QString& typed) override
    {
        return m_codes.Service(department, typed);
    }

    std::optional<QString> PickDrug(const QString& location, const QString& typed) override
    {
        return m_drugs.ShowList(location, typed);
    }

private:
    QWidget* m_window;
    hospital::clsCodeSearch m_codes;
    hospital::clsListDrugs m_drugs;
};

EntryPanel::EntryPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::EntryPanel>())
{
    m_ui->setupUi(this);
    // Each setFocus() on the panel thereby lands in the grid, which the methods below rely on.
    setFocusProxy(m_ui->mshflexEntry);
    m_ui->fraDept->hide();
    m_ui->chkDiscounted->hide();
    m_ui->grdRevenue->SetColumns({{"Code", 0, 56}, {"Description", 1}});
}

EntryPanel::~EntryPanel()
{
    // The child widgets are deleted by the QWidget destructor, after m_ui is gone. A focus change
    // during that would still reach FollowFocus, which reads m_ui.
    disconnect(qApp, nullptr, this, nullptr);
}

void EntryPanel::SetUp(const core::Session& session, const SlipProfile& profile)
{
    // Only the address is kept, so the session must outlive the panel. LineEntry keeps the profile
    // by reference too, with the same condition.
    m_session = &session;
    // Made before the LineEntry, which holds a reference to it; the members are declared in this
    // order, so that LineEntry is also destroyed first.
    m_dialogs = std::make_unique<Dialogs>(this, session.Db());
    m_entry = std::make_unique<LineEntry>(session, *m_dialogs, profile);

    connect(m_ui->mshflexEntry, &ui::EntryGrid::LinesChanged, this, &EntryPanel::ShowLines);
    connect(qApp, &QApplication::focusChanged, this, &EntryPanel::FollowFocus);
    ui::OnEvent(m_ui->fraDept, QEvent::MouseButtonPress, [this](QEvent*) {
        m_ui->fraDept->hide();
        return true;
    });
    ui::OnClick(m_ui->chkDiscounted, [this] {
        m_entry->RepriceStock(m_ui->chkDiscounted->isChecked());
        m_ui->mshflexEntry->Reload();
    });
    m_ui->mshflexEntry->StepWithHomeAndEnd();
    m_ui->mshflexEntry->SetUp(EntryColumns(profile), *m_entry);
}

void EntryPanel::StartSlip(const core::Patient& patient)
{
    // Emptied before StartOfEntryLine is asked, which counts the lines. The total comes last
    // because taking the focus can run ShowLines, which would write the grand total over the "0".
    m_entry->StartSlip(patient);
    m_ui->fraDept->hide();
    setFocus();
    m_ui->mshflexEntry->Reload(m_entry->StartOfEntryLine());
    // A fresh slip shows the "0" that a save leaves, until a line is worked in.
    ShowTotal("0");
}

void EntryPanel::ChangePatient(const core::Patient& patient)
{
    // Shown even when a look-up fails, since the lines not priced again have lost their item.
    const auto show = qScopeGuard([this] { m_ui->mshflexEntry->Reload(); });
    m_entry->ChangePatient(patient);
}

void EntryPanel::LoadChargingCodes()
{
    const db::Rows departments = HeadingStore(m_session->Db()).LoadChargingCodes();
    QStringList codes;
    for (const db::Row& department : departments)
        codes << department.Text(0);
    // Until these codes are set, LineEntry refuses every department typed, apart from a package's
    // code.
    m_entry->SetDepartments(codes);
    m_ui->grdRevenue->SetRows(departments);
}

const ChargeLines& EntryPanel::Lines() const
{
    return m_entry->Lines();
}

bool EntryPanel::TakeTyped()
{
    return m_ui->mshflexEntry->TakeTyped();
}

void EntryPanel::ToggleDepartmentCodes()
{
    // isHidden reads the frame's own state. isVisible would also be false while the panel itself
    // is not on screen.
    m_ui->fraDept->setVisible(m_ui->fraDept->isHidden());
    setFocus();
}

void EntryPanel::PickPackage(packages::EntryMode mode)
{
    // When nothing is picked the lines stay as they are, and only the focus returns. The entry
    // line is asked for after AddPackage, since the added lines can move it.
    if (const auto package = packages::PickAdmissionPackage(this, *m_session, HeldLinesOf(Lines()), mode)) {
        m_entry->AddPackage(LinesOf(*package));
        m_ui->mshflexEntry->Reload(m_entry->StartOfEntryLine());
    }
    setFocus();
}

void EntryPanel::DeleteLine(const QString& questionTitle, const QString& refusalTitle)
{
    if (!Lines()[m_ui->mshflexEntry->CurrentCell().Row].HasText())
        ui::Show(this, base::Information("Row cannot be deleted because there are no entries yet.", refusalTitle));
    else if (ui::Confirm(this, base::Question("Are you sure to delete the request?", questionTitle)))
        ClearLine();
    // Runs after a refusal or a "no" as well, so a text set by ShowTotal gives way to the grand
    // total.
    ShowLines();
}

void EntryPanel::ClearLine()
{
    // Asks nothing, unlike DeleteLine. The row is read before the deletion, and the editor then
    // opens at the same row number.
    const int row = m_ui->mshflexEntry->CurrentCell().Row;
    m_entry->DeleteRow(row);
    m_ui->mshflexEntry->Reload({row, entry_column::Department});
    setFocus();
}

void EntryPanel::GoToLine(int row)
{
    // The grid first, so that the editor it opens takes the focus from it.
    setFocus();
    m_ui->mshflexEntry->Reload({row, entry_column::Department});
}

void EntryPanel::ShowTotal(const QString& text)
{
    m_ui->txtTotal->setText(text);
}

QWidget* EntryPanel::LinesArea() const
{
    // In a scrolling view the mouse events go to the viewport, not to the view itself.
    return m_ui->mshflexEntry->viewport();
}

void EntryPanel::ShowLines()
{
    // A cell that has no hint of its own, as the stat mark, leaves the one before it.
    if (const QString help = m_entry->Help(m_ui->mshflexEntry->CurrentCell()); !help.isEmpty())
        m_ui->lblMessage->setText(help);
    ShowTotal(base::FormatAmount(Lines().GrandTotal()));
}

// The cell editor comes and goes, so no one control could report this.
void EntryPanel::FollowFocus(QWidget* from, QWidget* to)
{
    const QWidget* grid = m_ui->mshflexEntry;
    // A null from means that no widget here had the focus, as on return from another program, and
    // a different window means a dialog has closed; neither counts as entering. Moves between the
    // grid and its own editor are left out by the test on from, and a null to fails the last test.
    if (from && from->window() == window() && !grid->isAncestorOf(from) && grid->isAncestorOf(to)) {
        ShowLines();
        emit Entered();
    }
}

} // namespace charging
