// Numbers as the binary file formats of the exports store them: least significant byte first.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <bit>

namespace printing {

inline void Put16(QByteArray& out, quint16 value)
{
    const quint16 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

inline void Put32(QByteArray& out, quint32 value)
{
    const quint32 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// An IEEE 754 double.
inline void PutDouble(QByteArray& out, double value)
{
    const quint64 stored = qToLittleEndian(std::bit_cast<quint64>(value));
    out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

inline void Patch32(QByteArray& out, qsizetype at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

} // namespace printing
