// The part of the registration window with a claimant's insurance details, and its list of Medicare types.
#pragma once

#include "registration/CodeBoxes.h"

class QFrame;

namespace registration {

namespace Ui {
class MedicarePanel;
class MedicareTypeList;
} // namespace Ui

class MedicarePanel : public QWidget
{
public:
    explicit MedicarePanel(QWidget* parent);
    ~MedicarePanel() override;

    void SetUp(db::Connection& db);

    void Show(const Entries& entries);
    void Read(Entries& entries) const;

private:
    void FollowClaimant();
    void ShowMedicareTypeList();
    void LoadMedicareType();
    void TakeType(const db::Row& type);
    void CloseList();

    std::unique_ptr<Ui::MedicarePanel> m_ui;
    std::unique_ptr<Ui::MedicareTypeList> m_list;
    QFrame* m_frameMed;
    db::Connection* m_db = nullptr;
};

} // namespace registration
