// The test program can run as one of several workstations that share a database file:
//
//     kidney_tests --workstation FILE
#pragma once

#include <QString>

namespace test {

inline constexpr char WorkstationOption[] = "--workstation";
inline constexpr int SlipsPerWorkstation = 100;
inline constexpr int SlipsPerPatient = 10;

// Writes "ready" and waits for a line of input. Then registers new patients and posts their slips, and after each
// commit writes "patient HOSPNUM IDNUM HEMONUM" or "slip NUMBER IDNUM". Every slip is a treatment, a laboratory test
// and one of item 00123, for 2,862.50.
int RunWorkstation(const QString& path);

} // namespace test
