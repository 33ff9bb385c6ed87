// The exam pickers of the departments that have no list of their own on the request tab: audiometry, heart
// station, nuclear medicine, rehabilitation medicine, pulmonary and CT scan.
#pragma once

#include "db/Rows.h"
#include "requests/OrderRow.h"

#include <vector>

class QWidget;

namespace core {
class Session;
}

namespace requests {

struct PickerProfile
{
    QString Name; // the window's object name
    QString Caption;
    QString Department; // its code in the other departments' list
    QString List;       // the name that its order rows carry
    const char* View;
    bool AsksSpecimen = false; // the remarks dialog offers the specimens
};

// In the order of the other departments' list codes.
const std::vector<PickerProfile>& PickerProfiles();
const PickerProfile* PickerOf(const QString& department);

struct PickerContext
{
    const db::Rows* Exams; // the department's exam view
    QString IdNum;
    QString RoomClassID;
    QString* RemarksExamID; // the laboratory exam whose specimens the remarks dialog offered last
};

// Shows the department's exams, those already ordered checked. Checking one asks its remarks and returns its order
// row; unchecking one returns what to remove. The orders themselves stay the caller's.
struct PickerChange
{
    std::vector<OrderRow> Added;
    std::vector<QString> Removed; // entry texts
};

PickerChange PickExams(QWidget* parent, core::Session& session, const PickerProfile& profile,
                       const PickerContext& context, const OrdersModel& orders);

} // namespace requests
