// An exam that a nurse can request from the chart, and the line by which the pick lists show it.
#pragma once

#include <QString>

#include <optional>

namespace requests {

inline constexpr char Laboratory[] = "LB";
inline constexpr char Xray[] = "XR";
inline constexpr char Ultrasound[] = "US";

struct Exam
{
    QString Department;   // "LB", "XR", "US", or a picker's department
    QString Code;         // whole, however long
    QString Section = {}; // the laboratory's section; empty elsewhere
    QString Name = {};    // as the list shows it
};

// The name in sentence case, cut to 45 characters.
QString ListName(const QString& description);

// The line of a pick list: the name in 45 columns and five blanks, then "LB" with the section in three columns or the
// department and a blank, then the code right-aligned in four. A longer name, section or code pushes what follows;
// so the line is for the eye only, and the exam travels with it.
QString EntryText(const Exam& exam);

// The price as the orders grid writes it: a blank before a positive amount, no trailing zeros (" 350", " 12.5").
QString AmountText(std::optional<double> amount);

} // namespace requests
