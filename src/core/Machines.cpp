/*
 * Finds machines by description prefix: "AB" becomes the pattern "AB%", and empty text becomes
 * "%".
 */
#include "core/Machines.h"

namespace core {

db::Rows LoadMachineList(db::Connection& db, const QString& descriptionStart)
{
    return db.Query("SELECT Code, Description FROM HEMODIALYSIS..tbHemoMachine WHERE Description LIKE ?",
                    {descriptionStart + '%'});
}

} // namespace core
