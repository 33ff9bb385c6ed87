#include "core/RequestNumbers.h"

#include "db/Transaction.h"

namespace core {

QString DrawRequestNumber(db::Connection& db, const QString& hemoRevenueID)
{
    db::Transaction transaction(db);
    db.Execute("INSERT INTO HEMODIALYSIS..tbNurseHemoSlip (RequestNum) SELECT 0 "
               "WHERE NOT EXISTS (SELECT * FROM HEMODIALYSIS..tbNurseHemoSlip WITH (UPDLOCK, HOLDLOCK))");
    // The table holds the one counter of the unit: every row takes the new value.
    db.Execute("UPDATE HEMODIALYSIS..tbNurseHemoSlip SET RequestNum = ISNULL(RequestNum, 0) + 1");
    const int number =
        db.Query("SELECT TOP 1 RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip").FirstOrNulls().Integer("RequestNum");
    transaction.Commit();
    return hemoRevenueID.trimmed() + QString::number(number);
}

} // namespace core
