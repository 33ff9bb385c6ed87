#include "core/WorkArea.h"

#include "ui/Dialog.h"

#include <QPainter>

namespace core {

void WorkArea::LoadPicture(const QString& programFolder)
{
    m_reading = std::async(std::launch::async, [programFolder] {
        QImage picture(programFolder + "/background.jpg");
        return picture.isNull() ? QImage(programFolder + "/../background.jpg") : picture;
    });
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
    if (m_reading.valid())
        m_picture = m_reading.get();
    QPainter(this).drawImage(rect(), m_picture);
}

} // namespace core
