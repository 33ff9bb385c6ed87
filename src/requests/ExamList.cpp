#include "requests/ExamList.h"

#include <QFontDatabase>
#include <QMouseEvent>

namespace requests {
namespace {

enum Role { DepartmentRole = Qt::UserRole, CodeRole, SectionRole, NameRole, EntryRole };

Exam ExamOf(const QListWidgetItem& item)
{
    return {item.data(DepartmentRole).toString(), item.data(CodeRole).toString(), item.data(SectionRole).toString(),
            item.data(NameRole).toString()};
}

QString EntryOf(const QListWidgetItem& item)
{
    return item.data(EntryRole).toString();
}

} // namespace

ExamList::ExamList(QWidget* parent) : QListWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setSortingEnabled(true);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_isFilling)
            emit Toggled(ExamOf(*item), EntryOf(*item), item->checkState() == Qt::Checked);
    });
}

void ExamList::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* item = currentItem();
    if (item && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return event->accept();
    }
    QListWidget::keyPressEvent(event);
}

void ExamList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidgetItem* clicked = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    const Qt::CheckState before = clicked ? clicked->checkState() : Qt::Unchecked;
    QListWidget::mouseReleaseEvent(event);
    if (clicked && clicked == itemAt(event->position().toPoint()) && clicked->checkState() == before)
        clicked->setCheckState(before == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ExamList::AddEntry(const Exam& exam, const QString& text, const QString& shown)
{
    auto* item = new QListWidgetItem(shown);
    item->setData(EntryRole, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(DepartmentRole, exam.Department);
    item->setData(CodeRole, exam.Code);
    item->setData(SectionRole, exam.Section);
    item->setData(NameRole, exam.Name);
    addItem(item);
}

void ExamList::Fill(const db::Rows& rows, const QString& department, bool commonOnly)
{
    m_isFilling = true;
    clear();
    for (const db::Row& row : rows) {
        if (row.Text("Status") != "A" || (commonOnly && row.Text("Common") != "Y"))
            continue;
        const Exam exam{department, row.Text("Code"), department == Laboratory ? row.Text("sectioncode") : QString(),
                        row.Text("Description", " ")};
        const QString text = EntryText(exam);
        AddEntry(exam, text, text);
    }
    m_isFilling = false;
}

void ExamList::FillDepartments(const db::Rows& rows)
{
    m_isFilling = true;
    clear();
    for (const db::Row& row : rows) {
        const Exam department{row.Text("RevenueID").trimmed(), {}, {}, row.Text("ItemName").trimmed()};
        // The code at the entry's end is for the handler; the list shows the name alone.
        AddEntry(department, department.Name + QString(30, ' ') + department.Department, department.Name);
    }
    m_isFilling = false;
}

void ExamList::Uncheck(const QString& entryText)
{
    m_isFilling = true;
    for (int i = 0; i < count(); ++i) {
        if (EntryOf(*item(i)) == entryText)
            item(i)->setCheckState(Qt::Unchecked);
    }
    m_isFilling = false;
}

void ExamList::UncheckAll()
{
    m_isFilling = true;
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(Qt::Unchecked);
    m_isFilling = false;
}

} // namespace requests
