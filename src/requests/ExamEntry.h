// The typing of exam orders for one department, when the exam is not on the request tab's lists: which cells take
// text, and what Enter does in each.
#pragma once

#include "base/EntryRules.h"
#include "base/Notice.h"
#include "requests/OrderRow.h"
#include "requests/frmRemarks.h"

#include <array>

namespace requests {

namespace exam_column {
enum : int { Code, Description, Qty, Amount, Section, Stat, Remarks, Count };
}

// A chosen exam, with the rates of classes A to H.
struct ExamChoice
{
    QString Code;
    QString Name;
    QString Section = {};
    std::array<double, 8> Rates{};
};

// What the typing asks of the user and the database.
class ExamEntryDialogs
{
public:
    virtual ~ExamEntryDialogs() = default;

    virtual void Show(const base::Notice& notice) = 0;
    virtual std::optional<ExamChoice> FindExam(const QString& department, const QString& typed) = 0;
    virtual RemarksAnswer AskRemarks(const QString& examCode) = 0;
    // The rate letter of the patient for a department other than the laboratory, x-ray and ultrasound.
    virtual QString OtherRateLetter() = 0;
    // Both say so themselves when the exam must not be requested again.
    virtual bool IsPending(const QString& code) = 0;
    virtual bool IsRefusedAsPostedToday(const QString& code) = 0;
};

struct ExamEntryRow
{
    std::array<QString, exam_column::Count> Cells{};
    bool IsLookedUp = false; // its code came from the search, not from typing
};

class ExamEntry : public base::EntryRules
{
public:
    // The orders are the request tab's, for the check that an exam is not ordered twice.
    ExamEntry(ExamEntryDialogs& dialogs, QString department, QString roomClass, const OrdersModel& orders);

    const QString& Department() const { return m_department; }
    const std::vector<ExamEntryRow>& Rows() const { return m_rows; }
    const QString& Help() const { return m_help; }

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    QString Text(base::Cell cell) const override;
    bool IsEditable(base::Cell cell) const override;
    std::optional<base::Cell> Enter(base::Cell cell, const QString& typed) override;
    void Leave(base::Cell cell, const QString& typed) override;

    // What is in the editor, as if the nurse had pressed Enter without looking it up.
    void Commit(base::Cell cell, const QString& typed);
    // Empties the first row, removes any other.
    void DeleteRow(int row);
    // True when the row holds anything but blanks.
    bool IsQualified(int row) const;

    // The rows whose exam was looked up, as order rows of the department.
    std::vector<OrderRow> Accepted() const;

private:
    std::optional<base::Cell> EnterCode(int row, const QString& typed);
    bool IsComplete(int row) const;
    void AddRowAfter(int row);
    void Empty(int row);

    ExamEntryDialogs& m_dialogs;
    QString m_department;
    QString m_roomClass;
    const OrdersModel& m_orders;
    std::vector<ExamEntryRow> m_rows{1};
    QString m_help;
};

} // namespace requests
