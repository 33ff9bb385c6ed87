// Questions that the entry windows ask about a line's doctor, exam, drug or stock location.
#pragma once

#include "core/Patient.h"
#include "db/Connection.h"

namespace core {

struct ExamRequest
{
    QString IdNum;
    QString ExamCode;
    QString Department;
};

class ItemChecks
{
public:
    explicit ItemChecks(db::Connection& db) : m_db(db) {}

    bool IsValidDoctorID(const QString& doctorCode) const;
    QString GetLabSectionID(const QString& examCode) const;

    // Despite its name: the drug is on the formulary.
    bool IsPNFPatient(const QString& drugCode) const;
    bool IsValidPHICPatient(const QString& idNum) const;
    bool HasClassificationType(const QString& drugCode) const;
    bool IsInventorySwitch89On() const;
    bool IsOtherRevenueRestricted(const QString& serviceCode, const QString& department) const;

    QString GetRoomClassification(const QString& room) const;
    // The patient's price class for exam requests, one letter.
    QString GetNursePatientType(const QString& idNum, PatientType type, const QString& room) const;

    double GetStockOnHand(const QString& itemCode, const QString& location) const;
    // "CS" or "PH".
    QString GetStockCardRevenueID(const QString& location) const;
    // "C" for central supplies, "P" for the pharmacy, blank when unknown.
    QString GetInventoryType(const QString& location) const;

    // When the same exam was requested, if it is still pending; and when it was processed, if that was today.
    std::optional<QString> PendingSince(const ExamRequest& exam) const;
    std::optional<QString> ProcessedTodayAt(const ExamRequest& exam) const;

private:
    QString FirstText(const QString& sql, const db::Arguments& values) const;
    std::optional<QString> ExamDate(const char* procedure, const char* column, const ExamRequest& exam) const;

    db::Connection& m_db;
};

} // namespace core
