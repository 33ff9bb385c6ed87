// The patient that a window works on. It is handed over and replaced whole, so that two patients never mix.
#pragma once

#include <QString>

namespace core {

enum class PatientType { Unknown, In, Out, Cash };

// "I", "O", "C", or empty.
QString LetterOf(PatientType type);
PatientType TypeOfLetter(const QString& letter);

// All digits is an in-patient admission; an out-patient visit ends in "B". Both read the number without its blanks,
// as a CHAR column of the server pads it.
bool IsInPatientNumber(const QString& idNum);
bool IsVisitNumber(const QString& idNum);

inline constexpr char OutPatientRoom[] = "OPD";
inline constexpr char OutPatientRoomClass[] = "A";

struct Patient
{
    QString HospNum;
    QString IdNum;
    QString Name = {};
    PatientType Type = PatientType::Unknown;
    QString Status = {}; // "PWD Patient" or empty

    // Dates as the lists show them; empty when not set.
    QString AdmissionDate = {};
    QString DischargeDate = {};
    QString BillingDate = {}; // once set, billing has closed the account

    // Filled in by the command that opens a window which needs them.
    QString RoomID = {};
    QString RoomClassID = {};

    bool IsSelected() const { return !HospNum.isEmpty(); }
    bool IsInPatient() const { return Type == PatientType::In; }
};

} // namespace core
