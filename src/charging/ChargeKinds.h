// Which units a listed line moves, and which package it is among, as the records hold them. A list of charges shows
// neither: the package that it gives is the one that the stock card tags the item with on the slip, written alike onto
// every row of the item there, so a set charged alone beside a package that holds one would pass for the package's.
#pragma once

#include "db/Connection.h"
#include "hospital/StandingItem.h"

namespace charging {

struct PostedCharge;

struct LineKind
{
    hospital::Units Units = hospital::Units::ChargedAlone;
    QString Package = {}; // empty for units charged alone
};

// A list has no key for its rows, so a line is told from the others by what it shows (its slip, department, item,
// quantity and amount) and, among those that show the same, by its place: they come in the order of their postings.
// Lines that look alike have the same look.
QString LookOf(const PostedCharge& line);
// How many lines before the row in its list look as it does.
int PlaceInList(const db::Row& row, const std::function<PostedCharge(const db::Row&)>& lineOf);

class ChargeKinds
{
public:
    // The rows behind the list of charges entered and the late charges, or with a package behind its list of items.
    ChargeKinds(db::Connection& db, const QString& idNum, const QString& package = {});

    // Nothing when the records hold no such row.
    std::optional<LineKind> Of(const PostedCharge& line) const;

private:
    QHash<QString, std::vector<LineKind>> m_kinds; // by look, in the order of the list
};

} // namespace charging
