// A line of the older receivable window on the stock card: posted by its save, and reversed by the cancellation of
// its list of receivable charges. Both write the same row, so it is made here alone.
#pragma once

#include "charging/Posting.h"
#include "charging/StockStore.h"

namespace receivables {

// What moves: the item at its location, by its quantity and amount, both negative for a reversal.
struct StockMove
{
    QString ItemCode;
    QString Department;
    double Quantity = 0;
    double Amount = 0;
    QString Location;
    QString PackageCode;
    QString MovementCode = {}; // a reversal's; a posting has none
    hospital::Units Kind = hospital::Units::ChargedAlone;
};

// The stock card's row; a posting's package is then written onto every row of the item on the slip, while a reversal's
// row carries its package itself.
void AppendToStockCard(db::Connection& db, charging::StockStore& stock, const charging::Posting& posting,
                       const StockMove& move);

} // namespace receivables
