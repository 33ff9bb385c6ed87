/*
 * Revokes the open registration of an admission, provided that no hemodialysis charges stand
 * against it. RefuseRevoke can be asked beforehand, and RevokeRegistration asks it again within
 * its transaction. The revocation and its log entries are committed together.
 */
#include "patients/Revocation.h"

#include "core/UserLog.h"
#include "db/Transaction.h"
#include "patients/PatientStore.h"

namespace patients {

std::optional<base::Notice> RefuseRevoke(db::Connection& db, const core::Patient& patient)
{
    if (PatientStore(db).HasHemoCharges(patient))
        return base::Question("Cant revoke patient with hemo charges.!", "information");
    return std::nullopt;
}

std::optional<base::Notice> RevokeRegistration(const core::Session& session, const core::Patient& patient,
                                               const QString& userId)
{
    db::Connection& db = session.Db();
    // The update comes first and the charges are checked after it. Both early returns leave before
    // Commit, so a refusal doesn't let the update stand.
    db::Transaction transaction(db);

    // Earlier registrations on the same admission, revoked or discharged, keep their history.
    const int revoked = db.Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET OPDStatus = 'R', RevokeUserName = ?, "
                                   "RevokeDate = GETDATE(), DcrDate = GETDATE(), BillingDate = GETDATE() "
                                   "WHERE IdNum = ? AND DcrDate IS NULL",
                                   {userId.trimmed(), patient.IdNum});
    // No row changes when the registration already has a discharge date, for instance because it
    // was revoked a moment ago elsewhere.
    if (revoked == 0)
        return base::Notice{"No patient found."};
    // Another workstation may have posted a charge while the user was being asked.
    if (auto refusal = RefuseRevoke(db, patient))
        return refusal;

    core::UserLog log(session);
    log.SaveAuditTrail_UserLogFile(userId, "Revoke Registration : " + patient.IdNum);
    log.Update_LogFile("Click Revoke Button;");
    log.UpdateLogIn(userId.trimmed());
    // Must stay the last step: reaching it is what makes the revocation count, and an empty result
    // tells the caller so.
    transaction.Commit();
    return std::nullopt;
}

} // namespace patients
