// Starts, reads and saves the hemodialysis sheet (version 1): a treatment record under its patient's heading.
#pragma once

#include "treatment_record/DialysisSheet.h"
#include "treatment_record/clsSaveTreatmentRecord.h"

namespace treatment_sheets {

// What the sheet shows of its patient and does not store. Whatever is not on file stays empty.
struct SheetHeading
{
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;
    QString CivilStatus;
    QString Age;
    QString Room;
    QString Doctor;
};

struct HemoSheet
{
    SheetHeading Heading;
    QDate Date;
    treatment_record::clsSaveTreatmentRecord Record;
    bool IsStored = false;
};

class HemoSheetStore
{
public:
    explicit HemoSheetStore(db::Connection& db) : m_db(db) {}

    // An empty sheet, dated by the admission or visit.
    HemoSheet Start(const treatment_record::Treatment& treatment) const;
    std::optional<HemoSheet> Retrieve(const treatment_record::Treatment& treatment) const;

    // Writes the record and the patient's dialysis file together.
    void Save(HemoSheet sheet, const QString& employeeCode);

private:
    HemoSheet Headed(const treatment_record::Treatment& treatment) const;
    void TakeAgeFromMaster(HemoSheet& sheet) const;

    db::Connection& m_db;
};

} // namespace treatment_sheets
