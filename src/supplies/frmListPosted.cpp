/*
 * Shows what was posted to one admission, supplies or medicines by the kind given, with totals
 * below, and reprints the credit memo slip of a returned row. The constructor sets up the grid and
 * its handlers and then loads the admission, if one was given. Loading keeps the admission number
 * on file, and a reprint uses that number with the reference of the selected row. The store does
 * the reading and the totalling; this window only shows the results.
 */
#include "supplies/frmListPosted.h"

#include "base/Numbers.h"
#include "core/Reports.h"
#include "supplies/ReturnHeader.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmListPosted.h"

#include <QHelpEvent>
#include <QToolTip>

namespace supplies {
namespace {

using namespace posted_column;
using Kind = ui::ListColumn::Kind;

constexpr char TotalPicture[] = "###,###,##0.00";

bool IsReturned(const db::Row& row)
{
    // The qualifier picks the column, since Kind alone also names the ListColumn type here.
    return row.Text(posted_column::Kind).trimmed() == "Returned";
}

} // namespace

frmListPosted::frmListPosted(QWidget* parent, core::Session& session, RequestKind kind, const QString& idNum)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmListPosted>()), m_session(session), m_kind(kind),
      m_store(session, kind)
{
    m_ui->setupUi(this);
    const bool isSupplies = kind == RequestKind::CentralSupply;
    ui::ListGrid& list = *m_ui->flexMSHList;
    list.SetColumns({{"Trans. Date", TransDate, 140, Kind::Date},
                     {"Ref. #", Reference, 90},
                     {"Issued by", IssuedBy, 150},
                     {isSupplies ? "Supply Name" : "Drug Name", ItemName, 0},
                     {isSupplies ? "Item Code" : "Drug Code", ItemCode, 80},
                     {"Transaction", posted_column::Kind, 100},
                     {"Quantity", Quantity, 70, Kind::Number},
                     {"Amount", Amount, 100, Kind::Amount},
                     {"Charge Slip", ChargeSlip, 90},
                     {"Encoder", Encoder, 70}});
    // The rows stay in the order in which the store returned them.
    list.SetSorting(ui::ListGrid::Sorting::None);
    list.SetEmptyText(isSupplies ? "No supply was posted." : "No medicine was posted.");
    InitPostedGrid();

    // Connected before the first load, so that selecting the first row there already sets the
    // print button. Only a returned row has a credit memo to print.
    ui::Connect(&list, &ui::ListGrid::CurrentRowChanged, this,
                [this](const db::Row& row) { m_ui->cmdPrint->setEnabled(IsReturned(row)); });
    ui::OnEvent(list.viewport(), QEvent::ToolTip, [this](QEvent* event) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The event comes from the viewport, so its position is in the coordinates indexAt
        // expects. Below the last row the index is -1 and no tip is shown.
        const int position = m_ui->flexMSHList->indexAt(help->pos()).row();
        if (position >= 0)
            QToolTip::showText(help->globalPos(), m_ui->flexMSHList->RowAt(position).Text(ToolTip), this);
        return true;
    });
    ui::OnClick(m_ui->cmdPrint, [this] { Reprint(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    // Done last, when the columns and handlers are in place. A blank number opens the window with
    // an empty list.
    if (!idNum.trimmed().isEmpty())
        ui::Guard(this, [&] { Find(idNum.trimmed()); });
}

// Defined here because deleting the unique_ptr's object needs the complete Ui::frmListPosted,
// which the generated header provides.
frmListPosted::~frmListPosted() = default;

void frmListPosted::InitPostedGrid()
{
    const QString caption =
        m_kind == RequestKind::CentralSupply ? "List of Posted Supplies" : "List of Posted Medicines";
    setWindowTitle(caption);
    m_ui->fraList->setTitle(caption);
    m_ui->flexMSHList->Clear();
}

// An unknown number returns before anything is changed, so the labels, the list and the loaded
// admission still belong together.
void frmListPosted::Find(const QString& idNum)
{
    const auto patient = LoadPatientInfo(m_session.Db(), idNum);
    if (!patient)
        return ui::Show(this, base::Information("Patient number not found.", "Notification"));
    // Taken from the record found and not from the number asked for; the list and a later reprint
    // both go by it.
    m_loadedIdNum = patient->AdmissionNumber;
    m_ui->lblPatInfo_0->setText(" " + patient->HospitalNumber);
    m_ui->lblPatInfo_3->setText(" " + patient->StationID + " - " + patient->Station);
    m_ui->lblPatInfo_1->setText(" " + patient->PatientName);
    m_ui->lblPatInfo_2->setText(" " + patient->Doctor);
    m_ui->lblPatInfo_4->setText(" " + patient->RoomNumber + " - " + patient->Room);
    m_ui->lblPatInfo_5->setText(" " + patient->Age);
    m_ui->lblPatInfo_6->setText(" " + patient->Sex.left(1));
    m_ui->lblPatInfo_7->setText(" " + patient->AdmissionNumber);

    const db::Rows rows = m_store.ListPosted(m_loadedIdNum);
    m_ui->flexMSHList->SetRows(rows);
    if (!rows.IsEmpty()) {
        ShowTotals(rows);
        // Selecting a row needs one to exist, hence the test for an empty list above.
        m_ui->flexMSHList->SetCurrentPosition(0);
    }
}

// The totals come from the rows just listed, not from a second query, so they match what is on
// screen. 1234.5 shows as "1,234.50".
void frmListPosted::ShowTotals(const db::Rows& rows)
{
    const PostedTotals totals = ComputePostedTotals(rows);
    m_ui->lblTotalPosted->setText(base::FormatNumber(totals.Posted, TotalPicture));
    m_ui->lblTotalReturn->setText(base::FormatNumber(totals.Returned, TotalPicture));
    m_ui->lblAdjusted->setText(base::FormatNumber(totals.Adjusted, TotalPicture));
    m_ui->lblTotal->setText(base::FormatNumber(totals.Net(), TotalPicture));
}

void frmListPosted::Reprint()
{
    // Off while the slip is prepared, so that a second click can't start another reprint.
    m_ui->cmdPrint->setEnabled(false);
    const auto row = m_ui->flexMSHList->CurrentRow();
    // The row is tested again here, so the reprint doesn't rest on the state of the button alone.
    if (row && IsReturned(*row))
        ui::Guard(this, [&] { GetChargeRecords(m_loadedIdNum.trimmed(), row->Text(Reference).trimmed()); });
    m_ui->cmdPrint->setEnabled(true);
}

// Prints nothing, and says nothing, when either the credit memo or the patient can't be found.
void frmListPosted::GetChargeRecords(const QString& idNum, const QString& creditMemo)
{
    const auto slip = m_store.RebuildCreditMemo(idNum, creditMemo);
    if (!slip)
        return;
    const auto patient = LoadPatientInfo(m_session.Db(), idNum);
    if (!patient)
        return;
    // The report takes its values by position, so their order has to match CMSlip.rpt. Both the
    // encoder from the slip and the employee code of the user now reprinting it are passed.
    core::ShowReport(
        this, m_session,
        {.Template = "CMSlip.rpt",
         .Values = {patient->PatientName.trimmed(), patient->AdmissionNumber.trimmed(), patient->RoomNumber.trimmed(),
                    patient->HospitalNumber.trimmed(), slip->DispenserName.trimmed(), slip->Encoder.trimmed(),
                    m_session.User().EmployeeCode.trimmed(), creditMemo, m_session.CurrentPatient().HospNum,
                    QString(""), slip->Remarks},
         .Caption = "Reprint Credit Memo Slip"});
}

} // namespace supplies
