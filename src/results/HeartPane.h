// The heart station's results of the admission, with the attending doctor and the cardiologist of the one chosen.
#pragma once

#include "core/ChartPatient.h"
#include "results/ReadingPane.h"

namespace hospital {
class clsCodeSearch;
}

namespace results {

namespace Ui {
class HeartPane;
}

class HeartPane : public QWidget
{
public:
    HeartPane(QWidget* parent, const hospital::clsCodeSearch& doctors, PaneActions actions);
    ~HeartPane() override;

    void Load(const db::Rows& results);

private:
    void EmptyDetails();
    void ShowResult(const db::Row& result);
    QString DoctorName(const QString& code) const;

    std::unique_ptr<Ui::HeartPane> m_ui;
    const hospital::clsCodeSearch& m_doctors;
};

} // namespace results
