#include "core/Reports.h"

#include "ui/Messages.h"

namespace core {

void ShowReport(QWidget* parent, Session&, const ReportCall&)
{
    ui::Show(parent, base::Information("This window is not available yet."));
}

} // namespace core
