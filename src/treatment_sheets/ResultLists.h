// The lists of treatments that await a sheet or have one. Their columns count by position, whatever their captions.
#pragma once

#include "db/Connection.h"
#include "treatment_record/DialysisSheet.h"
#include "treatment_sheets/TreatmentSheetStore.h"

namespace treatment_sheets {

struct EntrySearch
{
    bool InPatients;
    QString LastName;
    QDate Date;
};

class ResultLists
{
public:
    explicit ResultLists(db::Connection& db) : m_db(db) {}

    db::Rows ListKidneyPatients(const EntrySearch& search) const;
    db::Rows PatientsWithResults(const QString& lastName) const;
    // The patient is a row of either list above. The version 1 list can show what awaits a sheet instead.
    db::Rows TreatmentSheetsOf(const db::Row& patient) const;
    db::Rows HemoSheetsOf(const db::Row& patient, const QString& lastName, bool awaiting) const;

    // The older window's lists.
    db::Rows AllTreatments(bool awaiting) const;
    db::Rows AwaitingByName(const QString& lastName) const;

private:
    db::Connection& m_db;
};

// From a row of the entry list or of a version 1 list. The admission number tells the patient's type.
treatment_record::Treatment TreatmentOf(const db::Row& row);
// From a row of a version 1 list, with the type that the row states.
treatment_record::Treatment TreatmentAsListed(const db::Row& row);
// From a row of the entry list.
LogbookEntry LogbookEntryOf(const db::Row& row);
// From a row of the version 2 list.
QString SheetNumberOf(const db::Row& row);

} // namespace treatment_sheets
