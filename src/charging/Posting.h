// What all the records of one save, or of one cancellation, have in common.
#pragma once

#include "charging/ChargeSlip.h"
#include "hospital/clsDrug.h"

namespace charging {

inline constexpr char PostedStatus[] = "X";

namespace charge_type {
inline constexpr char Debit[] = "D";
inline constexpr char ProfessionalFee[] = "P";
inline constexpr char Cancellation[] = "C";
} // namespace charge_type

struct Posting
{
    core::Patient Patient;
    Doctor RequestingDoctor;
    QString Slip;
    QString UserID;
    QString PatientType;
    QDateTime Date;

    // The caller adds where the item lies, under which department it is billed and why it moves.
    hospital::StockCardEntry StockCardEntry(const QString& itemCode, double quantity, double amount) const;
};

} // namespace charging
