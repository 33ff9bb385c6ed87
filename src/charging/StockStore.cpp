/*
 * Answers what charging asks of the inventory: where a department keeps its stock, what kind of
 * location that is, and what an item is. It also tags stock card rows with their package. Nothing
 * is kept between calls.
 */
#include "charging/StockStore.h"

#include "base/Text.h"
#include "core/ItemChecks.h"

namespace charging {

std::optional<QString> StockStore::GetStockLocation(const QString& department) const
{
    const db::Rows code =
        m_db.Query("SELECT LocationID, StockCardRevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?",
                   {department.trimmed()});
    const QString location = code.FirstOrNulls().Text("LocationID");
    // An unknown department and one with a blank location come to the same result.
    return base::IsBlank(location) ? std::nullopt : std::optional(location);
}

bool StockStore::IsPharmacy(const QString& location) const
{
    return core::ItemChecks(m_db).GetInventoryType(location) == "P";
}

QString StockStore::StockCardType(const QString& location) const
{
    // Any type but "C" gives "PH", even one for which IsPharmacy says no.
    return core::ItemChecks(m_db).GetInventoryType(location) == "C" ? "CS" : "PH";
}

std::optional<hospital::Drug> StockStore::FindItem(const QString& location, const QString& code,
                                                   const QString& idNum) const
{
    // The admission number is handed on only while the switch is on.
    const bool pricesByPatient = core::ItemChecks(m_db).IsInventorySwitch89On();
    return hospital::clsDrug(m_db).SearchDrug(location, code, pricesByPatient ? idNum : QString());
}

void StockStore::TagPackage(const hospital::StockCardEntry& entry)
{
    m_db.Execute("UPDATE INVENTORY..tbInvStockCard SET PackageID = ? WHERE ItemID = ? AND RefNum = ?",
                 {entry.PackageID, entry.ItemID, entry.RefNum});
}

} // namespace charging
