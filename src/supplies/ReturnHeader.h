// The patient at the head of the return windows, and the items issued to them that a return picks from.
#pragma once

#include "db/Connection.h"

class QWidget;

namespace supplies {

struct PatientInfo
{
    QString AdmissionNumber;
    QString HospitalNumber;
    QString PatientName;
    QString Doctor;
    QString RoomNumber;
    QString Room; // its class
    QString StationID;
    QString Station;
    QString Age;
    QString Sex;
};

// Nothing for an admission or visit that is not on file.
std::optional<PatientInfo> LoadPatientInfo(db::Connection& db, const QString& idNum);

struct IssuedItem
{
    QString Code;
    QString ChargeSlip;
    double IssuedQuantity = 0;
};

// The medicines ("PH") or supplies ("CS") that still stand on the admission's slips, of every slip or of one, each
// with the quantity that stands. Nothing when the user closes the list without a choice.
std::optional<IssuedItem> PickIssuedItem(QWidget* parent, db::Connection& db, const QString& title,
                                         const QString& revenueID, const QString& idNum,
                                         const QString& chargeSlip = {});

} // namespace supplies
