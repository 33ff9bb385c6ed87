// The record of one treatment as the hemodialysis sheet stores it: 204 texts, a ticked box being "1".
#pragma once

#include "db/Record.h"

namespace treatment_record {

// A table of readings, kept as one field for each cell: its column's name and its row's number.
struct Readings
{
    QStringList Columns;
    int Rows;
};

inline const Readings MachineReadings{{"Time", "Bfr", "AP", "VP", "TMP"}, 4};
inline const Readings VitalSigns{{"TIMETIME", "BP", "CR", "RR", "TEMP"}, 10};
inline const Readings IntradialyticEvents{{"IntraDialyticTime", "IntraDialyticEvent"}, 6};

class clsSaveTreatmentRecord : public db::Record
{
public:
    clsSaveTreatmentRecord();

    // Stores it under its IdNum and RequestNum, new or not. MachineName is never sent.
    void SaveDialysisTreatmentRecord(db::Connection& db) const;

    // Loads a stored record, with the description of its machine as MachineName.
    static std::optional<clsSaveTreatmentRecord> UpdateDialysisTreatmentRecord(db::Connection& db, const QString& idNum,
                                                                               const QString& requestNum);
};

} // namespace treatment_record
