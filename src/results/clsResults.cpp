/*
 * Refuses every kind but "4" with an exception before the database is asked; the kind itself isn't
 * passed on.
 */
#include "results/clsResults.h"

#include <stdexcept>

namespace results {

db::Rows clsResults::GetResults(const QString& idNum, const QString& kind) const
{
    if (kind != LaboratoryResults)
        throw std::invalid_argument("no results of this kind");
    return m_db.Call("STATION..Client_GetLabResults", {idNum});
}

} // namespace results
