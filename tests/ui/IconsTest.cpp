#include "ui/Look.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ui {
namespace {

// Each icon's pictures are what Qt's SVG icon engine draws from its drawing at the same size, in each mode that the
// style makes from them. That every size shown has a picture, each window test checks (support/main.cpp).
TEST(Icons, LookAsTheirDrawingsDo)
{
    const QFileInfoList drawings = QDir(ICON_DRAWINGS).entryInfoList({"*.svg"}, QDir::Files);
    ASSERT_FALSE(drawings.isEmpty());
    for (const QFileInfo& drawing : drawings) {
        SCOPED_TRACE(drawing.fileName().toStdString());
        const QIcon drawn(drawing.filePath());
        const QIcon icon = Icon(drawing.baseName());
        ASSERT_FALSE(icon.availableSizes().isEmpty());
        for (const QSize& size : icon.availableSizes()) {
            SCOPED_TRACE(size.width());
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
                const QImage expected = drawn.pixmap(size, mode).toImage();
                ASSERT_FALSE(expected.isNull());
                EXPECT_EQ(icon.pixmap(size, mode).toImage(), expected) << "mode " << mode;
            }
        }
    }
}

} // namespace
} // namespace ui
