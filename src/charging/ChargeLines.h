// The lines of the slip being typed. There is always a last one, the entry line, in which the next charge is typed.
#pragma once

#include "charging/ChargeLine.h"

#include <vector>

namespace charging {

class ChargeLines
{
public:
    int Count() const { return static_cast<int>(m_lines.size()); }
    ChargeLine& operator[](int row) { return m_lines.at(row); }
    const ChargeLine& operator[](int row) const { return m_lines.at(row); }
    const std::vector<ChargeLine>& All() const { return m_lines; }

    bool IsBlank() const;
    // The line above the entry line, or the entry line when it is the only one.
    const ChargeLine& LastCharge() const;
    double GrandTotal() const;

    // Gives the slip a new entry line if the present one has become a charge.
    void AddRow();
    // Fills from the entry line on, or from below it when it has an item.
    void Append(const std::vector<ChargeLine>& lines);
    void DeleteRow(int row);
    void ApplyStatRate(double percent);

private:
    void EndWithEmptyLine();

    std::vector<ChargeLine> m_lines = std::vector<ChargeLine>(1);
};

} // namespace charging
