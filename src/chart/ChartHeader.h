// The chart's patient header: who the patient is, the admission or visit, the doctors, the account and the diet.
#pragma once

#include "chart/ChartStore.h"

#include <QWidget>

#include <memory>

namespace chart {

namespace Ui {
class ChartHeader;
}

class ChartHeader : public QWidget
{
    Q_OBJECT

public:
    explicit ChartHeader(QWidget* parent = nullptr);
    ~ChartHeader() override;

    // The boxes as a chart opens: one blank each, and age, blood type and diet empty.
    void Clear();
    // What the chart's load finds: the boxes that an admission or a visit fills, and those it does not keep their
    // text. Nothing changes for a patient that was not found.
    void ShowPatient(const core::ChartPatient& patient);
    void ShowAccount(const ChartAccount& account);
    void ShowDiet(const QString& diet);

    // A patient is loaded once the name box starts with something other than a blank.
    bool IsPatientShown() const;

private:
    std::unique_ptr<Ui::ChartHeader> m_ui;
};

} // namespace chart
