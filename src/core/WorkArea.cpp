#include "core/WorkArea.h"

#include "ui/Dialog.h"

#include <QPainter>

namespace core {

void WorkArea::LoadPicture(const QString& programFolder)
{
    if (!m_picture.load(programFolder + "/background.jpg"))
        m_picture.load(programFolder + "/../background.jpg");
}

void WorkArea::ShowChild(QWidget* child)
{
    if (indexOf(child) < 0) {
        ui::ShowLabelsAsPlainText(child);
        addWidget(child);
    }
    setCurrentWidget(child);
    child->setFocus();
}

void WorkArea::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(rect(), m_picture);
}

} // namespace core
