// Where the program connects: to the server that connection.ini names or, without that file, to the embedded database.
#pragma once

#include "db/Connection.h"

namespace hospital {

struct Folders
{
    QString Program;
    QString Configuration; // the user's
    QString Data;          // the user's
};

struct Link
{
    std::unique_ptr<db::Connection> Connection;
    bool IsSample = false;
};

// Throws when a configured server can't be had. It never falls back: nobody must post real charges to the sample.
Link Connect(const Folders& folders);

} // namespace hospital
