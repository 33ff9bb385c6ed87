// The patient's ledger: prints the statements of account of one admission or visit, or opens the date-range dialog
// for the patient's hemodialysis ledger and certificate. Another admission is looked up by typing its number.
#pragma once

#include "core/Navigator.h"
#include "reports/CertificateNotes.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace reports {

namespace Ui {
class frmLedger;
}

// The patient whose papers print, as the last successful look-up found them.
struct LedgerPatient
{
    QString IdNum;
    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString AccountNum;
};

class frmLedger : public ui::Dialog
{
public:
    frmLedger(QWidget* parent, core::Session& session, core::Navigator& navigator, const core::Patient& patient);
    ~frmLedger() override;

private:
    enum class Mode { ByDepartment, Complete, HemoLedger, Certificate };

    std::optional<LedgerPatient> LookUp(const QString& idNum, bool asOutpatient);
    void LookUpTyped();
    void Fill(const LedgerPatient& patient);
    bool HandlePatientCodeKey(const QKeyEvent& key);
    Mode SelectedMode() const;
    void ChooseMode();
    void ReadNotes(bool emptyWhenNone);
    void View();

    std::unique_ptr<Ui::frmLedger> m_ui;
    core::Session& m_session;
    core::Navigator& m_navigator;
    CertificateNotes m_notes;
    std::optional<LedgerPatient> m_ledger;
};

} // namespace reports
