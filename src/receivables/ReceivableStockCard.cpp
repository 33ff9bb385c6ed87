/*
 * Builds one stock card row from the posting and the move, appends it, and tags the package when
 * the move is a posting.
 */
#include "receivables/ReceivableStockCard.h"

namespace receivables {

void AppendToStockCard(db::Connection& db, charging::StockStore& stock, const charging::Posting& posting,
                       const StockMove& move)
{
    hospital::StockCardEntry entry = posting.StockCardEntry(move.ItemCode, move.Quantity, move.Amount);
    entry.Department = move.Department;
    entry.LocationID = move.Location;
    entry.StockCardType = stock.StockCardType(move.Location);
    entry.MovementCode = move.MovementCode;
    entry.PackageID = move.PackageCode;
    entry.Kind = move.Kind;
    hospital::clsDrug(db).AppendStockCard(entry);
    // A quantity of -2 is a reversal and ends here; 0 still counts as a posting.
    if (move.Quantity < 0)
        return;
    entry.ItemID = move.ItemCode.trimmed();
    stock.TagPackage(entry);
}

} // namespace receivables
