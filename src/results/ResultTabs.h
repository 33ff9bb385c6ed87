// The chart's result tabs, in the order in which the chart shows them.
#pragma once

namespace results {

enum class ResultTab { Xray, Ultrasound, CTScan, Laboratory, HeartStation, Rehabilitation, Nuclear, Pulmonary };

inline constexpr int ResultTabCount = 8;

} // namespace results
