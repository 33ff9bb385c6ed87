// Reads what has been posted for one admission: the lists of charges and packages, and what still stands of a line.
#pragma once

#include "core/Patient.h"
#include "db/Connection.h"
#include "hospital/StandingItem.h"

namespace charging {

// The lists are read by position, whatever a hospital's procedures call their columns.
namespace charge_column {
enum : int {
    Department,
    ItemCode,
    Description,
    Quantity,
    Amount,
    Slip,
    Initial,
    LocationNo,
    Location,
    PackageID,
    Dosage
};
}
namespace package_column {
enum : int { PackageID, Name, Amount, Slip };
}

// Where a list keeps what a line shows of itself.
struct LineColumns
{
    int Department;
    int ItemCode;
    int Description;
    int Quantity;
    int Amount;
    int Slip;
    int PackageID;
    int Location = -1; // -1: the list has none
};
inline constexpr LineColumns ChargeListColumns{.Department = charge_column::Department,
                                               .ItemCode = charge_column::ItemCode,
                                               .Description = charge_column::Description,
                                               .Quantity = charge_column::Quantity,
                                               .Amount = charge_column::Amount,
                                               .Slip = charge_column::Slip,
                                               .PackageID = charge_column::PackageID,
                                               .Location = charge_column::Location};

struct PostedCharge
{
    QString Department;
    QString ItemCode;
    QString Description = {};
    double Quantity = 0;
    double Amount = 0; // below zero on the row of a cancellation
    QString Slip = {};
    QString Location = {};
    QString PackageID = {}; // as the list gives it: the stock card's tag, which tells nothing of the line's units
    QString Dosage = {};
    bool IsPackageItem = false; // it comes from the list of a package's items
    QString ListPackage = {};   // the package whose list of items it comes from
    int Place = 0;              // how many lines before it in its list look as it does

    // The reversal of a package's free item shows in its quantity alone.
    bool IsCancellation() const { return Amount < 0 || Quantity < 0; }

    // The line as a list shows it, with its place there.
    static PostedCharge OfListRow(const db::Row& row, const LineColumns& columns);
    static PostedCharge OfChargeRow(const db::Row& row);
    static PostedCharge OfPackageItemRow(const db::Row& row, const QString& package);
};

class PostedCharges
{
public:
    PostedCharges(db::Connection& db, core::Patient patient) : m_db(db), m_patient(std::move(patient)) {}

    db::Rows Get_Charges() const;
    db::Rows Get_PackageCharges() const;
    db::Rows ItemsOfPackage(const QString& packageId) const;
    // Nothing for a slip without lines.
    std::optional<double> SlipTotal(const QString& slip) const;

    // True when nothing of the line is left to cancel.
    bool IsCancelled(const PostedCharge& charge) const;
    // The same by the line's own rows, whatever else of its item stands on the slip. It holds for a free item too.
    bool OwnRowsCancelOut(const PostedCharge& charge) const;

    // What stands of a service or a fee on a slip. Drugs and supplies stand on the stock card instead.
    hospital::StandingItem StandingOnSlip(const QString& slip, const QString& department, const QString& item) const;

    // What bills a package on a slip: its own line, or the items it was loaded as, less those that a cancellation of
    // their own took off. Whether anything of each still stands, its cancellation finds out.
    std::vector<PostedCharge> LinesOfPackage(const QString& packageId, const QString& slip,
                                             const QString& packageDepartment) const;

private:
    // Each line of the list with the package whose units it moves.
    std::vector<std::pair<PostedCharge, QString>> WithOwnPackages(const db::Rows& rows, const QString& package) const;

    db::Connection& m_db;
    core::Patient m_patient;
};

} // namespace charging
