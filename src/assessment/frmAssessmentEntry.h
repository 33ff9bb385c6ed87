// The window "Assessment Entry": what a patient is to pay at the cashier before the service is given.
#pragma once

#include "assessment/AssessmentEntry.h"
#include "assessment/AssessmentPoster.h"
#include "ui/CodeField.h"
#include "ui/Dialog.h"

#include <QElapsedTimer>
#include <QTimer>

namespace assessment {

namespace Ui {
class frmAssessmentEntry;
}

class frmAssessmentEntry : public ui::Dialog
{
public:
    frmAssessmentEntry(QWidget* parent, core::Session& session, core::Patient patient);
    // Defined in the .cpp, because the unique_ptr members can delete Dialogs and the Ui class only
    // where both are complete.
    ~frmAssessmentEntry() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Dialogs;

    void FindDoctor();
    void OpenGrid();
    void ViewPackages();
    void DeleteLine();
    void Save(Finish finish);
    void ShowLines();
    void TickBanner();
    Assessment Current() const;

    std::unique_ptr<Ui::frmAssessmentEntry> m_ui;
    core::Session& m_session;
    core::Patient m_patient;
    // Declared before m_entry, which is given a reference to it: members are destroyed in reverse
    // order, so the entry goes first.
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<AssessmentEntry> m_entry;
    ui::CodeField m_doctor;
    core::HemoSettings m_settings;
    bool m_isActivated = false;
    QTimer m_banner;
    // Not valid until the first read of m_surchargeCode, which makes the first working tick read
    // it.
    QElapsedTimer m_surchargeRead;
    QChar m_surchargeCode;
};

} // namespace assessment
