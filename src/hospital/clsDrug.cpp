#include "hospital/clsDrug.h"

#include "db/Transaction.h"

namespace hospital {

std::optional<Drug> clsDrug::SearchDrug(const QString& location, const QString& itemCode, const QString& idNum) const
{
    db::Arguments arguments{location.trimmed(), itemCode.trimmed()};
    if (!idNum.isEmpty())
        arguments << idNum;
    const auto row = m_db.Call("INVENTORY..Client_GetDrug", arguments).First();
    if (!row)
        return std::nullopt;
    return Drug{row->Text("DrugCode"), row->Text("DrugName"), row->Number("SellingPriceIn"),
                row->Number("SellingPriceOut"), row->Number("StockOnHand")};
}

db::Rows clsDrug::List(const QString& location, const QString& text, DrugNames names) const
{
    return m_db.Call("INVENTORY..Client_ListDrugs", {location.trimmed(), text.trimmed(), names == DrugNames::Generic});
}

void clsDrug::AppendStockCard(const StockCardEntry& entry)
{
    db::Transaction transaction(m_db);
    m_db.Call("INVENTORY..Client_AppendStockCard",
              {entry.HospNum, entry.IdNum, entry.ItemID, entry.Date, entry.RefNum, entry.Quantity, entry.Amount,
               entry.UserID, entry.Dosage, entry.LocationID, entry.RoomID, entry.StockCardType, entry.MovementCode,
               entry.PatientType, entry.PackageID});
    transaction.Commit();
}

} // namespace hospital
