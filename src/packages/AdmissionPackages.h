// The hospital's admission packages and their items, as the databases hold them.
#pragma once

#include "db/Connection.h"

namespace packages {

// The procedures' results are known by position only.
namespace package_field {
enum : int { Code, Name, Gross };
}
namespace item_field {
enum : int { Picture, Code, Revenue, Description, Quantity, Amount, Location, Mark, LineLocation, Dosage };
}

enum class ItemMark { None, Used, Unused };

struct PackageItem
{
    QString ItemID = {};
    QString RevenueID = {};
    QString Description = {};
    QString Quantity = {};
    QString Amount = {};
    QString StockLocation = {}; // where its stock is tested; empty for a service
    ItemMark Mark = ItemMark::None;
    // A charge line takes these two as its location and dosage. The generic picker reads the same two fields as the
    // specimen and the laboratory section, until it has asked for better.
    QString LocationOrSpecimen = {};
    QString DosageOrSection = {};

    // A laboratory exam is done on a specimen, which the generic picker asks for.
    bool IsLaboratoryExam() const { return RevenueID == "LB"; }
};

std::vector<PackageItem> ItemsOf(const db::Rows& rows);

class AdmissionPackages
{
public:
    explicit AdmissionPackages(db::Connection& db) : m_db(db) {}

    db::Rows List() const;
    db::Rows LoadPackageItems(const QString& packageCode, bool byDepartment) const;

private:
    db::Connection& m_db;
};

} // namespace packages
