// The hospital's code search: turns a typed code, or a few letters of a name, into one code of a kind.
#pragma once

#include "db/Connection.h"

#include <array>

class QWidget;

namespace hospital {

struct CodeRecord
{
    QString ResultCode;
    QString Description;
};

struct AddressRecord
{
    QString ResultCode;
    QString Town;
    QString Province;
};

struct DoctorRecord
{
    QString ResultCode;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

struct DosageRecord
{
    QString ResultCode;
    QString Frequency; // the quantity that it takes
};

struct OtherRevenueRecord
{
    QString ResultCode;
    QString OtherRevenue;
    bool IsFixedRate = false;
    std::array<double, 9> Rates{}; // RateA to RateI
    double ICURate = 0;
};

struct DietRecord
{
    QString ResultCode;
    QString Diet;
    QString Remarks;
};

// The exams that the nursing stations request by typing: the search modes of the laboratory, ultrasound and x-ray.
enum class RequestExamMode { Laboratory = 18, Ultrasound = 27, Xray = 29 };

struct RequestExamRecord
{
    QString ResultCode;
    QString Name;
    QString LabSectionID = {};     // the laboratory's exams only
    std::array<double, 8> Rates{}; // RateA to RateH, the same that price the request tab's lists
};

// The exams that the code search finds, each kind in its own master.
enum class ExamKind {
    Laboratory,
    Pulmonary,
    Rehabilitation,
    XRay,
    CTScan,
    Ultrasound,
    Audiometry,
    Nuclear,
    HeartStation
};

struct ExamRecord
{
    QString ResultCode;
    QString Exam; // its name
    double RateA = 0;
    double RateG = 0;
    QString LabSectionID = {}; // laboratory exams only
};

// A text that is exactly a code is settled at once. Any other opens the pick list of the kind, narrowed by the text.
// The answer is nothing when the user leaves that list without a choice.
class clsCodeSearch
{
public:
    // The pick lists open over the given window.
    clsCodeSearch(QWidget* window, db::Connection& db) : m_window(window), m_db(db) {}

    std::optional<AddressRecord> Town(const QString& typed) const;
    std::optional<DoctorRecord> Doctor(const QString& typed) const;
    std::optional<CodeRecord> Religion(const QString& typed) const;
    std::optional<CodeRecord> Company(const QString& typed) const;
    std::optional<CodeRecord> Nationality(const QString& typed) const;
    std::optional<DosageRecord> Dosage(const QString& typed) const;
    std::optional<OtherRevenueRecord> Service(const QString& department, const QString& typed) const;
    std::optional<ExamRecord> Exam(ExamKind kind, const QString& typed) const;

    // The kitchen's diets.
    std::optional<DietRecord> Diet(const QString& typed) const;

    std::optional<RequestExamRecord> RequestExam(RequestExamMode mode, const QString& typed) const;

private:
    std::optional<db::Row> SearchListing(const QString& title, const QString& procedure, const QString& typed,
                                         const db::Arguments& further = {}) const;

    QWidget* m_window;
    db::Connection& m_db;
};

} // namespace hospital
