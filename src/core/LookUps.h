// The unit's own look-ups: frmSearch for any code, frmSearcher for a machine, frmCMRemarks for the reason of a return.
// Each answers nothing when it is closed in any way but by a pick.
#pragma once

#include "core/Machines.h"

#include <functional>

class QWidget;

namespace core {

class Session;

struct CodeLookUp
{
    QString SearchCaption;
    // Lists the rows for a search text: the name in the first column, the code in the second.
    std::function<db::Rows(const QString& criteria)> Query;
    QString Criteria = {};
    bool DisableSearch = false; // a fixed list
};

std::optional<QString> PickCode(QWidget* parent, const Session& session, const CodeLookUp& lookUp);

std::optional<Machine> PickMachine(QWidget* parent, db::Connection& db, const QString& searcherText = {});

std::optional<QString> PickCMRemark(QWidget* parent, db::Connection& db);

} // namespace core
