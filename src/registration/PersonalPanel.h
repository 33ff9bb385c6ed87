// The part of the registration window with the patient's address, contacts and other personal information.
#pragma once

#include "registration/CodeBoxes.h"

namespace registration {

namespace Ui {
class PersonalPanel;
}

class PersonalPanel : public QWidget
{
public:
    explicit PersonalPanel(QWidget* parent);
    ~PersonalPanel() override;

    // Enter leaves the panel at two places: after the civil status, and after the religion.
    void SetUp(db::Connection& db, LeaveChecks& checks, QWidget* afterCivilStatus, QWidget* afterReligion);

    QWidget* FirstBox() const;
    void Show(const Entries& entries);
    void Read(Entries& entries) const;

private:
    std::unique_ptr<Ui::PersonalPanel> m_ui;
    CodeBoxes m_town;
    CodeBoxes m_nationality;
    CodeBoxes m_religion;
};

} // namespace registration
