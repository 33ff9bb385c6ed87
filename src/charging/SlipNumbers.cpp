/*
 * Gives out charge slip numbers from one of two counters, the unit's own or the hospital's, as the
 * flags loaded at that moment say. DrawSlipNumber opens the transaction; the function it picks
 * locks the counter row, forms the number and advances the counter, and the commit comes last.
 */
#include "charging/SlipNumbers.h"

#include "core/SlipFormat.h"
#include "core/Unit.h"
#include "db/Transaction.h"

namespace charging {
namespace {

QString DrawUnitNumber(db::Connection& db, const QString& suffix)
{
    // An empty counter table and a counter that was never filled in both end in the throw below.
    const db::Row counter = LockMoneyWrites(db);
    if (counter.IsNull("ChargeSlip"))
        throw db::Error("The unit's charge slip counter is not set up. Nothing was posted.");

    // A counter that was set by hand into a gap runs on into numbers that are in use.
    int number = counter.Integer("ChargeSlip");
    QString slip;
    // The counter moves with the number on each pass, so it ends one past the number given out.
    // From 1234 with C1234K in use, the second pass gives C1235K and leaves the counter at 1236.
    do {
        slip = UnitSlipNumber(number++, suffix);
        // In SQL a null equals nothing, so without ISNULL a row that names no employee could not
        // be matched.
        db.Execute(
            "UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET ChargeSlip = ChargeSlip + 1 WHERE ISNULL(EmployeeID, '') = ?",
            {counter.Text("EmployeeID")});
    } while (core::VerifyChargeSlip(db, slip));
    // Empties the whole table, inside the same transaction as the draw.
    db.Execute("DELETE FROM HEMODIALYSIS..tbKidneyChargePrint");
    return slip;
}

} // namespace

QString DrawHospitalNumber(db::Connection& db, const QString& idNum)
{
    const QString counter = core::IsInPatientNumber(idNum) ? "IPDSlip" : "OPDSlip";
    // The lock is taken here, since a hospital's own format procedure may take none.
    const db::Rows counters =
        db.Query("SELECT * FROM CLINICAL_AREA..tbChargeSlipSetUp WITH (UPDLOCK, HOLDLOCK) WHERE DepartmentCode = ?",
                 {core::AuditDeptCode});
    if (counters.FirstOrNulls().IsNull(counter))
        throw db::Error("The hospital's charge slip counter is not set up for the unit. Nothing was posted.");
    const QString slip = core::GenerateChargeSlipFormat(db, core::AuditDeptCode, SlipPatientType(idNum));
    // A column name can't be bound as a parameter, so it is put into the text; it is one of the
    // two literals above.
    db.Execute(QString("UPDATE CLINICAL_AREA..tbChargeSlipSetUp SET %1 = %1 + 1 WHERE DepartmentCode = ?").arg(counter),
               {core::AuditDeptCode});
    return slip;
}

QString SlipPatientType(const QString& idNum)
{
    return core::LetterOf(core::IsInPatientNumber(idNum) ? core::PatientType::In : core::PatientType::Out);
}

QString UnitSlipNumber(int counter, const QString& suffix)
{
    return "C" + QString::number(counter) + suffix;
}

// There is no WHERE, so all callers meet at the same lock, whichever employee they work for.
db::Row LockMoneyWrites(db::Connection& db)
{
    return db.Query("SELECT * FROM HEMODIALYSIS..tbKidneyChargeSlip WITH (UPDLOCK, HOLDLOCK)").FirstOrNulls();
}

QString DrawSlipNumber(const core::Session& session, const QString& idNum)
{
    db::Connection& db = session.Db();
    db::Transaction transaction(db);
    const QString slip = core::LoadHemoFlags(db).IsForBIR ? DrawHospitalNumber(db, idNum)
                                                          : DrawUnitNumber(db, session.Kidney().ChargeSlipSuffix);
    transaction.Commit();
    return slip.trimmed();
}

} // namespace charging
