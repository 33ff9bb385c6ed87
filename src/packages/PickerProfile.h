// Everything in which the two package pickers differ.
#pragma once

#include <QString>

namespace packages {

// Which values a returned line carries, beside its item, quantity, prices and package.
enum class LineLayout {
    Charge,     // location and dosage
    Assessment, // specimen
    Posting,    // location, specimen and laboratory section; the un-used items are returned too
};

struct PickerProfile
{
    QString Name = {}; // the window's object name
    QString Title = {};
    LineLayout Layout = LineLayout::Charge;
    bool ShowsGrossColumn = false;
    bool SaysWhenEmpty = false;
    bool ItemsByDepartment = false;
    bool AllowsMarking = false;
    bool AsksSpecimens = false;
    bool RefusesLastOfStock = false; // a quantity equal to the stock is too much
    bool FindsRepeatByLocation = false;
    bool WritesUserLog = false;
};

} // namespace packages
