#include "supplies/frmRequestEntry.h"

#include "base/Error.h"
#include "core/Accounts.h"
#include "core/UserLog.h"
#include "core/frmUserValidation.h"
#include "hospital/clsListDrugs.h"
#include "supplies/RequestForm.h"
#include "supplies/frmReprintRequestForm.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmRequestEntry.h"

#include <QHeaderView>
#include <QShortcut>

namespace supplies {
namespace {

using namespace request_column;

constexpr char SaveFailed[] = "Error While Saving Pharmacy Requests  ";

// The slash gets through, so that "1/2" is typed as it was meant and refused, rather than taken as 12.
QChar QuantityKey(QChar key)
{
    return key == '/' ? key : ui::DigitKey(key);
}

// A free line's amount may hold cents.
QChar AmountKey(QChar key)
{
    return key == '.' || key == '/' ? key : ui::DigitKey(key);
}

std::vector<ui::EntryColumn> ColumnsOf(const RequestProfile& profile)
{
    std::vector<ui::EntryColumn> columns{
        {.Caption = "#", .Width = 34, .Filter = {}},
        {.Caption = "Code", .Width = 80, .MaxLength = 6},
        {.Caption = "Item Description", .Width = 0, .MaxLength = 35},
        {.Caption = "Dosage", .Width = 80, .MaxLength = 8},
        {.Caption = "Quantity", .Width = 80, .IsNumber = true, .MaxLength = 5, .Filter = QuantityKey},
        {.Caption = "Amount", .Width = 90, .IsNumber = true, .MaxLength = 5, .Filter = AmountKey, .ShowsCents = true},
        {.Caption = "Remarks", .Width = 200, .MaxLength = 30}};
    if (profile.IsPharmacy())
        columns.push_back({.Caption = "", .Width = 1, .Filter = {}});
    return columns;
}

} // namespace

class frmRequestEntry::Dialogs : public RequestDialogs
{
public:
    Dialogs(QWidget* window, const core::Session& session, const RequestProfile& profile,
            const core::ChartPatient& patient)
        : m_window(window), m_codes(window, session.Db()),
          m_items(window, session.Db(),
                  profile.IsPharmacy() && session.Hospital().SearchByGeneric ? hospital::DrugNames::Generic
                                                                             : hospital::DrugNames::Brand,
                  PricesFor(patient))
    {}

    void Show(const base::Notice& notice) override { ui::Show(m_window, notice); }
    bool Confirm(const base::Notice& question) override { return ui::Confirm(m_window, question); }
    std::optional<QString> PickItem(const QString& location, const QString& typed) override
    {
        return m_items.ShowList(location, typed);
    }
    std::optional<hospital::DosageRecord> FindDosage(const QString& typed) override { return m_codes.Dosage(typed); }

private:
    QWidget* m_window;
    hospital::clsCodeSearch m_codes;
    hospital::clsListDrugs m_items;
};

frmRequestEntry::frmRequestEntry(QWidget* parent, core::Session& session, RequestKind kind,
                                 const core::ChartPatient& patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmRequestEntry>()), m_session(session), m_profile(ProfileOf(kind)),
      m_patient(patient), m_dialogs(std::make_unique<Dialogs>(this, session, m_profile, patient)),
      m_lines(session, m_profile, patient, *m_dialogs), m_store(session)
{
    m_ui->setupUi(this);
    setObjectName(m_profile.WindowName);
    setWindowTitle(m_profile.Caption);
    m_ui->cmdSave->setObjectName(m_profile.SaveButton);
    m_ui->cmdRePrint->setVisible(session.Kidney().AllowPrintRequestForm);
    IgnoreEscape(); // Close is the way out

    ui::EntryGrid& grid = *m_ui->mshflexEntry;
    grid.verticalHeader()->hide(); // the lines carry their own numbers
    grid.StepWithHomeAndEnd();
    grid.SetUp(ColumnsOf(m_profile), m_lines);
    if (!m_profile.IsPharmacy())
        grid.setColumnHidden(Dosage, true);
    else
        grid.setColumnHidden(GenericFlag, true);
    grid.Reload({0, Code});
    ShowPrompt(Code);
    QObject::connect(&grid, &ui::EntryGrid::CurrentCellChanged, this,
                     [this](base::Cell cell) { ShowPrompt(cell.Column); });

    auto* f3 = new QShortcut(Qt::Key_F3, this);
    f3->setContext(Qt::WindowShortcut);
    ui::Connect(f3, &QShortcut::activated, this, [this] { DeleteRow(); });
    ui::OnClick(m_ui->cmdSave, [this] { Save(); });
    ui::OnClick(m_ui->vkcmdDelete, [this] { DeleteButton(); });
    ui::OnClick(m_ui->vkcmdClose, [this] { reject(); });
    ui::OnClick(m_ui->cmdRePrint, [this] { Reprint(); });
    grid.setFocus();
}

frmRequestEntry::~frmRequestEntry() = default;

void frmRequestEntry::ShowPrompt(int column)
{
    if (const auto prompt = RequestLines::Prompt(column))
        m_ui->lblMessage->setText(*prompt);
}

void frmRequestEntry::DeleteRow()
{
    ui::EntryGrid& grid = *m_ui->mshflexEntry;
    grid.Reload(m_lines.DeleteRow(grid.CurrentCell().Row));
    grid.setFocus();
}

void frmRequestEntry::DeleteButton()
{
    ui::EntryGrid& grid = *m_ui->mshflexEntry;
    grid.setFocus(); // typing goes on in the grid
    const int row = grid.CurrentCell().Row;
    if (const auto refusal = m_lines.CheckDelete(row))
        return ui::Show(this, *refusal);
    base::Cell next = grid.CurrentCell();
    if (ui::Confirm(this, base::Question("Are you sure to delete the request?", "MESSAGE")))
        next = m_lines.RemoveRow(row);
    m_lines.Renumber();
    grid.Reload(next);
}

void frmRequestEntry::Save()
{
    const auto noData = [this] {
        if (m_lines.HasCompleteLine())
            return false;
        ui::Show(this, base::Question("Cannot continue. No Data to save !", "Information"));
        return true;
    };
    const auto billClosed = [this] {
        if (!core::Accounts(m_session.Db()).IsBillClosed(m_patient.IdNum.trimmed()))
            return false;
        ui::Show(this,
                 base::Information("Patient's bill has been closed.  Please verify with Billing section.", "MESSAGE"));
        return true;
    };

    m_ui->mshflexEntry->setFocus(); // where typing goes on after a refusal
    if (!m_ui->mshflexEntry->TakeTyped())
        return;
    QString requestNum;
    try {
        // Each window keeps its own order of checks.
        if (m_profile.IsPharmacy() ? billClosed() || noData() : noData() || billClosed())
            return;
        const auto user = core::ValidateUser(this, m_session);
        if (!user)
            return;
        requestNum = m_store.Save(m_patient, m_lines, user->UserID);
    } catch (const base::Error& failure) {
        return ui::Show(this, {SaveFailed + failure.Message()});
    }

    // The request is saved: whatever fails from here on is told as that, and nothing is sent again.
    QWidget* opener = parentWidget();
    accept();
    ui::Show(opener, base::Information("Successfully Saved...", "Hemodialysis"));
    ui::Guard(opener, [&] { core::UserLog(m_session).Remark(m_profile.SaveRemark); });
    if (!requestNum.isEmpty())
        PrintRequestForm(opener, m_session, m_profile, m_patient.IdNum, requestNum, m_profile.PrintCaption);
}

void frmRequestEntry::Reprint()
{
    frmReprintRequestForm(this, m_session, m_profile, m_patient.IdNum).exec();
}

} // namespace supplies
