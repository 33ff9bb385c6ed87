/*
 * Looks at the unit's slip counter and sets it by hand. SaveChargeSlipNumber takes the same lock
 * as the drawing of a number, steps over the numbers in use, and commits only after the free one
 * has been set.
 */
#include "charging/SlipSequence.h"

#include "base/Numbers.h"
#include "charging/SlipNumbers.h"
#include "core/SlipFormat.h"
#include "db/Transaction.h"

namespace charging {

std::optional<int> SlipSequence::ProposedNumber(const QString& employeeID) const
{
    const auto row =
        m_db.Query("SELECT * FROM HEMODIALYSIS..tbKidneyChargeSlip WHERE EmployeeID = ?", {employeeID}).First();
    return row ? std::optional(row->Integer("ChargeSlip") + 1) : std::nullopt;
}

std::optional<QString> SlipSequence::EmployeeName(const QString& employeeID) const
{
    const auto row =
        m_db.Query("SELECT * FROM PASSWORD..tbPasswordMaster WHERE EmployeeID = ?", {employeeID.trimmed()}).First();
    if (!row)
        return std::nullopt;
    QString name = row->Text("FirstName");
    // A null part is left out together with its blank.
    for (const char* part : {"MiddleName", "LastName"}) {
        if (!row->IsNull(part))
            name += " " + row->Text(part);
    }
    return name;
}

std::optional<int> SlipSequence::SaveChargeSlipNumber(const QString& employeeID, const QString& typed)
{
    bool fits = false;
    // toInt alone would let a sign through, as in "-5", and digits alone could overflow an int;
    // the two tests together leave whole numbers from 0 up.
    int number = typed.toInt(&fits);
    if (!fits || !base::IsDigits(typed))
        return std::nullopt;

    db::Transaction transaction(m_db);
    LockMoneyWrites(m_db); // so that no other workstation draws the number between its test and its setting
    // Typed 100, with 100 and 101 in use, ends at 102. A number that is free at once skips the
    // loop, and so the test for a counter row.
    while (IsInUse(number)) {
        ++number;
        if (m_db.Execute("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET ChargeSlip = ? WHERE EmployeeID = ?",
                         {number, employeeID}) == 0)
            return std::nullopt;
    }
    m_db.Call("HEMODIALYSIS..Update_Chargeslip", {employeeID, QString::number(number - 1)});
    transaction.Commit();
    return number;
}

bool SlipSequence::IsInUse(int number) const
{
    return core::VerifyChargeSlip(m_db, UnitSlipNumber(number, m_slipSuffix));
}

} // namespace charging
