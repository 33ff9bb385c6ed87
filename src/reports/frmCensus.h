// The census chooser: one of the four census layouts, printed for the range of the dialog that opened it.
#pragma once

#include "reports/RangeReports.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace reports {

namespace Ui {
class frmCensus;
}

class frmCensus : public ui::Dialog
{
public:
    frmCensus(QWidget* parent, core::Session& session, Range range);
    ~frmCensus() override;

private:
    CensusLayout ChosenLayout() const;
    void View();

    std::unique_ptr<Ui::frmCensus> m_ui;
    core::Session& m_session;
    const Range m_range;
};

// Modal; it stays open for another layout until it is closed.
void ChooseCensus(QWidget* parent, core::Session& session, Range range);

} // namespace reports
