// The part of the main window that its child windows fill, one at a time, over the unit's picture.
#pragma once

#include "core/KeptPicture.h"

#include <QImage>
#include <QStackedWidget>

#include <future>

namespace core {

class WorkArea : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;

    // background.jpg of the program folder, or else of its parent. Without one the plain colour stays. Its pixels are
    // kept after the first start; until then, or when the picture was changed, it is decoded aside while the rest of
    // the main window is made, and taken at the first paint.
    void LoadPicture(const QString& programFolder);

    // Takes the window over and brings it to the front. When it is deleted, the one before it shows again.
    void ShowChild(QWidget* child);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::future<QImage> m_reading;
    KeptPicture m_kept;
    QImage m_picture; // may lie over m_kept's pixels
};

} // namespace core
