// The exam request entry: exam orders of one department typed by code or name, when the exam is not on the
// request tab's lists. "Accept" returns the looked-up rows; the tab appends them to its orders.
#pragma once

#include "core/ChartPatient.h"
#include "requests/OrderRow.h"

class QWidget;

namespace core {
class Session;
}

namespace requests {

struct RequestEntry
{
    QString Caption;
    QString Department;
};

std::vector<OrderRow> EnterRequests(QWidget* parent, core::Session& session, const RequestEntry& entry,
                                    const core::ChartPatient& patient, const OrdersModel& orders);

} // namespace requests
