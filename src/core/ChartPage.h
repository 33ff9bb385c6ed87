// A page of the nurse's chart that an area after the chart's own provides (the requests, the request log, the
// results). The chart hosts it on its tab and tells it what happens to the chart; the page never reads the chart.
#pragma once

#include "core/ChartPatient.h"

#include <QWidget>

namespace core {

class ChartPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The chart read its patient again (on opening, after the page was made, and at F5).
    virtual void PatientLoaded(const ChartPatient& /*patient*/) {}
    // The user (or the chart) chose this page's tab.
    virtual void TabShown() {}
    // A window opened from the chart may have sent requests: the request log reads them again.
    virtual void RequestsChanged() {}

signals:
    // One of the page's exit buttons: the chart asks its exit question.
    void ExitRequested();
    // The page sent or cancelled requests; the chart tells its other pages.
    void RequestsSent();
    // How far the page has gone through the rows that it reads, 0 to 100, for the chart's loading meter.
    void LoadProgress(int percent);
};

} // namespace core
