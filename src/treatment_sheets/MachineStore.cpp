/*
 * Lists, adds and changes machines in one table; a new machine takes the highest code plus one,
 * and the number is drawn and used within a single transaction.
 */
#include "treatment_sheets/MachineStore.h"

#include "db/Transaction.h"

namespace treatment_sheets {

db::Rows MachineStore::List(const QString& descriptionStart) const
{
    return m_db.Query("SELECT Code, Description, CASE WHEN Status = 1 THEN 'ACTIVE' ELSE 'INACTIVE' END AS Status "
                      "FROM HEMODIALYSIS..tbHemoMachine WHERE Description LIKE ?",
                      {descriptionStart.trimmed() + '%'});
}

void MachineStore::Add(const QString& description, bool isActive)
{
    // Must be open before GetNextMachineCode runs: the locks its query takes last until the
    // commit, and so cover the insert.
    db::Transaction transaction(m_db);
    m_db.Execute("INSERT INTO HEMODIALYSIS..tbHemoMachine (Code, Description, Status) VALUES (?, ?, ?)",
                 {GetNextMachineCode(), description.trimmed(), isActive ? 1 : 0});
    transaction.Commit();
}

void MachineStore::Update(const QString& code, const QString& description, bool isActive)
{
    const int changed =
        m_db.Execute("UPDATE HEMODIALYSIS..tbHemoMachine SET Description = ?, Status = ? WHERE Code = ?",
                     {description.trimmed(), isActive ? 1 : 0, code.trimmed()});
    // No row changed means that the code matches no machine, which would otherwise pass for a
    // successful update.
    if (changed == 0)
        throw base::Error("This machine is no longer on file.");
}

// The lock keeps two workstations from reading the same code.
QString MachineStore::GetNextMachineCode() const
{
    // Compared as numbers, because as text "9" would rank above "10". A highest code of 12 gives
    // 13, and an empty table gives 1.
    const db::Rows highest = m_db.Query("SELECT ISNULL(MAX(CAST(Code AS int)), 0) AS Code "
                                        "FROM HEMODIALYSIS..tbHemoMachine WITH (UPDLOCK, HOLDLOCK)");
    return QString::number(highest.FirstOrNulls().Integer("Code") + 1);
}

} // namespace treatment_sheets
