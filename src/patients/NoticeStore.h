// An admission's one discharge notice: sent from the processing sheet, then cleared by the unit.
#pragma once

#include "core/Session.h"

namespace patients {

// What the processing sheet records. A date that is left blank is invalid.
struct DischargeOrder
{
    QDateTime Ordered = {};
    QDate BillUpTo = {};
    QDateTime Operation = {};
    QString FinalDiagnosis = {};
    QString Procedures = {};
    QString MedicalFees = {};
    QString Remarks = {};
    bool IsFinal = false;
};

class NoticeStore
{
public:
    explicit NoticeStore(const core::Session& session) : m_session(session), m_db(session.Db()) {}

    bool HasDischargeOrder(const QString& idNum) const;
    std::optional<DischargeOrder> Check_Notice(const QString& idNum) const;
    // One transaction, with its audit row. Throws when the notice has become final meanwhile.
    void Send(const core::Patient& patient, const DischargeOrder& order, const QString& userId);

    // Cleared or not.
    db::Rows LoadNotices() const;
    int CountUncleared() const;
    // No row when the admission has no notice.
    db::Rows LoadNoticePatient(const QString& idNum) const;
    // Throws when the notice has been cleared meanwhile: the first clearance stands.
    void ClearForDischarge(const QString& idNum, const QString& userId, const QString& remarks);

private:
    const core::Session& m_session;
    db::Connection& m_db;
};

} // namespace patients
