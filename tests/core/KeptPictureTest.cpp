/*
 * Checks that a picture's decoded pixels, kept in a second file, are mapped only while they still
 * belong to the picture as it stands. Decode reads the source and writes the kept file, Map takes
 * that file up or refuses it, and Picture gives the mapped image to compare with the source. A
 * refused Map succeeds only after another Decode.
 */
#include "core/KeptPicture.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace core {
namespace {

QImage Picture(QRgb corner)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(0xE6, 0xEE, 0xF4));
    // The first and last pixels differ from the fill, so a shifted, flipped or shortened copy
    // cannot compare equal.
    picture.setPixel(0, 0, corner);
    picture.setPixel(6, 4, qRgb(1, 2, 3));
    return picture;
}

class KeptPictures : public testing::Test
{
protected:
    QString Source() const { return m_folder.filePath("background.png"); }
    // Nothing here creates the cache folder, so Decode has to make it before it can write.
    QString Kept() const { return m_folder.filePath("cache/background.pixels"); }

    void Write(const QImage& picture, const QString& file) { ASSERT_TRUE(picture.save(file, "PNG")); }

    QTemporaryDir m_folder;
};

TEST_F(KeptPictures, AreDecodedOnceAndThenMappedAsTheyWere)
{
    Write(Picture(qRgb(200, 0, 0)), Source());
    KeptPicture kept;
    EXPECT_FALSE(kept.Map(Source(), Kept()));
    EXPECT_TRUE(kept.Picture().isNull());

    EXPECT_EQ(KeptPicture::Decode(Source(), Kept()), Picture(qRgb(200, 0, 0)));
    ASSERT_TRUE(kept.Map(Source(), Kept()));
    EXPECT_EQ(kept.Picture(), Picture(qRgb(200, 0, 0)));

    EXPECT_TRUE(KeptPicture::Decode(m_folder.filePath("missing.jpg"), Kept()).isNull());
    EXPECT_TRUE(kept.Map(Source(), Kept())) << "a picture that can't be read leaves the kept one";
}

// Each of these leaves kept pixels that are not the picture's as it is now: they are not mapped, and the next decode
// keeps the picture afresh.
TEST_F(KeptPictures, AreNotMappedForAPictureChangedOrAKeptFileNotWhole)
{
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the picture replaced by another of its size and time",
         [&] {
             const QDateTime modified = QFileInfo(Source()).lastModified();
             // The pause puts the rewrite at a later moment; the old modification time is then put
             // back, so time and dimensions alone cannot tell the two pictures apart.
             QThread::msleep(5);
             Write(Picture(qRgb(0, 0, 200)), Source());
             QFile file(Source());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                         file.setFileTime(modified, QFileDevice::FileModificationTime));
             ASSERT_EQ(QFileInfo(Source()).lastModified(), modified);
         }},
        {"the kept file cut short", [&] { QFile(Kept()).resize(QFileInfo(Kept()).size() - 1); }},
        {"the kept file longer",
         [&] {
             QFile file(Kept());
             file.open(QIODevice::Append) && file.write("x");
         }},
        {"the kept file of another picture",
         [&] {
             const QString other = m_folder.filePath("other.png");
             Write(Picture(qRgb(0, 200, 0)), other);
             KeptPicture::Decode(other, Kept());
         }},
        {"the kept file not one",
         [&] {
             QFile file(Kept());
             // ReadWrite does not truncate: six bytes at the start are overwritten and the length
             // stays as it was.
             file.open(QIODevice::ReadWrite) && file.write("GIF89a");
         }},
    };
    for (const auto& [change, make] : changes) {
        // Source and kept file are made anew each round, so the changes do not add up.
        Write(Picture(qRgb(200, 0, 0)), Source());
        KeptPicture::Decode(Source(), Kept());
        make();
        KeptPicture kept;
        EXPECT_FALSE(kept.Map(Source(), Kept())) << change;
        const QImage now(Source());
        EXPECT_EQ(KeptPicture::Decode(Source(), Kept()), now) << change;
        EXPECT_TRUE(kept.Map(Source(), Kept())) << change;
        EXPECT_EQ(kept.Picture(), now) << change;
    }

    // The last round left a whole kept file behind, so only the missing source can cause the
    // refusal.
    QFile::remove(Source());
    KeptPicture kept;
    EXPECT_FALSE(kept.Map(Source(), Kept())) << "a picture that is gone";
}

} // namespace
} // namespace core
