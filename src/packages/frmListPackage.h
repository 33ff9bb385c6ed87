// The dialog of both package pickers: the packages on the left, the chosen one's items on the right.
// Windows open it through Pickers.h.
#pragma once

#include "packages/PackageChoice.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace packages {

namespace Ui {
class frmListPackage;
}

class frmListPackage : public ui::Dialog
{
public:
    frmListPackage(QWidget* parent, const core::Session& session, PickerProfile profile, HeldLines held);
    ~frmListPackage() override;

    const std::optional<PickedPackage>& Picked() const { return m_picked; }

private:
    void SetUpLists();
    void ConnectControls();
    void ListPackages();
    void ClearPackage();
    void ShowCurrentPackage();
    void AskSpecimens(std::vector<PackageItem>& items);
    void ToggleCurrentItem();
    void Accept();
    std::optional<base::Notice> CheckItems(const PackageChoice& choice) const;
    void Finish(const PickedPackage& picked);

    std::unique_ptr<Ui::frmListPackage> m_ui;
    const core::Session& m_session;
    AdmissionPackages m_store;
    PickerProfile m_profile;
    HeldLines m_held;
    std::optional<PackageChoice> m_choice;
    std::optional<PickedPackage> m_picked;
};

} // namespace packages
