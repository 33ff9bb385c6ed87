/*
 * Gives access to a line's texts by column position, through a table of member pointers, so that
 * code can walk over the cells without naming them. The table follows the order of the column
 * enum: a column added or moved there needs the same change here, or a position would reach
 * another cell's text.
 */
#include "assessment/AssessmentLine.h"

#include "base/Text.h"

namespace assessment {

namespace {

// By column; the line number has no cell.
constexpr std::array<QString AssessmentLine::*, column::Count> Cells{nullptr,
                                                                     &AssessmentLine::Department,
                                                                     &AssessmentLine::Code,
                                                                     &AssessmentLine::Particular,
                                                                     &AssessmentLine::Price,
                                                                     &AssessmentLine::Quantity,
                                                                     &AssessmentLine::Amount,
                                                                     &AssessmentLine::WithItems,
                                                                     &AssessmentLine::ZeroPrice,
                                                                     &AssessmentLine::SearchInventory,
                                                                     &AssessmentLine::Location,
                                                                     &AssessmentLine::Stat,
                                                                     &AssessmentLine::Specimen,
                                                                     &AssessmentLine::LabSection};

} // namespace

bool AssessmentLine::HasText() const
{
    // Starts past Number, whose null entry must not be dereferenced. The two flags are not cells,
    // so a line with only those set counts as blank.
    for (int column = column::Department; column < column::Count; ++column) {
        if (!base::IsBlank(*Cell(column)))
            return true;
    }
    return false;
}

QString* AssessmentLine::Cell(int column)
{
    // at() throws std::out_of_range for a position below 0 or from Count on. Number is in range
    // but yields null, which callers must test for.
    const auto cell = Cells.at(column);
    return cell ? &(this->*cell) : nullptr;
}

} // namespace assessment
