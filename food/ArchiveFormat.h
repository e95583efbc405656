#pragma once

#include <QByteArray>
#include <QtGlobal>

// Byte-level constants of the typedstream format shared by reader and writer.
namespace typedstream::format {

inline const QByteArray header = QByteArray::fromHex("040b73747265616d747970656481e803");

constexpr qint8 tagInt16 = qint8(0x81);
constexpr qint8 tagInt32 = qint8(0x82);
constexpr qint8 tagFloat = qint8(0x83);
constexpr qint8 tagNew = qint8(0x84);
constexpr qint8 tagNil = qint8(0x85);
constexpr qint8 tagEnd = qint8(0x86);
constexpr qint8 reservedLow = qint8(0x80);
constexpr qint8 reservedFirst = qint8(0x87);
constexpr qint8 reservedLast = qint8(0x91);
constexpr qint8 smallestByte = -110;

// Table entry n is written as the integer n - referenceOffset.
constexpr qint64 referenceOffset = 110;

} // namespace typedstream::format
