/*
 * Supplies the pieces an Archive is made of: its error, factories for values, and helpers that
 * append table entries and follow class links. Floating-point values are kept as bit patterns, so
 * they survive unchanged.
 */
#include "Archive.h"

#include <bit>
#include <cstring>

namespace typedstream {

ArchiveError::ArchiveError(qint64 offset, const QString& message)
    : std::runtime_error(QStringLiteral("offset %1: %2").arg(offset).arg(message).toStdString()),
      m_offset(offset), m_message(message) {}

QString ArchiveError::text() const {
    return QStringLiteral("%1 (Byte %2)").arg(m_message).arg(m_offset);
}

Value Value::object(int ref) {
    Value v;
    v.kind = Kind::Ref;
    v.ref = ref;
    return v;
}

Value Value::integerValue(qint64 i) {
    Value v;
    v.kind = Kind::Integer;
    v.integer = i;
    return v;
}

Value Value::floatValue(float f) {
    Value v;
    v.kind = Kind::Float;
    // 1.0f becomes 0x3F800000 in the low half of bits.
    v.bits = std::bit_cast<quint32>(f);
    return v;
}

Value Value::byteString(QByteArray b) {
    Value v;
    v.kind = Kind::Bytes;
    v.bytes = std::move(b);
    return v;
}

float Value::asFloat() const {
    // Meaningful for Kind::Float only; a Double needs all 64 bits.
    return std::bit_cast<float>(static_cast<quint32>(bits));
}

double Value::asDouble() const {
    return std::bit_cast<double>(bits);
}

// The returned index serves as classRef or superclass. Appending may move the table, so hold
// indices rather than references.
int Archive::addClass(const QByteArray& name, qint64 version, int superclass) {
    TableEntry e;
    e.kind = TableEntry::Kind::Class;
    e.name = name;
    e.version = version;
    e.superclass = superclass;
    table.push_back(std::move(e));
    return static_cast<int>(table.size()) - 1;
}

int Archive::addObject(int classRef) {
    TableEntry e;
    e.kind = TableEntry::Kind::Object;
    e.classRef = classRef;
    table.push_back(std::move(e));
    return static_cast<int>(table.size()) - 1;
}

std::vector<const TableEntry*> Archive::classChain(int objectRef) const {
    std::vector<const TableEntry*> chain;
    // The size test ends a chain that loops. The pointers are valid only until the table grows.
    for (int c = entry(objectRef).classRef; c >= 0 && chain.size() <= table.size();
         c = entry(c).superclass)
        chain.push_back(&entry(c));
    return chain;
}

} // namespace typedstream
