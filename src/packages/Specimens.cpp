/*
 * Looks up the specimens listed for one exam and turns a row into a Specimen.
 */
#include "packages/Specimens.h"

namespace packages {

db::Rows LoadSpecimens(db::Connection& db, const QString& examCode)
{
    // The outer join keeps a specimen that has no match in the second table; its name is then
    // null.
    return db.Query("SELECT A.SpecimenID, B.Specimen FROM BUILD_FILE..tbCoLabSpecimenExam A "
                    "LEFT OUTER JOIN BUILD_FILE..tbCoLabSpecimen B ON A.SpecimenID = B.SpecimenID "
                    "WHERE A.LabExamID = ? ORDER BY Specimen",
                    {examCode});
}

Specimen SpecimenOf(const db::Row& row)
{
    return {row.Text("SpecimenID"), row.Text("Specimen")};
}

} // namespace packages
