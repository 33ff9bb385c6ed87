/*
 * Handles a claimant's insurance boxes and the drop-down list from which a Medicare type is
 * picked. The claimant check box enables or disables the other controls. Enter or the button opens
 * the list, seeded with the code typed so far, and typing in its search box reloads it. A chosen
 * row is copied to the code and description boxes, after which the list closes. SetUp must supply
 * the connection before the list is first opened.
 */
#include "registration/MedicarePanel.h"

#include "registration/RegistrationLoader.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui_MedicarePanel.h"
#include "ui_MedicareTypeList.h"

#include <QKeyEvent>

namespace registration {

// The list belongs to the page, so that it can lie over the panel's neighbours.
MedicarePanel::MedicarePanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MedicarePanel>()), m_list(std::make_unique<Ui::MedicareTypeList>()),
      m_frameMed(new QFrame(parent))
{
    // The frame is a child of the page, which deletes it; m_frameMed is only a plain pointer to
    // it.
    m_ui->setupUi(this);
    m_frameMed->setObjectName("frameMed");
    m_list->setupUi(m_frameMed);
    m_frameMed->hide();
    m_list->grdTable->SetColumns({{"Code", "CODE", 70}, {"Description", "DESCRIPTION"}});

    ui::OnClick(m_ui->chkClaimant, [this] {
        FollowClaimant();
        if (m_ui->chkClaimant->isChecked())
            ui::MoveFocusTo(m_ui->txtPHICID);
    });

    // Any key in the code box hides a list that is open. Backspace also clears the description,
    // which would no longer match the shortened code. Returning false lets the key still reach the
    // box.
    ui::OnEvent(m_ui->txtMedTypeID, QEvent::KeyPress, [this](QEvent* event) {
        m_frameMed->hide();
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace)
            m_ui->txtMedType->clear();
        return false;
    });
    ui::FilterKeys(m_ui->txtMedTypeID, ui::UpperCaseKey);
    ui::OnEnter(m_ui->txtMedTypeID, [this] { ShowMedicareTypeList(); });
    ui::OnClick(m_ui->cmdMedType, [this] { ShowMedicareTypeList(); });

    // textEdited fires for typing but not for setText, so filling the search box from code starts
    // no query.
    ui::Connect(m_list->txtSearch, &QLineEdit::textEdited, this, [this] { LoadMedicareType(); });
    ui::OnEnterGoTo(m_list->txtSearch, m_list->grdTable);
    ui::OnKey(m_list->txtSearch, Qt::Key_Down, [this] { m_list->grdTable->setFocus(); });
    ui::Connect(m_list->grdTable, &ui::ListGrid::Chosen, this, [this](const db::Row& type) { TakeType(type); });
    ui::OnClick(m_list->imgLegend, [this] { CloseList(); });
    ui::OnKey(m_frameMed, Qt::Key_Escape, [this] { CloseList(); });
}

MedicarePanel::~MedicarePanel() = default;

void MedicarePanel::SetUp(db::Connection& db)
{
    m_db = &db;
}

void MedicarePanel::Show(const Entries& entries)
{
    m_ui->chkClaimant->setChecked(entries.IsClaimant);
    ui::ShowText(m_ui->txtPHICID, entries.PhicID);
    ui::ShowText(m_ui->txtMedTypeID, entries.MedicareType.ID);
    ui::ShowText(m_ui->txtMedType, entries.MedicareType.Description);
    FollowClaimant();
}

// Disabling the boxes does not empty them, so a code can be returned although IsClaimant is false.
void MedicarePanel::Read(Entries& entries) const
{
    entries.IsClaimant = m_ui->chkClaimant->isChecked();
    entries.PhicID = m_ui->txtPHICID->text();
    entries.MedicareType = {m_ui->txtMedTypeID->text(), m_ui->txtMedType->text()};
}

void MedicarePanel::FollowClaimant()
{
    m_frameMed->hide();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->txtPHICID, m_ui->txtMedTypeID, m_ui->txtMedType, m_ui->cmdMedType})
        control->setEnabled(m_ui->chkClaimant->isChecked());
}

void MedicarePanel::ShowMedicareTypeList()
{
    // LoadMedicareType leaves the grid alone when nothing is found, so rows from an earlier
    // opening must be cleared here.
    m_list->grdTable->Clear();
    m_list->txtSearch->setText(m_ui->txtMedTypeID->text());
    LoadMedicareType();

    // Panel and frame share a parent, so these are page coordinates: a panel 400 wide at y 300
    // gets a list 400 wide and 300 high, from the page's top down to the panel. Worked out at each
    // opening, because the layout may have moved the panel.
    m_frameMed->setGeometry(x(), 0, width(), y());
    m_frameMed->show();
    m_frameMed->raise();
    // An empty grid offers nothing to choose, so the user is put in the search box instead.
    if (m_list->grdTable->RowCount() > 0)
        m_list->grdTable->setFocus();
    else
        m_list->txtSearch->setFocus();
}

void MedicarePanel::LoadMedicareType()
{
    const db::Rows types = RegistrationLoader(*m_db).LoadMedicareType(m_list->txtSearch->text());
    // A search without a match keeps the rows of the last one that had any.
    if (types.IsEmpty())
        return;
    m_list->grdTable->SetRows(types);
    m_list->grdTable->SetCurrentPosition(0);
}

void MedicarePanel::TakeType(const db::Row& type)
{
    ui::ShowText(m_ui->txtMedTypeID, type.Text("CODE"));
    ui::ShowText(m_ui->txtMedType, type.Text("DESCRIPTION"));
    CloseList();
}

void MedicarePanel::CloseList()
{
    // The focus moves before the frame is hidden; otherwise Qt would pass it from the hidden
    // control to one of its own choosing.
    ui::MoveFocusTo(m_ui->txtMedTypeID);
    m_frameMed->hide();
}

} // namespace registration
