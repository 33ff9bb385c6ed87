// The statements of "Receivable Entry" and its lists beside its save: the patient with the parts of the name, the
// receivable charges of an admission and their cancellation, and the patients offered for receivable entry.
#pragma once

#include "base/Notice.h"
#include "charging/PostedCharges.h"
#include "charging/StockStore.h"
#include "core/Session.h"
#include "hospital/StandingItem.h"

namespace receivables {

struct ReceivablePatient
{
    core::Patient Patient; // with the room and room class that price and post the lines
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

// Columns of the receivable charges, by position.
namespace charge_column {
enum : int { Entry, Department, Slip, Posted, ItemCode, Description, Quantity, Amount, PackageCode };
}

// One row of the receivable charges, as the list shows it. Its package is only shown: which units the charge moves is
// read from the records.
using ReceivableCharge = charging::PostedCharge;
ReceivableCharge ReceivableChargeOfRow(const db::Row& row);

class OlderReceivableStore
{
public:
    explicit OlderReceivableStore(const core::Session& session) : m_session(session), m_db(session.Db()), m_stock(m_db)
    {}

    // The type is the one that the user chose. An out-patient is in room "OPD", of class "A". Nothing when the
    // admission is not of that type.
    std::optional<ReceivablePatient> LoadReceivablePatient(core::PatientType type, const QString& idNum) const;

    db::Rows ShowReceivable(const QString& idNum) const;
    // What still stands of the charge; nothing when it was never posted.
    std::optional<double> VerifyCharges(const QString& idNum, const ReceivableCharge& charge) const;
    // A stock line is reversed on the stock card, any other in the charge record, and a package line with its items,
    // as the charge window reverses them; one transaction either way. The stock card takes its patient type from the
    // option chosen in the window. It reverses what stands of the line's units, found under the lock, since another
    // workstation may have returned or cancelled some of them since the list was read; with nothing standing, or a
    // return of the item, or of one of the package's items, pending, it returns the refusal and writes nothing.
    [[nodiscard]] std::optional<base::Notice> CancelCharge(const core::Patient& patient, core::PatientType chosenType,
                                                           const ReceivableCharge& charge);

    // The patients offered for receivable entry: all of them, by the start of a last name, or by admission number.
    db::Rows LoadReceivablePatients() const;
    db::Rows SearchByLastName(const QString& text) const;
    db::Rows SearchByIdNum(const QString& text) const;

private:
    const core::Session& m_session;
    db::Connection& m_db;
    charging::StockStore m_stock;
};

} // namespace receivables
