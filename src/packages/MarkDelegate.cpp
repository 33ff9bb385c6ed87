/*
 * Adds the marks to the cells of an item list. The mark is asked of a callback whenever a cell's
 * style is prepared, not read from the model, so a changed mark needs only a repaint.
 */
#include "packages/MarkDelegate.h"

#include "ui/Look.h"

namespace packages {

QIcon PictureOf(ItemMark mark)
{
    if (mark == ItemMark::None)
        return {};
    return ui::Icon(mark == ItemMark::Used ? "checked" : "crossed");
}

MarkDelegate::MarkDelegate(QObject* parent, std::function<ItemMark(int row)> markAt)
    : QStyledItemDelegate(parent), m_markAt(std::move(markAt))
{}

void MarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const ItemMark mark = m_markAt(index.row());
    if (mark == ItemMark::Unused)
        option->palette.setColor(QPalette::Text, ui::colour::Alert);
    if (index.column() == 0) {
        // The first column's own text is dropped so that the picture stands alone; without a mark
        // the icon is empty.
        option->text.clear();
        option->icon = PictureOf(mark);
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

} // namespace packages
