/*
 * Keeps the decoded pixels of a picture in a second file and maps them back in later. Map builds
 * the header it expects from the picture file's present size, times and path, and accepts the kept
 * file only when its header, path and length all agree. Decode reads the picture itself and writes
 * header, path, padding and pixels in the layout that Map checks. A caller tries Map first and
 * turns to Decode when it answers false.
 */
#include "core/KeptPicture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace core {
namespace {

constexpr char Signature[8] = {'K', 'S', 'P', 'I', 'X', 'E', 'L', '1'};
constexpr qint64 PixelAlignment = 16;

// What the file begins with, with no padding between its fields. The picture file's own path, in UTF-8, follows, and
// then the pixels, row after row.
struct Header
{
    char Signature[8];
    qint64 SourceSize;
    qint64 SourceModified; // milliseconds since the epoch
    qint64 SourceChanged;  // the same, of the file's metadata: a file copied in over another changes it
    qint32 Width;
    qint32 Height;
    qint32 BytesPerLine;
    qint32 Format;
    qint32 PathBytes;
    qint32 PixelsAt;
};

// The struct is written, read and compared as raw bytes, so padding or a changed field would alter
// the file's layout: 8 + 3 * 8 + 6 * 4 = 56.
static_assert(sizeof(Header) == 56);

Header HeaderOf(const QFileInfo& source, const QByteArray& path)
{
    Header header{};
    std::memcpy(header.Signature, Signature, sizeof Signature);
    header.SourceSize = source.size();
    header.SourceModified = source.lastModified().toMSecsSinceEpoch();
    header.SourceChanged = source.metadataChangeTime().toMSecsSinceEpoch();
    header.PathBytes = static_cast<qint32>(path.size());
    const qint64 end = static_cast<qint64>(sizeof(Header)) + path.size();
    // Rounds up to the next multiple of 16: a path of 50 bytes ends at 106, so the pixels start at
    // 112; one of 40 ends at 96 and needs no padding.
    header.PixelsAt = static_cast<qint32>((end + PixelAlignment - 1) / PixelAlignment * PixelAlignment);
    return header;
}

bool IsPictureFormat(qint32 format)
{
    return format > QImage::Format_Invalid && format < QImage::NImageFormats;
}

} // namespace

bool KeptPicture::Map(const QString& source, const QString& keptFile)
{
    // The old picture points into the mapping, so it is dropped before the file object is used
    // again.
    m_picture = QImage();
    m_file.close();
    const QFileInfo sourceFile(source);
    if (!sourceFile.isFile())
        return false;
    const QByteArray path = sourceFile.absoluteFilePath().toUtf8();
    const Header expected = HeaderOf(sourceFile, path);

    m_file.setFileName(keptFile);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = m_file.size();
    // A file shorter than the expected pixel offset is not mapped, which keeps the reads of header
    // and path below within the mapping.
    const auto* bytes = size >= expected.PixelsAt ? m_file.map(0, size) : nullptr;
    Header kept;
    if (bytes)
        std::memcpy(&kept, bytes, sizeof kept);
    // The order matters: `kept` is filled only when `bytes` is set, and the format is checked
    // before its bits per pixel are looked up. The products are taken in 64 bits so that large
    // dimensions can't overflow.
    const bool isWhole =
        bytes && std::memcmp(kept.Signature, Signature, sizeof Signature) == 0 &&
        kept.SourceSize == expected.SourceSize && kept.SourceModified == expected.SourceModified &&
        kept.SourceChanged == expected.SourceChanged && kept.PathBytes == expected.PathBytes &&
        kept.PixelsAt == expected.PixelsAt && std::memcmp(bytes + sizeof(Header), path.constData(), path.size()) == 0 &&
        IsPictureFormat(kept.Format) && kept.Width > 0 && kept.Height > 0 &&
        kept.BytesPerLine >=
            (qint64{kept.Width} * QImage::toPixelFormat(QImage::Format(kept.Format)).bitsPerPixel() + 7) / 8 &&
        kept.BytesPerLine % 4 == 0 && size == kept.PixelsAt + qint64{kept.Height} * kept.BytesPerLine;
    if (!isWhole) {
        m_file.close();
        return false;
    }
    m_picture = QImage(bytes + kept.PixelsAt, kept.Width, kept.Height, kept.BytesPerLine, QImage::Format(kept.Format));
    return true;
}

QImage KeptPicture::Decode(const QString& source, const QString& keptFile)
{
    // What is kept must be what the file holds now: one changed while it was read is decoded again next time.
    const QByteArray path = QFileInfo(source).absoluteFilePath().toUtf8();
    const Header before = HeaderOf(QFileInfo(source), path);
    const QImage picture(source);
    const QFileInfo sourceFile(source);
    Header header = HeaderOf(sourceFile, path);
    // The size fields are still zero in both headers, so the comparison covers just the source's
    // size, times and path length.
    if (picture.isNull() || !sourceFile.isFile() || std::memcmp(&header, &before, sizeof header) != 0 ||
        !QDir().mkpath(QFileInfo(keptFile).absolutePath()))
        return picture;
    header.Width = picture.width();
    header.Height = picture.height();
    header.BytesPerLine = static_cast<qint32>(picture.bytesPerLine());
    header.Format = picture.format();

    QSaveFile file(keptFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(path);
        file.write(QByteArray(header.PixelsAt - static_cast<qint64>(sizeof header) - path.size(), '\0'));
        file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        // Until the commit succeeds, an earlier kept file stays in place; a failed write makes the
        // commit fail too.
        file.commit();
    }
    return picture;
}

} // namespace core
