// The laboratory's result viewer: the results of one request, with the patient's header, shown as the laboratory
// releases them, and printed at once when asked to.
#pragma once

#include "db/Rows.h"

class QWidget;

namespace core {
class Session;
}

namespace results {

struct LabViewerCall
{
    QString CSNumber; // the laboratory's reference of the work-up
    QString RequestNum;
    bool AutoPrint = true;
    int ViewMode = 0;
    QString HospitalNumber;
    QString IDNumber;
    QString RoomNumber;
    QString PatientName;
    QString Age;
    QString Sex;
    QString Status;
    QString StationID;
    QString UserId;
    db::Rows Recordset; // the admission's results, of which the request's are shown
};

// Shows nothing when the admission's results hold none of the request's.
void Show_Results(QWidget* parent, core::Session& session, const LabViewerCall& call);

} // namespace results
