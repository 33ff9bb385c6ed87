// The exams that the nurse has picked and not yet sent: one row for each, as the save sends them.
#pragma once

#include <QAbstractTableModel>

#include <vector>

namespace requests {

struct OrderRow
{
    QString Dept;
    QString Code;
    QString Description;
    QString Qty = "1";
    QString Amount = {};
    QString Section = {};
    QString Stat = {};
    QString Remarks = {};
    QString List = {};   // the pick list that the exam came from; empty for a typed one
    QString String = {}; // its line in that list
};

// The orders grid's rows. Nothing but the request tab changes them: the dialogs return rows and the tab appends them.
class OrdersModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Dept, Code, Description, Qty, Amount, Section, Stat, Remarks, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<OrderRow>& Rows() const { return m_rows; }
    bool IsEmpty() const { return m_rows.empty(); }
    void Append(const OrderRow& row);
    void RemoveAt(int position);
    void Clear();

    // The first row of a pick-list line, or -1.
    int FindEntry(const QString& list, const QString& entryText) const;
    // True when the department's exam is ordered, compared without surrounding blanks.
    bool HasExam(const QString& department, const QString& code) const;

private:
    std::vector<OrderRow> m_rows;
};

} // namespace requests
