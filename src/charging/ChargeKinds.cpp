/*
 * Finds the kind and package of a listed line that has no key. The constructor groups the records'
 * rows by look, in the order they arrive, and Of takes from the group the row at the line's Place,
 * as PlaceInList counts it. This holds only while the list and the records come in the same order.
 */
#include "charging/ChargeKinds.h"

#include "base/Numbers.h"
#include "charging/PostedCharges.h"

namespace charging {
namespace {

PostedCharge LineOfKindRow(const db::Row& row)
{
    return {.Department = row.Text("RevenueID"),
            .ItemCode = row.Text("ItemID"),
            .Quantity = row.Number("Quantity"),
            .Amount = row.Number("Amount"),
            .Slip = row.Text("RefNum")};
}

hospital::Units UnitsOfLetter(const QString& letter)
{
    // Searching through KindLetter keeps the letters defined in one place. An unknown or empty
    // letter counts as charged alone.
    for (const hospital::Units units :
         {hospital::Units::ChargedAlone, hospital::Units::LoadedPackage, hospital::Units::PackageLine}) {
        if (hospital::KindLetter(units) == letter.trimmed())
            return units;
    }
    return hospital::Units::ChargedAlone;
}

} // namespace

// Rounding lets both sources give one key: quantities 2 and 2.00001 both become "2".
QString LookOf(const PostedCharge& line)
{
    // Codes and slip numbers compare as the server compares them, without regard to case or trailing blanks.
    return QStringList{line.Slip.trimmed().toUpper(), line.Department.trimmed().toUpper(),
                       line.ItemCode.trimmed().toUpper(), base::NumberText(base::Round(line.Quantity, 4)),
                       base::NumberText(base::Round(line.Amount))}
        .join('|');
}

int PlaceInList(const db::Row& row, const std::function<PostedCharge(const db::Row&)>& lineOf)
{
    const QString look = LookOf(lineOf(row));
    int place = 0;
    // For rows that look like A, B, A the third gets place 1.
    for (int before = 0; before < row.Index(); ++before)
        place += LookOf(lineOf(row.Table()[before])) == look ? 1 : 0;
    return place;
}

ChargeKinds::ChargeKinds(db::Connection& db, const QString& idNum, const QString& package)
{
    for (const db::Row& row : db.Call("HEMODIALYSIS..Client_ListChargeKinds", {idNum.trimmed(), package.trimmed()})) {
        m_kinds[LookOf(LineOfKindRow(row))].push_back(
            {.Units = UnitsOfLetter(row.Text("Kind")), .Package = row.Text("PackageID").trimmed()});
    }
}

std::optional<LineKind> ChargeKinds::Of(const PostedCharge& line) const
{
    const auto alike = m_kinds.constFind(LookOf(line));
    // A place beyond the group gives nothing rather than a neighbour's kind.
    if (alike == m_kinds.constEnd() || line.Place < 0 || line.Place >= static_cast<int>(alike->size()))
        return std::nullopt;
    return (*alike)[line.Place];
}

} // namespace charging
