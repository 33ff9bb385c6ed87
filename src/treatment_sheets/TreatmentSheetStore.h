// Starts, reads and saves the treatment sheet (version 2). Its fields bear the names of the procedure's arguments.
#pragma once

#include "treatment_record/clsSaveTreatmentRecord.h"

namespace treatment_sheets {

inline const treatment_record::Readings MonitorReadings{{"Time", "BP", "PR", "Bfr", "AP", "VP", "TMP", "UFV"}, 7};

// The logbook row that a new sheet records.
struct LogbookEntry
{
    QString IdNum;
    QString RefNum;
    QString ItemID;
};

class TreatmentSheetStore
{
public:
    explicit TreatmentSheetStore(db::Connection& db) : m_db(db) {}

    // An empty sheet under the admission's heading; nothing when the admission is not on file.
    std::optional<db::Record> Start(const LogbookEntry& entry) const;
    std::optional<db::Record> Retrieve(const QString& requestNum) const;

    // A sheet without a RequestNum is new, and marks its logbook row as written.
    void Save(db::Record sheet, const QString& employeeCode);

private:
    db::Connection& m_db;
};

} // namespace treatment_sheets
