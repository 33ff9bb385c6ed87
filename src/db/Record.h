// A long record of named texts, in the order in which its procedure takes them.
#pragma once

#include "db/Connection.h"

namespace db {

// A name that the record does not have is an error, so a misspelt field cannot be lost unnoticed.
class Record
{
public:
    // Every field starts empty.
    explicit Record(const QStringList& names) : m_names(names), m_texts(names.size()) {}

    QString& operator[](const QString& name) { return m_texts[PositionOf(name)]; }
    const QString& operator[](const QString& name) const { return m_texts[PositionOf(name)]; }

    // Takes each field from the column of its name, all or none. A null is the empty text.
    void Read(const Row& row, const QStringList& except = {});
    void Trim();

    Arguments Values(const QStringList& except = {}) const;

private:
    qsizetype PositionOf(const QString& name) const;

    QStringList m_names;
    QStringList m_texts;
};

// The names of a table kept as fields, each being its column's name and its row's number.
QStringList NumberedByRow(const QStringList& columns, int rows);    // Time1, BP1, Time2, BP2
QStringList NumberedByColumn(const QStringList& columns, int rows); // Time1, Time2, BP1, BP2

} // namespace db
