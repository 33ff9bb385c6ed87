// Any failure of the database: a refused statement, a lost connection, a missing column.
#pragma once

#include "base/Error.h"

namespace db {

class Error : public base::Error
{
public:
    using base::Error::Error;
};

} // namespace db
