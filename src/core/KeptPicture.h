// A picture decoded once and kept as its pixels in a file of their own, so that a later start maps those pixels in
// place of decoding the picture again.
#pragma once

#include <QFile>
#include <QImage>

namespace core {

class KeptPicture
{
public:
    // The pixels kept in `keptFile` for the picture file `source` as it is now, mapped; or false, and nothing mapped,
    // when none are kept for it: none kept yet, kept for another picture, for this one before it was changed or
    // replaced, or a kept file that is not whole.
    bool Map(const QString& source, const QString& keptFile);

    // Valid while this is; null unless Map found the pixels.
    const QImage& Picture() const { return m_picture; }

    // Decodes `source` and keeps its pixels in `keptFile`, which is replaced whole or left as it was. A failure to
    // write is no fault: the picture is decoded again next time. Null when the picture can't be read.
    static QImage Decode(const QString& source, const QString& keptFile);

private:
    QFile m_file;
    QImage m_picture; // over m_file's mapping, so declared after it
};

} // namespace core
