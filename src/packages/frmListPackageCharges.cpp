#include "packages/frmListPackageCharges.h"

#include "ui/Dialog.h"
#include "ui_frmListPackageCharges.h"

namespace packages {
namespace {

// The procedure's columns are shown as they come; the first four are an item, its name, a quantity and an amount.
std::vector<ui::ListColumn> ColumnsOf(const db::Rows& charges)
{
    using Kind = ui::ListColumn::Kind;
    const std::vector<std::pair<int, Kind>> known{
        {100, Kind::Text}, {0, Kind::Text}, {80, Kind::Number}, {110, Kind::Amount}};

    std::vector<ui::ListColumn> columns;
    for (int i = 0; i < charges.Columns().size(); ++i) {
        const auto [width, kind] = i < std::ssize(known) ? known[i] : known.front();
        columns.push_back({charges.Columns()[i], i, width, kind});
    }
    return columns;
}

} // namespace

void ShowPackageBreakdown(QWidget* parent, db::Connection& db, const PostedPackage& package)
{
    const db::Rows charges = LoadPackageCharges(db, package);

    ui::Dialog dialog(parent);
    Ui::frmListPackageCharges form{};
    form.setupUi(&dialog);
    form.grdExams->SetColumns(ColumnsOf(charges));
    form.grdExams->SetRows(charges);
    form.txtRefNum->setText(package.RefNum);
    form.lblExam->setText(package.PackageCode + "- " + package.PackageName);
    dialog.exec();
}

} // namespace packages
