#include "ui/Look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <array>

namespace ui {
namespace {

// The sides of an icon's pictures, rendered at build time from assets/icons (see sizes.txt there), smallest first and
// ended by 0.
struct Pictures
{
    const char* Name;
    std::array<int, 8> Sides;
};

constexpr Pictures Rendered[] = {
#include "IconSizes.h"
};

// An icon drawn from its pictures, each read only when its size is first asked for. A size that has no picture is
// scaled down from the nearest larger one, less sharply, and said on the console: its size belongs in sizes.txt. The
// other modes (disabled, selected) are made from the normal picture by the style, as for any icon.
class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(const Pictures& pictures) : m_pictures(pictures) {}

    QIconEngine* clone() const override { return new PictureEngine(m_pictures); }

    QString key() const override { return "KidneyServicePictures"; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_pictures.Sides)
            if (side > 0)
                sizes.append({side, side});
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State state) override
    {
        return pixmap(size, QIcon::Normal, state).size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        const QString key = QStringLiteral("icon:%1:%2:%3").arg(m_pictures.Name).arg(side).arg(int(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        if (mode == QIcon::Normal) {
            picture = Read(side);
        } else {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, state), &option);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QPixmap Read(int side) const
    {
        int nearest = 0;
        for (const int rendered : m_pictures.Sides)
            if (rendered > 0 && nearest < side)
                nearest = rendered;
        const QImage picture = Rendered(nearest);
        if (nearest == side || picture.isNull())
            return QPixmap::fromImage(picture);
        qWarning("The icon \"%s\" has no picture of %d pixels: it is scaled from %d", m_pictures.Name, side, nearest);
        return QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The picture as the build rendered it, over the program's own copy of its pixels.
    QImage Rendered(int side) const
    {
        const QResource pixels(QStringLiteral(":/icons/%1/%2.argb").arg(m_pictures.Name).arg(side));
        if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64{side} * side * 4)
            return {};
        return QImage(pixels.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied);
    }

    const Pictures& m_pictures;
};

} // namespace

QIcon Icon(const QString& name)
{
    for (const Pictures& pictures : Rendered)
        if (name == QLatin1StringView(pictures.Name))
            return QIcon(new PictureEngine(pictures));
    qWarning("There is no icon \"%s\"", qPrintable(name));
    return {};
}

} // namespace ui
