#include "supplies/frmReturn.h"

#include "core/Prompts.h"
#include "core/Session.h"
#include "core/frmTransaction_UserValidation.h"
#include "supplies/frmListPosted.h"
#include "supplies/frmPendingReturnedItems.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmReturn.h"

#include <QCloseEvent>

namespace supplies {
namespace {

using namespace return_column;

std::vector<ui::EntryColumn> Columns()
{
    return {{.Caption = "Charge Slip", .Width = 90},
            {.Caption = "Code", .Width = 100, .Filter = [](QChar) { return QChar(); }, .Action = "Pick an issued item"},
            {.Caption = "Product Description", .Width = 0},
            {.Caption = "Qty. Issued", .Width = 80, .IsNumber = true},
            {.Caption = "Qty. Returned",
             .Width = 110,
             .IsNumber = true,
             .MaxLength = 5,
             .Filter = [](QChar key) { return key == '.' || (key >= '0' && key <= '9') ? key : QChar(); },
             .TakesOnePoint = true,
             .Step = &ReturnRows::StepQuantity},
            {.Caption = "Stock", .Width = 60, .IsNumber = true},
            {.Caption = "Amount", .Width = 90, .IsNumber = true},
            {.Caption = "Remarks/Reason", .Width = 200}};
}

// What the header's boxes show, each after a blank; the pending requests are headed alike.
PendingHeader Shown(const PatientInfo& patient)
{
    const auto shown = [](const QString& text) { return " " + text; };
    return {.IdNum = shown(patient.AdmissionNumber),
            .HospNo = shown(patient.HospitalNumber),
            .Room = shown(patient.RoomNumber),
            .Station = shown(patient.StationID + " - " + patient.Station),
            .PName = shown(patient.PatientName),
            .Doctor = shown(patient.Doctor),
            .Age = shown(patient.Age),
            .Sex = shown(patient.Sex.left(1))};
}

} // namespace

class frmReturn::Dialogs : public ReturnDialogs
{
public:
    Dialogs(frmReturn& window) : m_window(window) {}

    void Show(const base::Notice& notice) override { ui::Show(&m_window, notice); }
    std::optional<IssuedItem> PickIssued(const QString& chargeSlip) override
    {
        const bool isSupplies = m_window.m_kind == RequestKind::CentralSupply;
        return PickIssuedItem(&m_window, m_window.m_session.Db(),
                              isSupplies ? "List of Issued Supplies" : "List of Issued Medicines",
                              m_window.m_store.RevenueID(), m_window.m_patient.IdNum, chargeSlip);
    }

private:
    frmReturn& m_window;
};

frmReturn::frmReturn(QWidget* parent, core::Session& session, RequestKind kind, const core::ChartPatient& patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmReturn>()), m_session(session), m_kind(kind), m_patient(patient),
      m_store(session.Db(), kind, patient.IdNum), m_dialogs(std::make_unique<Dialogs>(*this)),
      m_rows(m_store, *m_dialogs)
{
    m_ui->setupUi(this);
    const QString word = kind == RequestKind::CentralSupply ? "Supplies" : "Medicines";
    setWindowTitle("Post Returned " + word);
    m_ui->cmdPosted->setText("List of Posted " + word);

    ui::EntryGrid& grid = *m_ui->flexMSEntry;
    grid.StepWithHomeAndEnd();
    grid.SetUp(Columns(), m_rows);
    QObject::connect(&grid, &ui::EntryGrid::LinesChanged, this, [this] { ShowTotals(); });
    QObject::connect(&grid, &ui::EntryGrid::CurrentCellChanged, this, [this] { ShowTotals(); });

    ui::OnClick(m_ui->cmdClearRow, [this] { ClearRow(); });
    ui::OnClick(m_ui->cmdPrintSave, [this] { Send(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    ui::OnClick(m_ui->cmdRevoke, [this] { OpenPending(); });
    ui::OnClick(m_ui->cmdPosted, [this] { OpenPosted(); });
    ui::Guard(this, [this] { Load(); });
}

frmReturn::~frmReturn() = default;

void frmReturn::reject()
{
    if (ui::Confirm(this, base::Question("Are you sure to leave this window?", "Confirmation")))
        Leave();
}

void frmReturn::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        Leave();
    event->setAccepted(!isVisible());
}

void frmReturn::Leave()
{
    if (m_rows.HasEntries() &&
        !ui::Confirm(this, base::Question("You have unsaved entry.  Do you wish to exit?", "Confirmation")))
        return;
    Dialog::reject();
}

void frmReturn::Load()
{
    m_rows.Clear();
    m_header = m_patient.IdNum.trimmed().isEmpty() ? std::nullopt : LoadPatientInfo(m_session.Db(), m_patient.IdNum);
    if (m_header) {
        const PendingHeader shown = Shown(*m_header);
        m_ui->lblPatInfo_9->setText(shown.IdNum);
        m_ui->lblPatInfo_0->setText(shown.HospNo);
        m_ui->lblPatInfo_2->setText(shown.PName);
        m_ui->lblPatInfo_3->setText(shown.Doctor);
        m_ui->lblPatInfo_4->setText(shown.Room);
        m_ui->lblPatInfo_1->setText(shown.Station);
        m_ui->lblPatInfo_7->setText(shown.Age);
        m_ui->lblPatInfo_8->setText(shown.Sex);
        m_ui->lblPatInfo_5->setText(" " + m_store.CurrentCreditMemo());
    }
    m_ui->flexMSEntry->setEnabled(m_header.has_value());
    m_ui->flexMSEntry->Reload({0, Code});
    ShowTotals();
}

void frmReturn::ShowTotals()
{
    m_ui->lblPatInfo_6->setText(" " + m_rows.ComputeReturnTotal());
    const bool hasPatient = m_header.has_value();
    m_ui->cmdPrintSave->setEnabled(hasPatient && m_rows.HasEntries());
    m_ui->cmdClearRow->setEnabled(hasPatient && !m_rows.Rows()[m_ui->flexMSEntry->CurrentCell().Row].IsEmpty());
}

void frmReturn::ClearRow()
{
    const int row = m_ui->flexMSEntry->CurrentCell().Row;
    if (m_rows.Rows()[row].IsEmpty() ||
        !ui::Confirm(this, base::Question("Are you sure to delete the item?", "Confirmation")))
        return;
    m_rows.ClearRow(row);
    m_ui->flexMSEntry->Reload({row, Code});
    m_ui->flexMSEntry->setFocus();
}

void frmReturn::Send()
{
    if (!m_ui->flexMSEntry->TakeTyped())
        return;
    if (core::IsAccountClosed(this, m_session.Db(), m_patient.AsPatient()))
        return;
    std::optional<core::Validation> user;
    while (!(user = core::ValidateTransaction(this, m_session))) {
        if (!ui::Confirm(this, base::Question("Selected transaction(s) will not be saved. \n"
                                              "Are you sure you want to return this medicine(s)?",
                                              "Confirmation")))
            return;
    }

    m_ui->cmdPrintSave->setEnabled(false);
    for (int row = 0; row < ReturnRowCount; ++row) {
        const ReturnRow& line = m_rows.Rows()[row];
        if (!line.IsItemRow() || line.IsComplete())
            continue;
        if (ui::Confirm(this, base::Critical("Row  " + QString::number(row + 1) +
                                                 " can't be saved. Please enter the quantity to be returned. Do you "
                                                 "want to enter the quantity now?",
                                             "Confirmation"))) {
            m_ui->flexMSEntry->Reload({row, QtyReturned});
            m_ui->flexMSEntry->setFocus();
            return ShowTotals();
        }
    }
    bool isSent = false;
    std::optional<ReturnRefusal> refusal;
    ui::Guard(this, [&] {
        refusal = m_store.Send({m_header->HospitalNumber, m_header->AdmissionNumber}, m_rows.Rows(), *user).Refusal;
        isSent = !refusal;
    });
    if (refusal) {
        // The message first: the editor then opens on the quantity to mend, its text selected to be typed over.
        ui::Show(this, refusal->Notice);
        m_ui->flexMSEntry->setFocus();
        m_ui->flexMSEntry->Reload({refusal->Row, QtyReturned});
    }
    if (!isSent)
        return ShowTotals(); // the rows stay, to be sent again
    m_ui->lblPatInfo_6->clear();
    Load();
    m_ui->flexMSEntry->setFocus(); // the next return begins on the first row
}

void frmReturn::OpenPending()
{
    frmPendingReturnedItems(this, m_session, m_header ? Shown(*m_header) : PendingHeader{}).exec();
}

void frmReturn::OpenPosted()
{
    frmListPosted(this, m_session, m_kind, m_patient.IdNum.trimmed()).exec();
}

} // namespace supplies
