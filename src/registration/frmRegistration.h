// The window in which a patient is registered with the unit, and in which a registration is edited or revoked.
#pragma once

#include "registration/CodeBoxes.h"
#include "registration/RegistrationStore.h"
#include "ui/Dialog.h"

namespace registration {

namespace Ui {
class frmRegistration;
}

// It is accepted only by a successful save.
class frmRegistration : public ui::Dialog
{
public:
    frmRegistration(QWidget* parent, core::Session& session, const Request& request);
    ~frmRegistration() override;

    const Numbers& OpenedFor() const { return m_opened.Number; }

    void setVisible(bool visible) override;

private:
    void Load(const Request& request);
    void ShowNumbers();
    void LoadRevokeRight();
    void Show(const Entries& entries);
    Entries Read() const;
    void GoTo(const QString& control);

    void Save();
    bool AcceptEntries(const Entries& entries);
    bool SaveRegistration(const Entries& entries);
    void Revoke();
    void ClearEntries();
    void StartAnother();

    std::unique_ptr<Ui::frmRegistration> m_ui;
    core::Session& m_session;
    RegistrationStore m_store;
    LeaveChecks m_checks;
    CodeBoxes m_doctor;
    Registration m_opened;
};

} // namespace registration
