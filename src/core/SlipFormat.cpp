/*
 * Asks the hospital's stored procedures for a formatted charge-slip number and whether a given
 * number is taken.
 */
#include "core/SlipFormat.h"

#include "base/Text.h"

namespace core {

QString GenerateChargeSlipFormat(db::Connection& db, const QString& department, const QString& patientType)
{
    QString slip = db.Call("CLINICAL_AREA..spGenerateChargeSlipFormat", {department, patientType})
                       .FirstOrNulls()
                       .Text("ChargeSlip");
    // A call that returns no row ends here too, so the caller never posts under an empty number.
    if (base::IsBlank(slip))
        throw db::Error("The hospital's slip format gave no charge slip number. Nothing was posted.");
    return slip;
}

bool VerifyChargeSlip(db::Connection& db, const QString& slip)
{
    return !db.Call("LABORATORY..Verifiy_Chargeslip", {slip.trimmed()}).IsEmpty();
}

} // namespace core
