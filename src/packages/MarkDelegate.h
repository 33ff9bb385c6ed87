// Draws the marks of a package's items: a tick or a cross in the first column, and an un-used item in red.
#pragma once

#include "packages/AdmissionPackages.h"

#include <QStyledItemDelegate>

#include <functional>

namespace packages {

QIcon PictureOf(ItemMark mark);

class MarkDelegate : public QStyledItemDelegate
{
public:
    MarkDelegate(QObject* parent, std::function<ItemMark(int row)> markAt);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<ItemMark(int row)> m_markAt;
};

} // namespace packages
