// The panel of what has been posted for a patient: the charges, the packages with their items, re-print and cancel.
#pragma once

#include "charging/ChargeCanceller.h"
#include "charging/ChargeSlip.h"
#include "charging/PostedCharges.h"
#include "charging/SlipProfile.h"

#include <QWidget>

#include <functional>

namespace core {
class Session;
}
namespace ui {
class ListGrid;
}

namespace charging {

namespace Ui {
class ChargesPanel;
}

class ChargesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ChargesPanel(QWidget* parent = nullptr);
    ~ChargesPanel() override;

    // Once, before anything else. The window tells whose charges these are, and who the doctor is.
    void SetUp(core::Session& session, std::function<ChargeSlip()> heading, const SlipProfile& profile = ChargeProfile);

    // For a new slip or patient: empties and disables the lists and the buttons. It asks nothing of the database.
    void Reset();
    // Reads whether whole packages may be cancelled.
    void LoadSettings();
    void LoadCancelChargesRight();

    // The charges alone, with no row marked.
    void Get_Charges();
    // The packages too, with the cancellations marked. The list in sight takes the focus.
    void ListEverything();

    void HideOptions();
    // The current row's slip without its copy label, and with no audit row.
    void ReprintUnlabelled();

signals:
    // The total of the slip that the user picked; empty when there is none to show.
    void SlipTotalChanged(const QString& text);

private:
    void ConnectLists();
    void ReadRightOnActivation();
    QString IdNum() const { return m_heading().Patient.IdNum; }
    PostedCharges Store() const;
    std::optional<PostedCharge> CurrentCharge() const;
    void LoadLists();
    void LoadPackageItems();
    void PickLine(const ui::ListGrid& list);
    void ShowBreakdown();

    void Reprint();
    void CancelCurrentLine();
    void CancelCurrentPackage();
    void Cancel(const std::vector<PostedCharge>& charges, Cancelling cancelling = Cancelling::Line);

    std::unique_ptr<Ui::ChargesPanel> m_ui;
    core::Session* m_session = nullptr;
    std::function<ChargeSlip()> m_heading;
    const SlipProfile* m_profile = &ChargeProfile;
    bool m_isPackageItemPicked = false;
    bool m_isFocusElsewhere = false; // in another of the program's windows, last
};

} // namespace charging
