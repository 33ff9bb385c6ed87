#include "core/WorkArea.h"

#include "ui/Dialog.h"

#include <QFileInfo>
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardPaths>

namespace core {

void WorkArea::LoadPicture(const QString& programFolder)
{
    const QString kept = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/background.pixels";
    QStringList sources{programFolder + "/background.jpg", programFolder + "/../background.jpg"};
    while (!sources.isEmpty() && !QFileInfo(sources.front()).isFile())
        sources.pop_front();
    if (sources.isEmpty() || m_kept.Map(sources.front(), kept)) {
        m_picture = m_kept.Picture();
        return;
    }
    m_reading = std::async(std::launch::async, [sources, kept] {
        for (const QString& source : sources) {
            if (QImage picture = KeptPicture::Decode(source, kept); !picture.isNull())
                return picture;
        }
        return QImage();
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

// The cards of the window in front are white, and hide most of the picture: it is drawn only around them, and in their
// corners, which are rounded within 4 pixels. It is drawn a rectangle at a time: through a clip of any other shape Qt
// would scale the whole picture, on other threads, to draw those few pixels.
void WorkArea::paintEvent(QPaintEvent* event)
{
    if (m_reading.valid())
        m_picture = m_reading.get();
    QRegion uncovered = event->region();
    if (const QWidget* front = currentWidget()) {
        for (const QFrame* card : front->findChildren<QFrame*>()) {
            if (card->property("role").toString() == "card" && card->isVisible())
                uncovered -= QRect(card->mapTo(this, QPoint()), card->size()).adjusted(4, 4, -4, -4);
        }
    }
    QPainter painter(this);
    for (const QRect& part : uncovered) {
        painter.setClipRect(part);
        painter.drawImage(rect(), m_picture);
    }
}

} // namespace core
