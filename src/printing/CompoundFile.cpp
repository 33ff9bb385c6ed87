#include "printing/CompoundFile.h"

#include "base/Error.h"
#include "printing/LittleEndian.h"

namespace printing {
namespace {

constexpr qsizetype SectorSize = 512;
constexpr qsizetype EntriesInSector = SectorSize / 4;
constexpr qsizetype DifatInHeader = 109;
// A stream shorter than this would belong in the mini stream, which this writer does without.
constexpr qsizetype MiniStreamCutoff = 4096;

// Sector numbers that mean something else.
constexpr quint32 DIFSECT = 0xFFFFFFFC;
constexpr quint32 FATSECT = 0xFFFFFFFD;
constexpr quint32 ENDOFCHAIN = 0xFFFFFFFE;
constexpr quint32 FREESECT = 0xFFFFFFFF;
constexpr quint32 NOSTREAM = 0xFFFFFFFF;

enum ObjectType : quint8 { UnknownOrUnallocated = 0, StreamObject = 2, RootStorageObject = 5 };
constexpr quint8 Black = 1;

void PutZeros(QByteArray& out, qsizetype count)
{
    out.append(count, '\0');
}

QByteArray DirectoryEntry(const QString& name, ObjectType type, quint32 child, quint32 startSector, quint64 size)
{
    QByteArray entry;
    for (const QChar letter : name)
        Put16(entry, letter.unicode());
    PutZeros(entry, 64 - entry.size());
    Put16(entry, name.isEmpty() ? 0 : static_cast<quint16>((name.size() + 1) * 2)); // the terminating null counts
    entry.append(char(type));
    entry.append(char(type == UnknownOrUnallocated ? 0 : Black));
    Put32(entry, NOSTREAM); // left sibling
    Put32(entry, NOSTREAM); // right sibling
    Put32(entry, child);
    PutZeros(entry, 16 + 4 + 8 + 8); // CLSID, state bits, creation and modified times
    Put32(entry, startSector);
    Put32(entry, static_cast<quint32>(size));
    Put32(entry, static_cast<quint32>(size >> 32));
    return entry;
}

qsizetype SectorsFor(qsizetype bytes, qsizetype perSector)
{
    return (bytes + perSector - 1) / perSector;
}

} // namespace

QByteArray CompoundFile(const QString& streamName, QByteArray stream)
{
    constexpr qsizetype LongestStream = 0x7FFFFFFF;
    if (stream.size() > LongestStream)
        throw base::Error("The file would be larger than 2 GB.");
    if (stream.size() < MiniStreamCutoff)
        stream.append(MiniStreamCutoff - stream.size(), '\0');
    const auto streamSize = static_cast<quint64>(stream.size());
    stream.append(SectorsFor(stream.size(), SectorSize) * SectorSize - stream.size(), '\0');

    // The FAT has an entry for every sector, its own and the DIFAT's among them; the DIFAT lists the FAT's sectors
    // beyond the 109 that the header holds.
    const qsizetype streamSectors = stream.size() / SectorSize;
    const qsizetype directorySectors = 1;
    qsizetype fatSectors = 0;
    qsizetype difatSectors = 0;
    for (;;) {
        const qsizetype sectors = streamSectors + directorySectors + fatSectors + difatSectors;
        const qsizetype fat = SectorsFor(sectors, EntriesInSector);
        const qsizetype difat = SectorsFor(std::max<qsizetype>(fat - DifatInHeader, 0), EntriesInSector - 1);
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const auto directoryStart = static_cast<quint32>(streamSectors);
    const auto fatStart = static_cast<quint32>(directoryStart + directorySectors);
    const auto difatStart = static_cast<quint32>(fatStart + fatSectors);

    QByteArray file;
    file.reserve(SectorSize * (1 + difatStart + difatSectors));
    file.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    PutZeros(file, 16);  // header CLSID
    Put16(file, 0x003E); // minor version
    Put16(file, 0x0003); // major version: 512-byte sectors
    Put16(file, 0xFFFE); // byte order: little-endian
    Put16(file, 9);      // sector shift: 2^9 = 512
    Put16(file, 6);      // mini sector shift: 2^6 = 64
    PutZeros(file, 6);   // reserved
    Put32(file, 0);      // number of directory sectors: always 0 in version 3
    Put32(file, static_cast<quint32>(fatSectors));
    Put32(file, directoryStart);
    Put32(file, 0); // transaction signature
    Put32(file, MiniStreamCutoff);
    Put32(file, ENDOFCHAIN); // first mini FAT sector
    Put32(file, 0);          // number of mini FAT sectors
    Put32(file, difatSectors > 0 ? difatStart : ENDOFCHAIN);
    Put32(file, static_cast<quint32>(difatSectors));
    for (qsizetype i = 0; i < DifatInHeader; ++i)
        Put32(file, i < fatSectors ? static_cast<quint32>(fatStart + i) : FREESECT);

    file.append(stream);

    QByteArray directory = DirectoryEntry("Root Entry", RootStorageObject, 1, ENDOFCHAIN, 0);
    directory += DirectoryEntry(streamName, StreamObject, NOSTREAM, 0, streamSize);
    while (directory.size() < SectorSize)
        directory += DirectoryEntry({}, UnknownOrUnallocated, NOSTREAM, 0, 0);
    file.append(directory);

    for (quint32 sector = 0; sector < directoryStart; ++sector)
        Put32(file, sector + 1 == directoryStart ? ENDOFCHAIN : sector + 1);
    Put32(file, ENDOFCHAIN);
    for (qsizetype i = 0; i < fatSectors; ++i)
        Put32(file, FATSECT);
    for (qsizetype i = 0; i < difatSectors; ++i)
        Put32(file, DIFSECT);
    for (qsizetype i = difatStart + difatSectors; i < fatSectors * EntriesInSector; ++i)
        Put32(file, FREESECT);

    for (qsizetype difat = 0; difat < difatSectors; ++difat) {
        for (qsizetype i = 0; i < EntriesInSector - 1; ++i) {
            const qsizetype fat = DifatInHeader + difat * (EntriesInSector - 1) + i;
            Put32(file, fat < fatSectors ? static_cast<quint32>(fatStart + fat) : FREESECT);
        }
        Put32(file, difat + 1 < difatSectors ? static_cast<quint32>(difatStart + difat + 1) : ENDOFCHAIN);
    }
    return file;
}

} // namespace printing
