/*
 * Holds a result as one flat list of cells that copies of Rows share. A Row is a Rows with an
 * index, and its typed readers go through Value, which finds the column and fetches the cell. Null
 * is decided there first, so each reader can apply its own fallback.
 */
#include "db/Rows.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "db/Error.h"

namespace db {

int Column::PositionIn(const QStringList& columns) const
{
    if (m_position >= 0 && m_position < columns.size())
        return m_position;
    for (int i = 0; m_position < 0 && i < columns.size(); ++i) {
        if (columns[i].compare(m_name, Qt::CaseInsensitive) == 0)
            return i;
    }
    // Positions count from 0 in code but from 1 in the message.
    throw Error(QString("The database's answer has no column '%1'.")
                    .arg(m_position < 0 ? m_name : QString::number(m_position + 1)));
}

Rows::Rows() : Rows({}, {}) {}

Rows::Rows(QStringList columns, std::vector<QVariant> cells)
    : m_table(std::make_shared<const Table>(Table{std::move(columns), std::move(cells)}))
{}

int Rows::Count() const
{
    // Six cells under three columns make two rows. The test for emptiness also avoids dividing by
    // zero when there are no columns.
    return IsEmpty() ? 0 : static_cast<int>(std::ssize(m_table->Cells) / Columns().size());
}

const QVariant& Rows::Cell(int row, int column) const
{
    // The bounds check covers the whole list, not one row: with three columns, row 0 and column 3
    // would give the first cell of row 1. Callers must pass a column within range, as PositionIn
    // gives.
    QVariant& cell = m_table->Cells.at(row * Columns().size() + column);
    if (cell.typeId() == QMetaType::QDateTime) {
        // The converted date replaces the stored one, so later reads, also through other copies,
        // skip this step.
        if (const QDateTime moment = cell.toDateTime(); moment.timeSpec() == Qt::UTC)
            cell = QDateTime(moment.date(), moment.time());
    }
    return cell;
}

Row Rows::operator[](int row) const
{
    if (row < 0 || row >= Count())
        throw Error(QString("The database's answer has no row %1.").arg(row + 1));
    return {*this, row};
}

std::optional<Row> Rows::First() const
{
    return IsEmpty() ? std::nullopt : std::optional(Row(*this, 0));
}

Row Rows::FirstOrNulls() const
{
    // Index -1 makes Value return null without looking at the columns.
    return {*this, IsEmpty() ? -1 : 0};
}

Rows::Iterator Rows::begin() const
{
    return {*this, 0};
}

Rows::Iterator Rows::end() const
{
    return {*this, Count()};
}

QVariant Row::Value(const Column& column) const
{
    return m_index < 0 ? QVariant() : m_rows.Cell(m_index, column.PositionIn(m_rows.Columns()));
}

QString Row::Text(const Column& column, const QString& whenNull) const
{
    const QVariant value = Value(column);
    return value.isNull() ? whenNull : base::ValueText(value);
}

double Row::Number(const Column& column, double whenNull) const
{
    const QVariant value = Value(column);
    if (value.isNull())
        return whenNull;
    return value.typeId() == QMetaType::QString ? base::LeadingNumber(value.toString()) : value.toDouble();
}

int Row::Integer(const Column& column, int whenNull) const
{
    // Rounds to the nearest whole number, so 2.5 gives 3.
    return qRound(Number(column, whenNull));
}

bool Row::Flag(const Column& column, bool whenNull) const
{
    if (IsNull(column))
        return whenNull;
    return Number(column) != 0 || Text(column).trimmed().compare("True", Qt::CaseInsensitive) == 0;
}

QDateTime Row::DateTime(const Column& column) const
{
    const QVariant value = Value(column);
    if (value.typeId() == QMetaType::QString)
        return base::ParseDateTime(value.toString()).value_or(QDateTime());
    return value.toDateTime();
}

} // namespace db
