/*
 * Keeps names and texts in two lists joined by position, so the constructor's order of names is
 * also the order in which Values hands them to a procedure. Both lists must stay equally long. The
 * free functions build such name lists for tables that are flattened into fields.
 */
#include "db/Record.h"

namespace db {

void Record::Read(const Row& row, const QStringList& except)
{
    // Row::Text throws on a missing column; filling a copy leaves the record untouched then.
    QStringList texts = m_texts;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (!except.contains(m_names[i]))
            texts[i] = row.Text(m_names[i]);
    }
    m_texts = texts;
}

void Record::Trim()
{
    for (QString& text : m_texts)
        text = text.trimmed();
}

Arguments Record::Values(const QStringList& except) const
{
    Arguments values;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (!except.contains(m_names[i]))
            values << m_texts[i];
    }
    return values;
}

qsizetype Record::PositionOf(const QString& name) const
{
    // Unlike a Column's name, a field's name must match in letter case.
    const qsizetype position = m_names.indexOf(name);
    if (position < 0)
        throw Error("The record has no field named " + name + '.');
    return position;
}

QStringList NumberedByRow(const QStringList& columns, int rows)
{
    QStringList names;
    for (int row = 1; row <= rows; ++row) {
        for (const QString& column : columns)
            names << column + QString::number(row);
    }
    return names;
}

QStringList NumberedByColumn(const QStringList& columns, int rows)
{
    QStringList names;
    for (const QString& column : columns)
        names << NumberedByRow({column}, rows);
    return names;
}

} // namespace db
