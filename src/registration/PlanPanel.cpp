/*
 * Keeps the choice of payer and the account boxes in step. A toggle of either option runs
 * FollowPlan, which rewrites the account and locks or unlocks its boxes. Show fills the panel from
 * the entries and Read copies it back.
 */
#include "registration/PlanPanel.h"

#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui_PlanPanel.h"

namespace registration {

PlanPanel::PlanPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::PlanPanel>())
{
    m_ui->setupUi(this);
    m_account = {m_ui->txtAccountID, m_ui->txtAccount, m_ui->cmdSearchAccount};
    for (QRadioButton* option : {m_ui->optHospPlan0, m_ui->optHospPlan1})
        ui::Connect(option, &QRadioButton::toggled, this, [this] { FollowPlan(); });
}

PlanPanel::~PlanPanel() = default;

void PlanPanel::SetUp(db::Connection& db)
{
    m_account.LookUpOnEnter(
        [this, &db](const QString& typed) { return CodeOf(hospital::clsCodeSearch(this, db).Company(typed)); });
}

void PlanPanel::Show(const Entries& entries, const QString& hospNum)
{
    // FollowPlan reads this number, so it is stored before the options below are set.
    m_hospNum = hospNum;
    ui::SetOption(m_ui->optHospPlan0, entries.HospitalPlan == Plan::Personal);
    ui::SetOption(m_ui->optHospPlan1, entries.HospitalPlan == Plan::Company);
    // FollowPlan overwrites the account, so the stored one is shown only afterwards; the other way
    // round, a company's account would be blanked.
    FollowPlan();
    m_account.Show(entries.Account);
}

void PlanPanel::Read(Entries& entries) const
{
    entries.HospitalPlan = m_ui->optHospPlan0->isChecked()   ? Plan::Personal
                           : m_ui->optHospPlan1->isChecked() ? Plan::Company
                                                             : Plan::None;
    entries.Account = m_account.Value();
}

void PlanPanel::FollowPlan()
{
    const bool isPersonal = m_ui->optHospPlan0->isChecked();
    // With hospital number 123, the personal plan shows 123 and PERSONAL; otherwise the boxes are
    // emptied for another account.
    m_account.Show(isPersonal ? Code{m_hospNum, "PERSONAL"} : Code());
    m_ui->txtAccountID->setEnabled(!isPersonal);
    m_ui->cmdSearchAccount->setEnabled(!isPersonal);
}

} // namespace registration
