/*
 * Shows a patient's posted charges and packages, and lets the user re-print a slip or cancel a
 * line or a package. SetUp comes first, since it supplies the session, the profile and the
 * callback that names the patient. ListEverything fills the lists; a change of package row then
 * loads that package's items, and a picked line emits its slip's total and shows the buttons.
 * m_isPackageItemPicked remembers which of the two line lists Cancel acts on. Line and package
 * cancelling meet in Cancel, which checks, asks, validates the user and reloads.
 */
#include "charging/ChargesPanel.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "charging/ChargeCanceller.h"
#include "charging/SlipReport.h"
#include "core/CommandChecks.h"
#include "core/UserLog.h"
#include "core/frmUserValidation.h"
#include "packages/frmListPackageCharges.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_ChargesPanel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace charging {
namespace {

using Kind = ui::ListColumn::Kind;

std::vector<ui::ListColumn> ChargeColumns()
{
    return {{"Dept.", charge_column::Department, 46},
            {"Item. #", charge_column::ItemCode, 60},
            {"Item Description", charge_column::Description},
            {"QTY", charge_column::Quantity, 42, Kind::Number},
            {"Amount", charge_column::Amount, 66, Kind::Amount},
            {"ChargeSlip", charge_column::Slip, 84},
            {"Initial", charge_column::Initial, 50},
            {"Location #", charge_column::LocationNo, 78}};
}

std::vector<ui::ListColumn> PackageItemColumns()
{
    std::vector<ui::ListColumn> columns = ChargeColumns();
    columns.push_back({"Dosage", "Dosage", 58});
    columns.push_back({"PackageID", charge_column::PackageID, 78});
    return columns;
}

// The lists mark a row by its amount alone: a free item's reversal, which PostedCharge::IsCancellation knows by its
// quantity, stays unmarked.
bool HasNegativeAmount(const db::Row& row)
{
    return row.Number(charge_column::Amount) < 0;
}

// The newest row comes into sight. It is not picked by that: the total and the buttons wait for the user.
void ShowMarked(ui::ListGrid& list, const db::Rows& rows)
{
    // Setting the rows or the current position could otherwise emit CurrentRowChanged and run
    // PickLine, with a query for the slip's total. An empty list gets position -1.
    const QSignalBlocker silence(list);
    list.SetMarking(HasNegativeAmount);
    list.SetRows(rows);
    list.setEnabled(true);
    list.SetCurrentPosition(list.RowCount() - 1);
    list.scrollToBottom();
}

} // namespace

ChargesPanel::ChargesPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ChargesPanel>())
{
    m_ui->setupUi(this);
    m_ui->mshflexList->SetColumns(ChargeColumns());
    m_ui->mshflexPackageList->SetColumns(PackageItemColumns());
    m_ui->mshflexPackageList->SetEmptyText("Choose a package to see its items.");
    m_ui->mshflexPackage->SetColumns({{"Package ID.", package_column::PackageID, 86},
                                      {"Package Name", package_column::Name},
                                      {"Amount", package_column::Amount, 66, Kind::Amount},
                                      {"ChargeSlip", package_column::Slip, 84}});
    HideOptions();
}

ChargesPanel::~ChargesPanel() = default;

// The panel keeps pointers to the session and the profile, so both must outlive it. The heading is
// a callback, asked again at each use, so a change of patient in the window needs no second call;
// one would connect the signals twice.
void ChargesPanel::SetUp(core::Session& session, std::function<ChargeSlip()> heading, const SlipProfile& profile)
{
    m_session = &session;
    m_heading = std::move(heading);
    m_profile = &profile;
    // Where packages are not listed, their page is what shows first, and it stays empty.
    m_ui->SSTab1->setCurrentWidget(profile.ListsPackages ? m_ui->tabCharges : m_ui->tabPackages);
    if (!profile.ListsPackages)
        m_ui->mshflexPackageList->SetEmptyText({});
    ConnectLists();
    ui::OnClick(m_ui->vkcmdOption_0, [this] { Reprint(); });
    ui::OnClick(m_ui->vkcmdOption_1, [this] { CancelCurrentLine(); });
    // A change of page takes Cancel back to the charges list until a row of a package's items is
    // picked or that list is entered.
    connect(m_ui->SSTab1, &QTabWidget::currentChanged, this, [this] { m_isPackageItemPicked = false; });
    ReadRightOnActivation();
}

// Whenever the user comes to the window from another of the program's windows, a dialog it opened included, the
// right is read again. Coming back from another application reads nothing.
void ChargesPanel::ReadRightOnActivation()
{
    // True when one of the program's windows has the focus now, so that the next activation of
    // this window counts as coming back.
    m_isFocusElsewhere = QGuiApplication::focusWindow() != nullptr;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        // The focus is null while another application has it, and the flag must keep its value
        // then. Dialog, other application, this window: the flag is still true and the right is
        // read. This window, other application, this window: it is still false and nothing is
        // read.
        if (!focused || !window()->windowHandle())
            return;
        const bool isOurs = focused == window()->windowHandle();
        const bool isComingBack = isOurs && m_isFocusElsewhere;
        m_isFocusElsewhere = !isOurs;
        if (isComingBack && isVisible())
            ui::Guard(this, [this] { LoadCancelChargesRight(); });
    });
}

void ChargesPanel::ConnectLists()
{
    // A row that is current already is picked by a click or by Enter.
    for (ui::ListGrid* list : {m_ui->mshflexList, m_ui->mshflexPackageList}) {
        const auto pick = [this, list] { PickLine(*list); };
        ui::Connect(list, &ui::ListGrid::CurrentRowChanged, this, pick);
        ui::Connect(list, &ui::ListGrid::clicked, this, pick);
        ui::Connect(list, &ui::ListGrid::Chosen, this, pick);
    }
    // Cancel acts on the list that the user went into last, on the row that it shows as current, however the user
    // got there: never on a line of the list out of sight.
    for (ui::ListGrid* list : {m_ui->mshflexList, m_ui->mshflexPackageList}) {
        ui::OnEvent(list, QEvent::FocusIn, [this, list](QEvent*) {
            // Without a current row among the package's items there is nothing there to cancel, so
            // the flag stays off and Cancel falls to the charges list.
            m_isPackageItemPicked = list == m_ui->mshflexPackageList && list->CurrentRow().has_value();
            return false;
        });
    }
    ui::Connect(m_ui->mshflexPackage, &ui::ListGrid::CurrentRowChanged, this, [this] { LoadPackageItems(); });
    ui::Connect(m_ui->mshflexPackage, &ui::ListGrid::Chosen, this, [this] { CancelCurrentPackage(); });

    ui::OnKey(m_ui->mshflexList, Qt::Key_Menu, [this] { ShowBreakdown(); });
    // The line under the mouse is the one meant, whichever was current before.
    ui::OnEvent(m_ui->mshflexList->viewport(), QEvent::MouseButtonPress, [this](QEvent* event) {
        const auto& press = *static_cast<QMouseEvent*>(event);
        if (press.button() != Qt::RightButton)
            return false;
        // A press below the last row hits no line; the current row then stays and the breakdown is
        // for that one.
        if (const QModelIndex line = m_ui->mshflexList->indexAt(press.position().toPoint()); line.isValid())
            m_ui->mshflexList->SetCurrentPosition(line.row());
        ShowBreakdown();
        return true;
    });
}

void ChargesPanel::Reset()
{
    m_isPackageItemPicked = false;
    if (m_profile->ListsPackages)
        m_ui->SSTab1->setCurrentWidget(m_ui->tabCharges);
    for (ui::ListGrid* list : {m_ui->mshflexList, m_ui->mshflexPackage, m_ui->mshflexPackageList}) {
        list->Clear();
        list->setEnabled(false);
    }
    m_ui->mshflexList->SetEmptyText("Press List of Charges Entered to see what has been posted.");
    if (m_profile->ListsPackages)
        m_ui->mshflexPackage->SetEmptyText("Press List of Charges Entered to see what has been posted.");
    // Both buttons are disabled as well as hidden. PickLine enables re-print again, but cancel
    // waits for LoadCancelChargesRight.
    m_ui->vkcmdOption_0->setEnabled(false);
    m_ui->vkcmdOption_1->setEnabled(false);
    HideOptions();
}

void ChargesPanel::LoadSettings()
{
    // Where packages are not listed, the test stops at the profile and the flags are not read.
    m_ui->lblLabel_1->setVisible(m_profile->ListsPackages &&
                                 core::LoadHemoFlags(m_session->Db()).IsAllowCancelBatchPackage);
}

void ChargesPanel::LoadCancelChargesRight()
{
    // With no rights row the button keeps the state it had.
    if (const auto rights = m_session->ReadRightsRow())
        m_ui->vkcmdOption_1->setEnabled(rights->Has(core::Right::CancelCharges));
}

void ChargesPanel::Get_Charges()
{
    m_ui->mshflexList->SetMarking({});
    m_ui->mshflexList->SetRows(Store().Get_Charges());
    m_ui->mshflexList->SetEmptyText("No charges have been entered.");
    m_ui->mshflexList->setEnabled(true);
    m_ui->mshflexList->scrollToBottom();
}

void ChargesPanel::ListEverything()
{
    LoadLists();
    // Without packages SetUp left the other page in front, so the charges come forward here, once
    // they are loaded.
    if (!m_profile->ListsPackages)
        m_ui->SSTab1->setCurrentWidget(m_ui->tabCharges);
    (m_ui->SSTab1->currentWidget() == m_ui->tabCharges ? m_ui->mshflexList : m_ui->mshflexPackage)->setFocus();
    emit SlipTotalChanged({});
}

void ChargesPanel::HideOptions()
{
    m_ui->vkcmdOption_0->hide();
    m_ui->vkcmdOption_1->hide();
}

void ChargesPanel::ReprintUnlabelled()
{
    if (const auto charge = CurrentCharge())
        ReprintSlip(this, *m_session, charge->Slip.trimmed(), IdNum(), CopyLabel::Omitted);
}

PostedCharges ChargesPanel::Store() const
{
    return {m_session->Db(), m_heading().Patient};
}

std::optional<PostedCharge> ChargesPanel::CurrentCharge() const
{
    const auto row = m_ui->mshflexList->CurrentRow();
    // A row with a blank slip number counts as no charge, so re-print, breakdown and cancel do
    // nothing on it.
    if (!row || base::IsBlank(row->Text(charge_column::Slip)))
        return std::nullopt;
    return PostedCharge::OfChargeRow(*row);
}

void ChargesPanel::LoadLists()
{
    ShowMarked(*m_ui->mshflexList, Store().Get_Charges());
    m_ui->mshflexList->SetEmptyText("No charges have been entered.");
    if (!m_profile->ListsPackages)
        return;

    // The package whose items are shown stays current, wherever the new list has it.
    ui::ListGrid& packages = *m_ui->mshflexPackage;
    // The slip is part of the identity because one package may be charged on two slips: P1 on slip
    // 10 and P1 on slip 12 are different rows.
    const auto identity = [](const db::Row& row) {
        return std::pair(row.Text(package_column::PackageID), row.Text(package_column::Slip));
    };
    // Read before SetRows replaces the rows it comes from.
    const auto shown = packages.CurrentRow();
    packages.SetRows(Store().Get_PackageCharges());
    packages.SetEmptyText("No packages have been charged.");
    packages.setEnabled(true);
    // Emptied before the search below: a match reloads the items through CurrentRowChanged, and a
    // package that is gone leaves them empty.
    m_ui->mshflexPackageList->Clear();
    m_ui->mshflexPackageList->setEnabled(true);
    for (int position = 0; shown && position < packages.RowCount(); ++position) {
        if (identity(packages.RowAt(position)) == identity(*shown))
            packages.SetCurrentPosition(position);
    }
}

void ChargesPanel::LoadPackageItems()
{
    // Cleared first, so that a failed read or a lost current row leaves no items of another
    // package on show.
    m_ui->mshflexPackageList->Clear();
    if (const auto package = m_ui->mshflexPackage->CurrentRow())
        ShowMarked(*m_ui->mshflexPackageList, Store().ItemsOfPackage(package->Text(package_column::PackageID)));
}

void ChargesPanel::PickLine(const ui::ListGrid& list)
{
    const auto row = list.CurrentRow();
    if (!row)
        return;
    // Set before the total is queried, so that Cancel has the right list even if the query fails.
    m_isPackageItemPicked = &list == m_ui->mshflexPackageList;
    const auto total = Store().SlipTotal(row->Text(charge_column::Slip));
    emit SlipTotalChanged(total ? base::FormatAmount(*total) : QString());
    m_ui->vkcmdOption_0->setEnabled(true);
    m_ui->vkcmdOption_0->show();
    // Shown but not enabled: whether it can be pressed depends on the user's right, not on the
    // row.
    m_ui->vkcmdOption_1->show();
}

void ChargesPanel::ShowBreakdown()
{
    const auto charge = CurrentCharge();
    if (charge && charge->Department.trimmed() == m_session->Kidney().HemoPackageID) {
        packages::ShowPackageBreakdown(
            this, m_session->Db(),
            {IdNum(), charge->Slip.trimmed(), charge->ItemCode.trimmed(), charge->Description.trimmed()});
    }
}

void ChargesPanel::Reprint()
{
    const auto charge = CurrentCharge();
    if (!charge)
        return;
    const QString slip = charge->Slip.trimmed();
    // The audit row goes first, so a failure in printing does not keep it from being written.
    core::UserLog(*m_session)
        .SaveAuditTrail_UserLogFile(m_session->User().EmployeeCode, "Re-Print Chargeslip : " + slip);
    ReprintSlip(this, *m_session, slip, IdNum(), CopyLabel::Shown);
    emit SlipTotalChanged({});
}

void ChargesPanel::CancelCurrentLine()
{
    if (m_isPackageItemPicked) {
        const auto item = m_ui->mshflexPackageList->CurrentRow();
        const auto package = m_ui->mshflexPackage->CurrentRow();
        if (item && package && !base::IsBlank(item->Text(charge_column::Slip)))
            Cancel({PostedCharge::OfPackageItemRow(*item, package->Text(package_column::PackageID))});
    } else if (const auto charge = CurrentCharge()) {
        m_ui->SSTab1->setCurrentWidget(m_ui->tabCharges); // the question does not name the line, so it must be in sight
        Cancel({*charge});
    }
}

void ChargesPanel::CancelCurrentPackage()
{
    const auto package = m_ui->mshflexPackage->CurrentRow();
    if (!package || !core::LoadHemoFlags(m_session->Db()).IsAllowCancelBatchPackage ||
        !ui::Confirm(this, base::Question("Are you sure you want to Cancel this Package?")))
        return;
    // The right is taken from the button's state, which LoadCancelChargesRight and Reset set;
    // anything else that enabled the button would let whole packages be cancelled too.
    if (!m_ui->vkcmdOption_1->isEnabled())
        return ui::Show(this, core::NoRight());
    Cancel(Store().LinesOfPackage(package->Text(package_column::PackageID), package->Text(package_column::Slip),
                                  m_session->Kidney().HemoPackageID),
           Cancelling::Package);
}

void ChargesPanel::Cancel(const std::vector<PostedCharge>& charges, Cancelling cancelling)
{
    const ChargeSlip heading = m_heading();
    ChargeCanceller canceller(*m_session, heading.Patient, heading.RequestingDoctor, *m_profile);
    // Check comes before the questions, so that the user is not asked to confirm and give a reason
    // for something that is refused anyway.
    if (const auto refusal = canceller.Check(charges, cancelling))
        return ui::Show(this, *refusal);
    if (!ui::Confirm(this, base::Question("Are you sure you want to Cancel this Charge?")))
        return;
    const auto user = core::ValidateUser(this, *m_session, core::Reason::Required);
    if (!user)
        return;
    // A refusal here does not return: the lists are reloaded either way, since the charges may
    // have changed after the check.
    if (const auto refusal = canceller.Cancel(charges, *user, cancelling))
        ui::Show(this, *refusal);
    emit SlipTotalChanged({});
    // Emptied first: should the reload fail, a cancelled line must not seem to stand.
    m_ui->mshflexList->Clear();
    // The package list is left as it is, because LoadLists reads its current row to find the same
    // package again.
    m_ui->mshflexPackageList->Clear();
    LoadLists();
}

} // namespace charging
