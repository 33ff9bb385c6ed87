// The unit's fixed codes and names.
#pragma once

namespace core {

// In requests, slips, lists and reports.
inline constexpr char DeptCode[] = "KS";
// In the audit trail and the hospital's slip format.
inline constexpr char AuditDeptCode[] = "HD";

inline constexpr char AppTitle[] = "Visual Korvan - Kidney Service";

} // namespace core
