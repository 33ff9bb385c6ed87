/*
 * Joins three search boxes into one widget that reports Enter and changes from any of them and
 * hands out their texts as Criteria. UseOneAtATime and LeadTo add behaviour that a window has to
 * ask for.
 */
#include "patients/SearchBoxes.h"

#include "ui/Guard.h"
#include "ui/ListGrid.h"
#include "ui_SearchBoxes.h"

namespace patients {

SearchBoxes::SearchBoxes(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::SearchBoxes>())
{
    m_ui->setupUi(this);
    // LastNameBox relies on the last-name box being first here.
    m_boxes = {m_ui->txtSearch0, m_ui->txtSearch1, m_ui->txtSearch2};
    for (QLineEdit* box : m_boxes) {
        ui::OnEnter(box, [this] { emit EnterPressed(); });
        connect(box, &QLineEdit::textChanged, this, &SearchBoxes::Changed);
    }
}

// Defined here because unique_ptr needs the complete Ui::SearchBoxes to delete it, and the header
// only declares that class.
SearchBoxes::~SearchBoxes() = default;

Criteria SearchBoxes::Typed() const
{
    return {m_ui->txtSearch0->text(), m_ui->txtSearch1->text(), m_ui->txtSearch2->text()};
}

void SearchBoxes::SetLastNameCaption(const QString& caption)
{
    m_ui->label->setText(caption);
}

void SearchBoxes::Clear()
{
    for (QLineEdit* box : m_boxes)
        box->clear();
}

void SearchBoxes::UseOneAtATime()
{
    for (QLineEdit* entered : m_boxes) {
        ui::OnFocus(entered, [this, entered] {
            for (QLineEdit* box : m_boxes) {
                // Emptying a box that held text emits Changed, so moving between boxes can refresh
                // a listener.
                if (box != entered)
                    box->clear();
            }
        });
    }
}

void SearchBoxes::LeadTo(ui::ListGrid* list)
{
    for (QLineEdit* box : m_boxes)
        ui::OnKey(box, Qt::Key_Down, [list] { list->TakeFocus(); });
}

} // namespace patients
