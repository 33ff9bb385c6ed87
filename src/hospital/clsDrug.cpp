/*
 * Reads and writes the inventory through stored procedures, one call for each method, with no
 * state but the connection. Item, location and admission numbers are mostly trimmed before they
 * are sent. Single lookups answer nothing when there is no row, while the sums and numbers read a
 * row of nulls instead. The two methods that change data, AppendStockCard and DrawCreditMemo, each
 * commit a transaction of their own scope.
 */
#include "hospital/clsDrug.h"

#include "db/Transaction.h"

namespace hospital {

std::optional<Drug> clsDrug::SearchDrug(const QString& location, const QString& itemCode, const QString& idNum) const
{
    db::Arguments arguments{location.trimmed(), itemCode.trimmed()};
    // The third argument is left out altogether, not sent blank, when no admission is given.
    if (!idNum.isEmpty())
        arguments << idNum;
    const auto row = m_db.Call("INVENTORY..Client_GetDrug", arguments).First();
    if (!row)
        return std::nullopt;
    // Any status other than 0 marks the item inactive. Both selling prices are kept, and
    // SellingPrice picks one later.
    return Drug{.DrugCode = row->Text("DrugCode"),
                .DrugName = row->Text("DrugName"),
                .SellingPriceIn = row->Number("SellingPriceIn"),
                .SellingPriceOut = row->Number("SellingPriceOut"),
                .StockOnHand = row->Number("StockOnHand"),
                .IsInactive = row->Integer("Status") != 0,
                .Description = row->Text("Description"),
                .GenericName = row->Text("GenericName"),
                .ClassificationCode = row->Text("ClassificationCode"),
                .Classification = row->Text("Classification")};
}

db::Rows clsDrug::List(const QString& location, const QString& text, DrugNames names, DrugPrices prices) const
{
    // The two choices travel as booleans: true for generic names, then true for in-patient prices.
    return m_db.Call("INVENTORY..Client_ListDrugs", {location.trimmed(), text.trimmed(), names == DrugNames::Generic,
                                                     prices == DrugPrices::InPatient});
}

void clsDrug::AppendStockCard(const StockCardEntry& entry)
{
    db::Transaction transaction(m_db);
    // The values go by position, so their order has to stay that of the procedure's parameters.
    // The entry's kind is sent as its letter.
    m_db.Call("INVENTORY..Client_AppendStockCard",
              {entry.HospNum,          entry.IdNum,         entry.ItemID,       entry.Date,        entry.RefNum,
               entry.Quantity,         entry.Amount,        entry.UserID,       entry.Dosage,      entry.LocationID,
               entry.RoomID,           entry.StockCardType, entry.MovementCode, entry.PatientType, entry.PackageID,
               KindLetter(entry.Kind), entry.Department,    entry.DoctorID,     entry.DoctorName,  entry.StationID});
    // Reached only when the call did not throw, so a failed append is never committed.
    transaction.Commit();
}

std::optional<GenericDrug> clsDrug::SearchGeneric(const QString& code) const
{
    const auto row = m_db.Call("INVENTORY..Client_GetGeneric", {code.trimmed()}).First();
    if (!row)
        return std::nullopt;
    return GenericDrug{row->Text("GenericID"), row->Text("GenericName"), row->Text("ClassificationName")};
}

double clsDrug::QuantityIssued(const QString& itemCode, const QString& idNum) const
{
    // An item never issued may give no row; the row of nulls then reads as 0.
    return m_db.Call("INVENTORY..Client_GetQuantityIssued", {itemCode.trimmed(), idNum.trimmed()})
        .FirstOrNulls()
        .Number("QuantityIssued");
}

StandingItem clsDrug::StandingOnSlip(const QString& idNum, const QString& slip, const QString& itemCode) const
{
    return StandingItem::OfRow(
        m_db.Call("INVENTORY..Client_GetStandingItem", {idNum.trimmed(), slip.trimmed(), itemCode.trimmed()})
            .FirstOrNulls());
}

db::Rows clsDrug::ListPostedDrugs(const QString& idNum) const
{
    // The same procedure serves ListPostedCSR; the last argument, "PH" here and "CS" there, tells
    // medicines from supplies.
    return m_db.Call("INVENTORY..Client_ListPostedItems", {idNum.trimmed(), "PH"});
}

db::Rows clsDrug::ListPostedCSR(const QString& idNum) const
{
    return m_db.Call("INVENTORY..Client_ListPostedItems", {idNum.trimmed(), "CS"});
}

QString clsDrug::CurrentCreditMemo() const
{
    // The number read here is for showing; a return takes its own from DrawCreditMemo.
    return m_db.Call("INVENTORY..Client_CurrentCreditMemo").FirstOrNulls().Text("CreditMemo");
}

QString clsDrug::DrawCreditMemo()
{
    db::Transaction transaction(m_db);
    const QString number = m_db.Call("INVENTORY..Client_DrawCreditMemo").FirstOrNulls().Text("CreditMemo");
    transaction.Commit();
    return number;
}

} // namespace hospital
