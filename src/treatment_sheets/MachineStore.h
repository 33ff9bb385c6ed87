// Keeps the list of the unit's dialysis machines. None is ever deleted.
#pragma once

#include "db/Connection.h"

namespace treatment_sheets {

class MachineStore
{
public:
    explicit MachineStore(db::Connection& db) : m_db(db) {}

    // Code, Description and Status ("ACTIVE" or "INACTIVE") of those whose description begins with the text.
    db::Rows List(const QString& descriptionStart) const;
    // Gives the machine the next code.
    void Add(const QString& description, bool isActive);
    void Update(const QString& code, const QString& description, bool isActive);

private:
    QString GetNextMachineCode() const;

    db::Connection& m_db;
};

} // namespace treatment_sheets
