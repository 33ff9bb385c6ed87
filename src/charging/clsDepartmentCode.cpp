/*
 * Checks a typed department code against a table fixed in the code, and offers that table as a
 * pick list when the code isn't in it. A picked code goes through FindDepartment again, so that
 * typing and picking give the same result.
 */
#include "charging/clsDepartmentCode.h"

#include "core/LookUps.h"

#include <array>

namespace charging {
namespace {

struct Department
{
    const char* Code;
    const char* Name;
};

constexpr std::array<Department, 8> Departments{{
    {"HS", "HEART STATION"},
    {"CS", "CENTRAL SUPPLIES"},
    {"CT", "CT-SCAN"},
    {"LB", "LABORATORY"},
    {"PH", "PHARMACY"},
    {"PT", "REHAB"},
    {"US", "ULTRASOUND"},
    {"XR", "X-RAY"},
}};

std::optional<RevenueCode> FindDepartment(const QString& code)
{
    for (const Department& department : Departments) {
        // The whole text must match, so "lb" and "LB " both find nothing and open the list.
        if (code == department.Code)
            return RevenueCode{.RevenueID = department.Code, .Revenue = department.Name};
    }
    return std::nullopt;
}

db::Rows DepartmentRows()
{
    // The cells run row by row in the order of the column names below, so each name must come
    // before its code.
    std::vector<QVariant> cells;
    for (const Department& department : Departments) {
        cells.emplace_back(QString(department.Name));
        cells.emplace_back(QString(department.Code));
    }
    return {{"Description", "Code"}, std::move(cells)};
}

} // namespace

std::optional<RevenueCode> clsDepartmentCode::ValidateDepartment(QWidget* parent, const QString& code) const
{
    if (auto department = FindDepartment(code))
        return department;
    const auto picked = core::PickCode(parent, m_session,
                                       {.SearchCaption = "Departments",
                                        .Query = [](const QString&) { return DepartmentRows(); },
                                        .DisableSearch = true});
    return picked ? FindDepartment(*picked) : std::nullopt;
}

} // namespace charging
