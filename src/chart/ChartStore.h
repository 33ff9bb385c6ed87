// What the chart reads of its patient: the admission or visit with its person, doctors, history and diet, built once
// into the chart's patient value, and the account that the admission is charged to.
#pragma once

#include "core/ChartPatient.h"
#include "db/Connection.h"

namespace chart {

struct ChartAccount
{
    QString Number;
    QString Name;
};

class ChartStore
{
public:
    explicit ChartStore(db::Connection& db) : m_db(db) {}

    // The account of the admission or visit; nothing when it has none.
    std::optional<ChartAccount> AccountName(const QString& idNum) const;

    // An all-digit number is an admission, any other a visit of the person. Nothing found leaves the patient unloaded.
    // A visit is charged to \a account (the account of the admission or visit, read when the chart opened).
    core::ChartPatient ReadPatient(const QString& idNum, const QString& hospNum,
                                   const std::optional<ChartAccount>& account) const;

    // What the admission owes the hospital, doctors' fees aside; 0 with no charges.
    double HospitalBill(const QString& idNum) const;

    // The ICD-10 codes for the look-up.
    db::Rows FindICD10(const QString& text) const;

    // A new diet for the admission, posted at \a at by \a nurse; \a extraMeal is "Y" or empty.
    void AppendDiet(const core::ChartPatient& patient, const QString& dietCode, const QDateTime& at,
                    const QString& remarks, const QString& nurse, const QString& extraMeal);

private:
    QString CurrentDiet(const QString& idNum) const;

    db::Connection& m_db;
};

} // namespace chart
