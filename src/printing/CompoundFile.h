// The container that a workbook of the Excel 97-2003 kind travels in: a compound file ([MS-CFB]), a little file system
// of 512-byte sectors chained by a sector allocation table (the FAT), with one stream in it.
#pragma once

#include <QByteArray>
#include <QString>

namespace printing {

// A compound file that holds the stream under this name, and nothing else.
QByteArray CompoundFile(const QString& streamName, QByteArray stream);

} // namespace printing
