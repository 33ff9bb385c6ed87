// The result of a query, held whole in memory. Rows and Row are cheap to copy and keep their data alive.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {

// A column by its position from 0, or by its name in any letter case.
class Column
{
public:
    Column(int position) : m_position(position) {}
    Column(const char* name) : m_name(QString::fromUtf8(name)) {}
    Column(QString name) : m_name(std::move(name)) {}

    // Throws when the result has no such column.
    int PositionIn(const QStringList& columns) const;

private:
    int m_position = -1;
    QString m_name;
};

class Row;

class Rows
{
public:
    class Iterator;

    Rows();
    // The cells run row by row; an invalid QVariant is a null. A date marked as UTC stands for the same day and time
    // of day here, and becomes that when it is read: asking the time zone is most of the cost of a long list.
    Rows(QStringList columns, std::vector<QVariant> cells);

    const QStringList& Columns() const { return m_table->Columns; }
    bool HasColumn(const QString& name) const { return Columns().contains(name, Qt::CaseInsensitive); }
    int Count() const;
    bool IsEmpty() const { return m_table->Cells.empty(); }

    const QVariant& Cell(int row, int column) const;
    // As it was stored: a date may still be marked as UTC. For a reader that wants only its day and time of day.
    const QVariant& StoredCell(int row, int column) const { return m_table->Cells.at(row * Columns().size() + column); }
    Row operator[](int row) const;
    std::optional<Row> First() const;
    // The first row or, when there is none, a row of nulls: for look-ups where "no row" and "null" mean the same.
    Row FirstOrNulls() const;

    Iterator begin() const;
    Iterator end() const;

private:
    struct Table
    {
        QStringList Columns;
        mutable std::vector<QVariant> Cells;
    };
    std::shared_ptr<const Table> m_table;
};

class Row
{
public:
    Row(Rows rows, int index) : m_rows(std::move(rows)), m_index(index) {}

    bool HasColumn(const QString& name) const { return m_rows.HasColumn(name); }
    QVariant Value(const Column& column) const;
    bool IsNull(const Column& column) const { return Value(column).isNull(); }

    // A number is written plainly and a date as "MM/DD/YYYY hh:mm:ss AM/PM".
    QString Text(const Column& column, const QString& whenNull = {}) const;
    // A text gives the number it begins with.
    double Number(const Column& column, double whenNull = 0) const;
    int Integer(const Column& column, int whenNull = 0) const;
    // True for a set bit, a number other than zero, or the text "True".
    bool Flag(const Column& column, bool whenNull = false) const;
    // Invalid for a null, and for a text that is no date.
    QDateTime DateTime(const Column& column) const;

    // The rows that it came with, and its place among them as they were read.
    const Rows& Table() const { return m_rows; }
    int Index() const { return m_index; }

private:
    Rows m_rows;
    int m_index; // -1: a row of nulls
};

class Rows::Iterator
{
public:
    Iterator(const Rows& rows, int index) : m_rows(&rows), m_index(index) {}

    Row operator*() const { return (*m_rows)[m_index]; }
    Iterator& operator++()
    {
        ++m_index;
        return *this;
    }
    bool operator==(const Iterator&) const = default;

private:
    const Rows* m_rows;
    int m_index;
};

} // namespace db
