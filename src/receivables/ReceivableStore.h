// Finds the patients to whom late charges are posted, and whether their accounts still take them.
#pragma once

#include "base/Notice.h"
#include "core/Patient.h"
#include "db/Connection.h"

namespace receivables {

class ReceivableStore
{
public:
    explicit ReceivableStore(db::Connection& db) : m_db(db) {}

    // The admissions or visits of that type that the text names: the start of a last name, or a number. By position:
    // hospital number, admission number, name, admission date, charging status, discharge date.
    db::Rows SearchPatients(core::PatientType type, const QString& text) const;

    // The late-charges gate: what to say when the admission takes no more late charges, and nothing when it does.
    // Only an all-digit admission number and one that ends in "B" are asked about; any other is open. Throws when the
    // admission asked about is not on file.
    std::optional<base::Notice> CheckOk_LateCharges(const QString& idNum) const;

    // The type is the one that the user chose, which need not be that of the number. Nothing when the admission is
    // not of that type.
    std::optional<core::Patient> LoadReceivablePatient(core::PatientType type, const QString& idNum) const;

private:
    db::Connection& m_db;
};

} // namespace receivables
