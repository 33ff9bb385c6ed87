// The hemodialysis main component: the unit's logbook, dialysis files, request numbers and summaries of medicines.
// It holds nothing but the connection, so make one where it is needed; every look-up returns its answer.
#pragma once

#include "base/Notice.h"
#include "db/Connection.h"
#include "treatment_record/DialysisSheet.h"

#include <functional>

namespace treatment_record {

// The logbook's status for every row of a slip whose sheet is saved. Such a charge cannot be cancelled.
inline constexpr char ResultEntered[] = "R";

struct DialysisFile
{
    QString DialysisNumber;
    QString FileNumber;
};

struct CashPatient
{
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;
    QString CivilStatus;
    QString Age;
    QString HospNum;
    QString IdNum;
    QString Room;
    QString Doctor;
    QDateTime TransDate;
};

struct SummaryLine
{
    QString DateOrdered;
    QString DrugName;
    QString Dosage;
    QString Frequency;
    QString DrugDate;
    QString Row; // its number as the list shows it
};

struct SummaryCount
{
    bool IsSaved = false;
    int Count = 0; // of the saved lines or, when there are none, of the drugs given
};

class clsHemoMain
{
public:
    explicit clsHemoMain(db::Connection& db) : m_db(db) {}

    bool IsPackageCode(const QString& code) const;
    // The request number that a posted line carries: none, since the database numbers the treatments itself.
    static QString strHnumber() { return {}; }
    // Draws the next number from the unit's counter: "KS41".
    QString strHemoRequesNum();

    // The status of the slip's first logbook row; empty when it has none.
    QString CheckRecordstatus(const QString& idNum, const QString& refNum) const;
    // How many logbook rows await a sheet, and how many treatments have one.
    int CheckHemologbook() const;
    int CheckHemoTBResult() const;

    std::optional<DialysisFile> checkdialysisfile(const QString& hospNum) const;
    void hemofilemaster(const QString& hospNum, const QString& idNum, const DialysisFile& file);

    std::optional<CashPatient> LoadCashPatient(const QString& hospNum, const QString& requestNum) const;
    // Records the cancellation of a cash transaction, once the user has agreed to the question.
    void GetPatientIdnum(const QString& refNum, const std::function<bool(const base::Notice&)>& confirm);

    SummaryCount CheckSummary(const QString& idNum) const;
    // The summary of medicines as saved, or the drugs given while none is.
    db::Rows LoadSummary(const QString& idNum) const;
    // Replaces the admission's whole summary, or leaves it as it was.
    void SaveSummaryMeds(const QString& idNum, const QList<SummaryLine>& lines);

    void SaveHemodialysisSheet(const Treatment& treatment, const DialysisSheet& sheet, const QString& extra = {});
    // Reads the sheet back.
    std::optional<DialysisSheet> UpdateDialysis(const QString& idNum, const QString& requestNum) const;

    void SaveHemodialysisMonitor(const Treatment& treatment, const MonitorReading& reading, const QString& extra1 = {},
                                 const QString& extra2 = {});
    void UpdateHemodialysisMonitor(const QString& idNum, const MonitorReading& reading);
    // Counts a treatment's readings.
    int CheckMonitor(const QString& idNum, const QString& requestNum) const;
    // Reads an admission's readings.
    db::Rows UpdateMonitor(const QString& idNum) const;

private:
    int Count(const QString& sql, const db::Arguments& values = {}) const;

    db::Connection& m_db;
};

} // namespace treatment_record
