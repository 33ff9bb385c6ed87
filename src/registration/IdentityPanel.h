// The part of the registration window that says who the patient is: name, gender and birth date.
#pragma once

#include "registration/CodeBoxes.h"

namespace registration {

namespace Ui {
class IdentityPanel;
}

class IdentityPanel : public QWidget
{
public:
    explicit IdentityPanel(QWidget* parent);
    ~IdentityPanel() override;

    // The birth date is checked against the admission date, and then sends the focus to the next control.
    void SetUp(db::Connection& db, LeaveChecks& checks, std::function<QDate()> admissionDate, QWidget* next);

    void Show(const Entries& entries);
    void Read(Entries& entries) const;

    void SetEditable(bool isEditable);

private:
    void SetNamesLocked(bool isLocked);
    bool AcceptBirthDate(QDate admissionDate, QDate today);

    std::unique_ptr<Ui::IdentityPanel> m_ui;
};

} // namespace registration
