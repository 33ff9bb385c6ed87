/*
 * Holds the slip's lines and keeps at least one at all times, which LastCharge and the calls to
 * back() need. Append and DeleteRow restore this through EndWithEmptyLine.
 */
#include "charging/ChargeLines.h"

#include "base/Numbers.h"

#include <algorithm>

namespace charging {

bool ChargeLines::IsBlank() const
{
    return std::ranges::none_of(m_lines, &ChargeLine::HasText);
}

const ChargeLine& ChargeLines::LastCharge() const
{
    // With one line, Count() - 2 is -1 and is raised to 0.
    return m_lines[std::max(0, Count() - 2)];
}

double ChargeLines::GrandTotal() const
{
    double total = 0;
    for (const ChargeLine& line : m_lines)
        total += base::LeadingNumber(line.Amount);
    return total;
}

void ChargeLines::AddRow()
{
    const ChargeLine& last = m_lines.back();
    if (last.IsComplete())
        m_lines.emplace_back();
}

void ChargeLines::Append(const std::vector<ChargeLine>& lines)
{
    if (lines.empty())
        return;
    // An entry line without an item is replaced, even if it already has a department.
    if (!m_lines.back().HasItem())
        m_lines.pop_back();
    m_lines.insert(m_lines.end(), lines.begin(), lines.end());
    EndWithEmptyLine();
}

void ChargeLines::DeleteRow(int row)
{
    m_lines.erase(m_lines.begin() + row);
    EndWithEmptyLine();
}

void ChargeLines::ApplyStatRate(double percent)
{
    for (ChargeLine& line : m_lines) {
        // Pricing the entry line would write "0.00" and "N" into it, and it would no longer be
        // empty.
        if (line.HasItem())
            line.ApplyStatRate(percent);
    }
}

void ChargeLines::EndWithEmptyLine()
{
    if (m_lines.empty() || m_lines.back().HasText())
        m_lines.emplace_back();
}

} // namespace charging
