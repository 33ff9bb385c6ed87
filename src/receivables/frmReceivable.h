// The window "Receivable Entry" with the banner "Post Receivable Charges ": late charges for a patient picked in the
// window, posted as one slip, after which the window closes.
#pragma once

#include "receivables/ReceivableLines.h"
#include "receivables/ReceivablePoster.h"
#include "ui/Dialog.h"

namespace receivables {

namespace Ui {
class frmReceivable;
}

class frmReceivable : public ui::Dialog
{
public:
    frmReceivable(QWidget* parent, core::Session& session);
    ~frmReceivable() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Dialogs;

    core::PatientType ChosenType() const;
    void PickPatient();
    void LoadReceivablePatient(const QString& idNum);
    void EnableSaving();
    void PickPackage();
    void DeleteLine(bool asks);
    void Save(SlipPrint print);
    // Says why, and goes to the line to correct where there is one.
    void Refuse(const SlipRefusal& refusal);
    void ListCharges();
    void ShowLines();

    std::unique_ptr<Ui::frmReceivable> m_ui;
    core::Session& m_session;
    core::Patient m_patient;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<ReceivableLines> m_entry;
};

} // namespace receivables
