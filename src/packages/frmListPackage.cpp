/*
 * Runs the package picker: a list of packages, the items of the opened one, and the steps from the
 * user's marks to an answer. Opening a package puts its items into m_choice, which holds the
 * marks; the item grid shows the rows as loaded, and its delegate asks m_choice for each mark.
 * While m_choice is empty, the item grid and the accept button are disabled. Accept checks the
 * choice and ends in Finish, which stores the answer and closes the dialog.
 */
#include "packages/frmListPackage.h"

#include "base/Numbers.h"
#include "core/ItemChecks.h"
#include "core/Session.h"
#include "core/StockCheck.h"
#include "core/UserLog.h"
#include "packages/MarkDelegate.h"
#include "packages/frmSpecimenEntry.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmListPackage.h"

namespace packages {

using Kind = ui::ListColumn::Kind;

frmListPackage::frmListPackage(QWidget* parent, const core::Session& session, PickerProfile profile, HeldLines held)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmListPackage>()), m_session(session), m_store(session.Db()),
      m_profile(std::move(profile)), m_held(std::move(held))
{
    m_ui->setupUi(this);
    // Set after setupUi, so that the profile's name and title replace those of the form.
    setObjectName(m_profile.Name);
    setWindowTitle(m_profile.Title);
    m_ui->lblPSI->setText(m_profile.Title);
    m_ui->lblMarking->setVisible(m_profile.AllowsMarking);
    m_ui->imgLegend0->setIcon(PictureOf(ItemMark::Unused));
    m_ui->imgLegend1->setIcon(ui::Icon("exit"));
    m_ui->imgLegend2->setIcon(PictureOf(ItemMark::Used));

    SetUpLists();
    ConnectControls();
    ClearPackage();
    ListPackages();
}

// Defined here, where Ui::frmListPackage is a complete type, as deleting it through m_ui requires.
frmListPackage::~frmListPackage() = default;

void frmListPackage::SetUpLists()
{
    std::vector<ui::ListColumn> columns{{"Code", package_field::Code, 60}, {"Description", package_field::Name}};
    if (m_profile.ShowsGrossColumn)
        columns.push_back({"Gross Total", package_field::Gross, 95, Kind::Amount});
    m_ui->mshflexPackage->SetColumns(columns);
    m_ui->mshflexPackage->SetSorting(ui::ListGrid::Sorting::None);

    ui::ListGrid* items = m_ui->mshflexPackageItems;
    items->SetEmptyText("Open a package to see its items.");
    items->SetColumns({{"", item_field::Picture, 28},
                       {"Code", item_field::Code, 65},
                       {"Revenue", item_field::Revenue, 75},
                       {"Description", item_field::Description},
                       {"Qty", item_field::Quantity, 50, Kind::Number},
                       {"Amt", item_field::Amount, 90, Kind::Amount}});
    items->SetSorting(ui::ListGrid::Sorting::None); // a row's position is its item's
    // The delegate looks m_choice up at each call instead of holding on to it, because every
    // opened package replaces it.
    items->setItemDelegate(
        new MarkDelegate(items, [this](int row) { return m_choice ? m_choice->MarkAt(row) : ItemMark::None; }));
}

void frmListPackage::ConnectControls()
{
    // Showing a package may ask for specimens, so the arrow keys alone don't. They take the last one's items away,
    // lest Accept copy another package than the one highlighted.
    ui::Connect(m_ui->mshflexPackage, &ui::ListGrid::CurrentRowChanged, this, [this] { ClearPackage(); });
    // A click on the package that is already open loads it again, which drops the marks made so
    // far.
    ui::Connect(m_ui->mshflexPackage, &ui::ListGrid::clicked, this, [this] { ShowCurrentPackage(); });
    // Before any row is highlighted, Enter takes the first one, where the list shows its focus.
    ui::OnEnter(m_ui->mshflexPackage, [this] {
        if (!m_ui->mshflexPackage->CurrentRow())
            m_ui->mshflexPackage->SetCurrentPosition(0);
        ShowCurrentPackage();
        // A package without items leaves m_choice empty; the focus then stays in the package list.
        if (m_choice) {
            m_ui->mshflexPackageItems->setFocus();
            m_ui->mshflexPackageItems->SetCurrentPosition(0);
        }
    });

    ui::Connect(m_ui->mshflexPackageItems, &ui::ListGrid::clicked, this, [this] { ToggleCurrentItem(); });
    ui::OnKey(m_ui->mshflexPackageItems, Qt::Key_Space, [this] { ToggleCurrentItem(); });
    ui::OnEnterGoTo(m_ui->mshflexPackageItems, m_ui->cmdOption1);

    ui::OnClick(m_ui->cmdOption1, [this] { Accept(); });
    // The legend pictures are buttons too, and leave the dialog without an answer just as
    // cmdOption0 does.
    for (QAbstractButton* exit : std::initializer_list<QAbstractButton*>{m_ui->cmdOption0, m_ui->imgLegend0,
                                                                         m_ui->imgLegend1, m_ui->imgLegend2})
        ui::OnClick(exit, [this] { reject(); });
}

void frmListPackage::ListPackages()
{
    const db::Rows packages = m_store.List();
    m_ui->mshflexPackage->SetRows(packages);
    m_ui->mshflexPackage->setEnabled(!packages.IsEmpty());
    // This runs in the constructor, before the dialog is shown, so the notice goes over the
    // parent.
    if (!packages.IsEmpty())
        m_ui->mshflexPackage->setFocus();
    else if (m_profile.SaysWhenEmpty)
        ui::Show(parentWidget(), base::Information("There is no Package Build in Buildfile Program..", "Information"));
}

void frmListPackage::ClearPackage()
{
    m_choice.reset();
    m_ui->lblInfo1->clear();
    m_ui->lblInfo2->clear();
    m_ui->mshflexPackageItems->Clear();
    m_ui->mshflexPackageItems->setEnabled(false);
    m_ui->cmdOption1->setEnabled(false);
}

void frmListPackage::ShowCurrentPackage()
{
    // Clearing first means that each early return below leaves nothing to accept. A package
    // without items still shows its name and gross.
    ClearPackage();
    const auto package = m_ui->mshflexPackage->CurrentRow();
    if (!package)
        return;

    const QString code = package->Text(package_field::Code);
    const db::Rows rows = m_store.LoadPackageItems(code, m_profile.ItemsByDepartment);
    std::vector<PackageItem> items = ItemsOf(rows);
    // The answers go into the items and not into the rows, so they reach the returned lines but
    // not the grid.
    if (m_profile.AsksSpecimens)
        AskSpecimens(items);

    m_ui->lblInfo1->setText(package->Text(package_field::Name));
    m_ui->lblInfo2->setText("Gross: " + base::FormatAmount(package->Number(package_field::Gross)));
    if (items.empty())
        return;
    // Set before the rows go in, as the delegate asks it for marks by row number. Rows and items
    // match one to one because both come from the same result.
    m_choice.emplace(m_profile, code, std::move(items));
    m_ui->mshflexPackageItems->SetRows(rows);
    m_ui->mshflexPackageItems->setEnabled(true);
    m_ui->cmdOption1->setEnabled(true);
}

void frmListPackage::AskSpecimens(std::vector<PackageItem>& items)
{
    for (PackageItem& item : items) {
        if (!item.IsLaboratoryExam())
            continue;
        // Both fields are overwritten for an exam, whatever the result held; other items keep
        // theirs.
        item.LocationOrSpecimen = PickSpecimen(this, m_session.Db(), item.ItemID, item.Description).SpecimenID;
        item.DosageOrSection = core::ItemChecks(m_session.Db()).GetLabSectionID(item.ItemID);
    }
}

void frmListPackage::ToggleCurrentItem()
{
    const int position = m_ui->mshflexPackageItems->CurrentPosition();
    // Toggle looks the item up with at(), which would throw for a negative position.
    if (!m_choice || position < 0)
        return;
    m_choice->Toggle(position);
    // The mark is not part of the grid's rows, so the view has to be told to repaint, or the old
    // picture would stay.
    m_ui->mshflexPackageItems->viewport()->update();
}

void frmListPackage::Accept()
{
    if (!m_choice)
        return;
    // The checks and the lines work on this copy, so they all see the same marks even if m_choice
    // changes meanwhile.
    const PackageChoice choice = *m_choice;
    if (const auto refusal = CheckItems(choice))
        return ui::Show(this, *refusal);
    // A repeat does not keep the dialog open: after the notice it closes with the package's code
    // and no lines. This must precede CheckMixing, which would object to a held line of the same
    // package and leave the dialog open.
    if (const auto repeat = choice.CheckRepeat(m_held)) {
        ui::Show(this, *repeat);
        return Finish({.PackageCode = choice.PackageCode()});
    }
    if (const auto refusal = PackageChoice::CheckMixing(m_held))
        return ui::Show(this, *refusal);
    Finish(choice.Copy());
}

std::optional<base::Notice> frmListPackage::CheckItems(const PackageChoice& choice) const
{
    // The selection comes first, so a package with every item unused is refused without a look at
    // the stock.
    if (auto refusal = choice.CheckSelection())
        return refusal;
    return choice.CheckStock(core::StockCheck(m_session));
}

void frmListPackage::Finish(const PickedPackage& picked)
{
    // A repeated package is logged as well, since it also ends here.
    if (m_profile.WritesUserLog)
        core::UserLog(m_session).Remark("Click Accept Button On List Package;");
    m_picked = picked;
    accept();
}

} // namespace packages
