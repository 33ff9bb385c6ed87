// T-SQL's data types, and conversion between them by the server's rules.
#pragma once

#include "db/embedded/Tokens.h"

#include <QVariant>

namespace db::embedded {

struct DataType
{
    enum class Kind { Text, Integer, Bit, Money, Decimal, Float, DateTime, Date };

    Kind What;
    int Size = 0; // a text's greatest length (0: no limit), or a decimal's digits after the point

    // Reads "int", "varchar(20)", "decimal(10, 2)" and their like.
    static DataType Read(Cursor& cursor);
};

// Null stays null. Throws when the value is no date or number. A text is not cut to its type's size.
// The style is CONVERT's, for writing a date as text.
QVariant Convert(const QVariant& value, DataType type, int style = 0);

} // namespace db::embedded
