// The test program can run as one of several workstations that share a database file:
//
//     kidney_tests --workstation FILE
#pragma once

#include <QString>

namespace test {

inline constexpr char WorkstationOption[] = "--workstation";
inline constexpr int SlipsPerWorkstation = 100;
inline constexpr int SlipsPerPatient = 10;
// After each slip one of: a receivable slip, an assessment, a supply request, an exam request, a return of the slip's
// gauze.
inline constexpr int OtherWorkKinds = 5;

// Writes "ready" and waits for a line of input. Then registers new patients and posts their slips, each followed by
// one of the other kinds of work in turn, and after each commit writes "patient HOSPNUM IDNUM HEMONUM", "slip NUMBER
// IDNUM", "assessment NUMBER IDNUM", "request NUMBER IDNUM" or "return CREDITMEMO IDNUM". Every slip is a treatment,
// a laboratory test and one of item 00123, for 2,862.50; every receivable slip a laboratory test for 350; every
// assessment a laboratory test and two of a unit's service, for 1,050; every supply request one each of items 8001
// and 8002; every exam request a laboratory test and an x-ray, numbered by the same counter;
// every return the item 00123 of the slip just posted, for 12.50.
int RunWorkstation(const QString& path);

} // namespace test
