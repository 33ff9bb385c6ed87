/*
 * Reads the rows posted to an admission, adds them up by kind, and prepares the print rows of a
 * credit memo. ListPosted fetches the rows whose kind and amount ComputePostedTotals reads by
 * column position. RebuildCreditMemo reads the memo first, and only then replaces the user's
 * earlier print rows with new ones described from the drug records.
 */
#include "supplies/PostedStore.h"

#include "base/Numbers.h"
#include "core/CreditMemos.h"
#include "db/Transaction.h"

#include <cmath>

namespace supplies {

// Issued "1,250.00", adjusted "50" and returned "200" give 1250, 50 and 200, so Net() is 1000. A
// blank or unknown kind counts as returned and lowers the net.
PostedTotals ComputePostedTotals(const db::Rows& rows)
{
    PostedTotals totals;
    for (const db::Row& row : rows) {
        const QString kind = row.Text(posted_column::Kind).trimmed().toUpper();
        const double amount = base::LeadingNumber(row.Text(posted_column::Amount).remove(','));
        if (kind == "ISSUED")
            totals.Posted += amount;
        else if (kind == "ADJUSTED")
            totals.Adjusted += amount;
        else
            totals.Returned += amount;
    }
    return totals;
}

db::Rows PostedStore::ListPosted(const QString& idNum) const
{
    return m_kind == RequestKind::CentralSupply ? m_drugs.ListPostedCSR(idNum) : m_drugs.ListPostedDrugs(idNum);
}

std::optional<CreditMemoSlip> PostedStore::RebuildCreditMemo(const QString& idNum, const QString& creditMemo)
{
    db::Connection& db = m_session.Db();
    CreditMemoSlip slip;
    slip.Remarks = db.Query("SELECT ISNULL(Remarks, '') AS Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = ?",
                            {creditMemo.trimmed()})
                       .FirstOrNulls()
                       .Text("Remarks");
    const db::Rows rows = db.Call("INVENTORY.dbo.Pharma_GetCMPrint", {idNum.trimmed(), creditMemo.trimmed()});
    // Leaving before the erase keeps the earlier print rows when there is nothing to put in their
    // place.
    if (rows.IsEmpty())
        return std::nullopt;
    slip.DispenserName = rows.FirstOrNulls().Text("DispenserName");
    slip.Encoder = rows.FirstOrNulls().Text("Encoder");

    const QString userId = m_session.User().EmployeeCode;
    const QString location = m_kind == RequestKind::CentralSupply ? "21" : "20";
    core::CreditMemos memos(db);
    db::Transaction transaction(db);
    // Without the erase, printing the same memo twice would double its lines.
    memos.EraseCreditMemo(userId, idNum.trimmed(), creditMemo.trimmed());
    for (const db::Row& row : rows) {
        const auto drug = m_drugs.SearchDrug(location, row.Text("ItemID"));
        if (!drug)
            continue;
        // With generic name G, drug name N and description "500 mg" this reads "G 500 mg (N)";
        // without a generic name, "N 500 mg".
        QString description = drug->GenericName.isEmpty()
                                  ? drug->DrugName.trimmed() + " " + drug->Description.trimmed()
                                  : drug->GenericName.trimmed() + " " + drug->Description.trimmed() + " (" +
                                        drug->DrugName.trimmed() + ")";
        if (drug->ClassificationCode == "I")
            description += " (" + drug->Classification + ")";
        // The quantity loses its sign, so -3 prints as 3, while the amount goes over as read.
        memos.AppendCreditMemo({.UserID = userId,
                                .RefNum = creditMemo,
                                .Description = description,
                                .Quantity = std::abs(row.Number("Quantity")),
                                .Amount = row.Number("Amount"),
                                .ChargeSlip = row.Text("RefNum"),
                                .QtyIssued = 0,
                                .IdNum = idNum.trimmed()});
    }
    transaction.Commit();
    return slip;
}

} // namespace supplies
