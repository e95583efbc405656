/*
 * Reads a typedstream byte array into an Archive by recursive descent. After the header, each
 * group starts with a type string, and readValue reads one value per type node, calling itself or
 * the object and class readers for nested data. All methods advance the same m_pos and fill two
 * tables: shared strings, and the archive's objects, classes and C strings. Later references are
 * indices into these, so entries have to be numbered in stream order. Malformed input ends the
 * read with an ArchiveError that carries the offset.
 */
#include "ArchiveReader.h"

#include "ArchiveFormat.h"
#include "TypeString.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <memory>

namespace typedstream {
namespace {

// Nested classes, objects, arrays and structs each use up stack through recursion; the limit turns
// a hostile depth into an error before the stack runs out.
constexpr int maximumDepth = 400;

class Parser {
public:
    // Only a reference to the data is kept, so the bytes must outlive the parser.
    Parser(const QByteArray& data, StreamStatistics* statistics)
        : m_data(data), m_stats(statistics) {}

    Archive run() {
        // The length comes first because the following tests index into the header. They go part
        // by part, so that each mismatch gets its own message and offset.
        if (m_data.size() < format::header.size())
            fail(0, QStringLiteral("Datei zu kurz für einen Archivkopf"));
        if (m_data[0] != format::header[0])
            fail(0, QStringLiteral("unbekannte Archivversion %1").arg(quint8(m_data[0])));
        if (m_data[1] != format::header[1])
            fail(1, QStringLiteral("unerwartete Länge der Kennung"));
        if (m_data.mid(2, 11) != format::header.mid(2, 11))
            fail(2, m_data.mid(2, 11) == "typedstream"
                        ? QStringLiteral("Archiv in Big-Endian-Form wird nicht unterstützt")
                        : QStringLiteral("keine Archivkennung \"streamtyped\""));
        if (m_data.mid(13, 3) != format::header.mid(13, 3))
            fail(13, QStringLiteral("unbekannte Systemversion"));
        m_pos = format::header.size();
        if (m_pos == m_data.size())
            fail(m_pos, QStringLiteral("Archiv ohne Inhalt"));
        // readGroup consumes at least one byte or throws, so the loop ends.
        while (m_pos < m_data.size())
            m_archive.groups.push_back(readGroup());
        // Entries are counted from the finished table, references while reading in referenceTo. If
        // the read throws, the entry counts are therefore still 0.
        if (m_stats) {
            m_stats->shared = static_cast<int>(m_shared.size());
            for (const auto& e : m_archive.table) {
                switch (e.kind) {
                case TableEntry::Kind::Object:
                    ++m_stats->objects;
                    break;
                case TableEntry::Kind::Class:
                    ++m_stats->classes;
                    break;
                case TableEntry::Kind::CString:
                    ++m_stats->cstrings;
                    break;
                }
            }
        }
        // A member is not moved by a plain return; without std::move the whole tree would be
        // copied. The parser is spent afterwards.
        return std::move(m_archive);
    }

private:
    [[noreturn]] void fail(qint64 offset, const QString& message) const {
        throw ArchiveError(offset, message);
    }
    [[noreturn]] void truncated() const { fail(m_pos, QStringLiteral("Archiv endet unerwartet")); }

    qint64 remaining() const { return m_data.size() - m_pos; }

    // Compares with what is left instead of adding n to m_pos, which could overflow for a huge n.
    void need(qint64 n) const {
        if (n < 0 || remaining() < n)
            truncated();
    }

    qint8 byte() {
        need(1);
        return static_cast<qint8>(m_data[m_pos++]);
    }

    qint8 peek() const {
        need(1);
        return static_cast<qint8>(m_data[m_pos]);
    }

    // The bytes 34 12 give 0x1234. The cast to quint8 keeps a byte from 0x80 up from being
    // sign-extended over the higher bits.
    quint64 littleEndian(int bytes) {
        need(bytes);
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= quint64(quint8(m_data[m_pos + i])) << (8 * i);
        m_pos += bytes;
        return v;
    }

    // As signed bytes these are -128 and -121 to -111. The tags 0x81 to 0x86 lie between them, so
    // a head from -110 up is a number in itself.
    static bool isReserved(qint8 head) {
        return head == format::reservedLow ||
               (head >= format::reservedFirst && head <= format::reservedLast);
    }

    void checkNotReserved(qint8 head, qint64 at) const {
        if (isReserved(head))
            fail(at, QStringLiteral("ungültiges Kennbyte 0x%1")
                         .arg(quint8(head), 2, 16, QLatin1Char('0')));
    }

    // An integer whose head byte has already been read.
    qint64 integerFrom(qint8 head, qint64 at, bool isUnsigned) {
        // From here on the head is either a tag or a one-byte number.
        checkNotReserved(head, at);
        switch (head) {
        case format::tagInt16: {
            const quint64 raw = littleEndian(2);
            // The narrow cast decides the sign: FF FF is 65535 unsigned and -1 signed.
            return isUnsigned ? qint64(quint16(raw)) : qint64(qint16(quint16(raw)));
        }
        case format::tagInt32: {
            const quint64 raw = littleEndian(4);
            return isUnsigned ? qint64(quint32(raw)) : qint64(qint32(quint32(raw)));
        }
        case format::tagFloat:
            fail(at, QStringLiteral("Gleitkommazahl, wo eine ganze Zahl stehen muss"));
        case format::tagNew:
        case format::tagNil:
        case format::tagEnd:
            fail(at, QStringLiteral("Kennbyte 0x%1, wo eine ganze Zahl stehen muss")
                         .arg(quint8(head), 2, 16, QLatin1Char('0')));
        default:
            // The head itself is the value: 0x92 is 146 unsigned and -110 signed.
            return isUnsigned ? qint64(quint8(head)) : qint64(head);
        }
    }

    qint64 integer(bool isUnsigned = false) {
        // Saved before byte() moves on, so that an error names the head byte.
        const qint64 at = m_pos;
        return integerFrom(byte(), at, isUnsigned);
    }

    // Length-prefixed bytes; head already read and known not to be nil.
    QByteArray bytesFrom(qint8 head, qint64 at) {
        // Read as unsigned, since a head such as 0xC8 means 200 here and not -56.
        const qint64 length = integerFrom(head, at, true);
        if (length < 0)
            fail(at, QStringLiteral("negative Länge"));
        // mid would silently return fewer bytes, and the position would then run past the end.
        if (length > remaining())
            fail(at, QStringLiteral("Länge %1 übersteigt die verbleibenden %2 Bytes")
                         .arg(length)
                         .arg(remaining()));
        QByteArray b = m_data.mid(m_pos, length);
        m_pos += length;
        return b;
    }

    // Small indices fit into one byte: head -110 is entry 0, -109 is entry 1 and 127 is entry 237.
    // From 238 on the number needs a 16-bit tag. An index may only name an entry that has already
    // begun.
    int referenceFrom(qint8 head, qint64 at, qsizetype tableSize) {
        const qint64 n = integerFrom(head, at, false) + format::referenceOffset;
        if (n < 0 || n >= tableSize)
            fail(at, QStringLiteral("Verweis auf Eintrag %1, den es nicht gibt").arg(n));
        return static_cast<int>(n);
    }

    // Index into the shared-string table, or -1 for nil when allowed.
    int sharedString(bool nilAllowed) {
        const qint64 at = m_pos;
        const qint8 head = byte();
        // A new string takes the next index, which later references use. Callers get the index and
        // not a reference, because m_shared may move when it grows.
        if (head == format::tagNew) {
            const qint64 textAt = m_pos;
            const qint8 lengthHead = byte();
            if (lengthHead == format::tagNil)
                fail(textAt, QStringLiteral("leere Zeichenkette, wo Text stehen muss"));
            m_shared.push_back(bytesFrom(lengthHead, textAt));
            return static_cast<int>(m_shared.size()) - 1;
        }
        if (head == format::tagNil) {
            if (!nilAllowed)
                fail(at, QStringLiteral("nil, wo eine Zeichenkette stehen muss"));
            return -1;
        }
        return referenceFrom(head, at, static_cast<qsizetype>(m_shared.size()));
    }

    int referenceTo(qint8 head, qint64 at, TableEntry::Kind kind) {
        const int ref = referenceFrom(head, at, static_cast<qsizetype>(m_archive.table.size()));
        // Objects, classes and C strings share one numbering, so an index in range can still name
        // the wrong kind. The target may be an object still being read, which is how cycles come
        // about.
        if (m_archive.table[ref].kind != kind)
            fail(at, QStringLiteral("Verweis auf einen Eintrag der falschen Art"));
        if (m_stats) {
            switch (kind) {
            case TableEntry::Kind::Object:
                ++m_stats->objectRefs;
                break;
            case TableEntry::Kind::Class:
                ++m_stats->classRefs;
                break;
            case TableEntry::Kind::CString:
                ++m_stats->cstringRefs;
                break;
            }
            m_stats->maxRef = std::max(m_stats->maxRef, ref);
        }
        return ref;
    }

    // Claims the index when the entry begins, before its contents are read. In an empty table a
    // new object gets 0, its new class 1 and that class's superclass 2; numbering at the end would
    // shift every later reference.
    int newEntry(TableEntry::Kind kind, qint64 at) {
        TableEntry e;
        e.kind = kind;
        e.offset = at;
        m_archive.table.push_back(std::move(e));
        return static_cast<int>(m_archive.table.size()) - 1;
    }

    // Pairs with leave. A throw skips leave, which does not matter because it ends the whole read.
    void enter(qint64 at) {
        if (++m_depth > maximumDepth)
            fail(at, QStringLiteral("Verschachtelung zu tief"));
    }
    void leave() { --m_depth; }

    // A class as written at the start of a literal object or as a '#' value. Returns -1 for the
    // end of a chain (nil).
    int readClass(bool nilAllowed) {
        const qint64 at = m_pos;
        const qint8 head = byte();
        if (head == format::tagNil) {
            if (!nilAllowed)
                fail(at, QStringLiteral("Objekt ohne Klasse"));
            return -1;
        }
        // Any head other than nil or new is the number of a class already in the table.
        if (head != format::tagNew)
            return referenceTo(head, at, TableEntry::Kind::Class);
        enter(at);
        const int index = newEntry(TableEntry::Kind::Class, at);
        const int name = sharedString(false);
        const qint64 version = integer();
        // A new class is followed by its superclass in the same form, so the recursion climbs
        // until nil or a known class.
        const int superclass = readClass(true);
        // Taken only now: reading the superclass can append entries and move the table, which
        // would leave an earlier reference dangling.
        TableEntry& e = m_archive.table[index];
        e.name = m_shared[name];
        e.version = version;
        e.superclass = superclass;
        leave();
        return index;
    }

    Value readObject() {
        const qint64 at = m_pos;
        const qint8 head = byte();
        if (head == format::tagNil)
            return Value::nil();
        if (head != format::tagNew)
            return Value::object(referenceTo(head, at, TableEntry::Kind::Object));
        enter(at);
        const int index = newEntry(TableEntry::Kind::Object, at);
        const int cls = readClass(false);
        // Collected locally for the same reason: nested objects enlarge the table while the groups
        // are read.
        std::vector<Group> groups;
        // Only peeks, because any byte but the end tag is already the head of the next group's
        // type string.
        while (peek() != format::tagEnd)
            groups.push_back(readGroup());
        ++m_pos;
        m_archive.table[index].classRef = cls;
        m_archive.table[index].groups = std::move(groups);
        leave();
        return Value::object(index);
    }

    Value readCString() {
        const qint64 at = m_pos;
        const qint8 head = byte();
        if (head == format::tagNil)
            return Value::nil();
        if (head != format::tagNew)
            return Value::object(referenceTo(head, at, TableEntry::Kind::CString));
        const int index = newEntry(TableEntry::Kind::CString, at);
        // A C string has an entry in the table as well as its text in m_shared, so the same text
        // may be stored once and used by several entries.
        const QByteArray text = m_shared[sharedString(false)];
        // A C string ends at its first null byte, so such a text could not be one.
        if (text.contains('\0'))
            fail(at, QStringLiteral("C-Zeichenkette mit Nullbyte"));
        m_archive.table[index].name = text;
        return Value::object(index);
    }

    // A whole number may be stored as an integer: 3.0 can be the single byte 03. It is converted
    // to the bit pattern of the wanted type, so callers need not know which form was used. Only
    // after the float tag do 4 or 8 bytes of pattern follow.
    Value readReal(bool isDouble) {
        const qint64 at = m_pos;
        const qint8 head = byte();
        Value v;
        v.kind = isDouble ? Value::Kind::Double : Value::Kind::Float;
        if (head == format::tagFloat) {
            v.bits = littleEndian(isDouble ? 8 : 4);
        } else {
            const qint64 whole = integerFrom(head, at, false);
            v.bits = isDouble ? std::bit_cast<quint64>(double(whole))
                              : std::bit_cast<quint32>(float(whole));
        }
        return v;
    }

    Value readValue(const TypeNode& type) {
        const qint64 at = m_pos;
        // Every value but '!' takes at least one byte; a stream of empty values could otherwise
        // make a few bytes stand for unbounded memory.
        if (++m_values > m_data.size() + 1024)
            fail(at, QStringLiteral("mehr Werte, als die Datei enthalten kann"));
        Value v;
        switch (type.code) {
        case 'c':
        case 'C':
        case 'B': {
            v.kind = Value::Kind::Raw;
            // Taken as it is, without looking for tags: 0x84 is data here and not the mark of
            // something new.
            const qint8 raw = byte();
            // FF is -1 for 'c' and 255 for 'C'.
            v.integer = type.code == 'c' ? qint64(raw) : qint64(quint8(raw));
            if (type.code == 'B' && v.integer > 1)
                fail(at, QStringLiteral("Wahrheitswert %1 ist weder 0 noch 1").arg(v.integer));
            return v;
        }
        case 's':
        case 'i':
        case 'l':
        case 'q':
            return Value::integerValue(integer(false));
        case 'S':
        case 'I':
        case 'L':
        case 'Q':
            return Value::integerValue(integer(true));
        case 'f':
            return readReal(false);
        case 'd':
            return readReal(true);
        // These bytes stay out of m_shared and take no number, so nothing can refer back to them.
        case '+': {
            const qint8 head = byte();
            if (head == format::tagNil)
                return Value::nil();
            return Value::byteString(bytesFrom(head, at));
        }
        case '*':
            return readCString();
        case '%':
        case ':': {
            const int s = sharedString(true);
            if (s < 0)
                return Value::nil();
            v.kind = Value::Kind::Shared;
            v.bytes = m_shared[s];
            return v;
        }
        case '#': {
            const int cls = readClass(true);
            return cls < 0 ? Value::nil() : Value::object(cls);
        }
        case '@':
            return readObject();
        case '!':
            v.kind = Value::Kind::Ignored;
            return v;
        case '[': {
            const TypeNode& element = type.fields.front();
            // Every element takes at least one byte.
            if (type.count > remaining())
                fail(at, QStringLiteral("Feld mit %1 Elementen übersteigt die verbleibenden "
                                        "%2 Bytes")
                             .arg(type.count)
                             .arg(remaining()));
            // Character arrays are copied in one piece and count as a single value, however long
            // they are.
            if (element.code == 'c' || element.code == 'C') {
                v.kind = Value::Kind::Bytes;
                v.bytes = m_data.mid(m_pos, type.count);
                m_pos += type.count;
                return v;
            }
            enter(at);
            v.kind = Value::Kind::Array;
            // The count was checked against the remaining bytes above, which also bounds this
            // allocation.
            v.items.reserve(static_cast<size_t>(type.count));
            for (qint64 i = 0; i < type.count; ++i)
                v.items.push_back(readValue(element));
            leave();
            return v;
        }
        case '{':
            enter(at);
            v.kind = Value::Kind::Struct;
            // Fields follow one another directly, without type strings or an end mark; the type
            // alone says where the struct ends.
            for (const TypeNode& field : type.fields)
                v.items.push_back(readValue(field));
            leave();
            return v;
        }
        // Reached only for a code without a case, as each case returns or throws.
        fail(at, QStringLiteral("unbekannter Typ '%1'").arg(QLatin1Char(type.code)));
    }

    // Each distinct type string is parsed once; groups share the result.
    std::shared_ptr<const std::vector<TypeNode>> parsedTypes(int sharedIndex, qint64 at) {
        if (static_cast<size_t>(sharedIndex) < m_typeCache.size() && m_typeCache[sharedIndex])
            return m_typeCache[sharedIndex];
        auto types = std::make_shared<const std::vector<TypeNode>>(
            parseTypeString(m_shared[sharedIndex], at));
        // The cache is indexed like m_shared, so it grows to that size; strings that are not used
        // as types stay null.
        if (m_typeCache.size() <= static_cast<size_t>(sharedIndex))
            m_typeCache.resize(m_shared.size());
        m_typeCache[sharedIndex] = types;
        return types;
    }

    Group readGroup() {
        const qint64 at = m_pos;
        const int typeIndex = sharedString(false);
        Group g;
        g.types = m_shared[typeIndex];
        // Holding the shared pointer matters: nested groups can resize the cache while this loop
        // runs, and the nodes must stay alive and in place.
        const auto types = parsedTypes(typeIndex, at);
        g.values.reserve(types->size());
        for (const TypeNode& t : *types)
            g.values.push_back(readValue(t));
        return g;
    }

    const QByteArray& m_data;
    StreamStatistics* m_stats;
    qint64 m_pos = 0;
    int m_depth = 0;
    qint64 m_values = 0;
    Archive m_archive;
    std::vector<QByteArray> m_shared;
    std::vector<std::shared_ptr<const std::vector<TypeNode>>> m_typeCache;
};

} // namespace

Archive ArchiveReader::read(const QByteArray& data, StreamStatistics* statistics) {
    // Cleared first, so that counts from an earlier read do not add up.
    if (statistics)
        *statistics = {};
    return Parser(data, statistics).run();
}

Archive ArchiveReader::read(QIODevice& device, StreamStatistics* statistics) {
    return read(readAll(device), statistics);
}

QByteArray ArchiveReader::readAll(QIODevice& device) {
    // A device that knows its size is refused before anything is read; a sequential one is checked
    // piece by piece below.
    if (!device.isSequential() && device.size() > maximumSize)
        throw ArchiveError(0, QStringLiteral("Datei ist zu groß"));
    QByteArray data;
    if (!device.isSequential())
        data.reserve(device.size() - device.pos());
    constexpr qint64 stueck = 64 * 1024;
    for (;;) {
        const qsizetype vorher = data.size();
        data.resize(vorher + stueck);
        // Reads straight into the enlarged array. The resize after it cuts off the unfilled part,
        // and an error, reported as a negative number, counts as 0 bytes.
        const qint64 n = device.read(data.data() + vorher, stueck);
        data.resize(vorher + std::max<qint64>(n, 0));
        if (n < 0)
            throw ArchiveError(data.size(),
                               QStringLiteral("Lesefehler: %1").arg(device.errorString()));
        if (n == 0)
            break;
        // Tested after each piece, so data exceeds the limit by at most one piece of 64 KiB before
        // the read stops.
        if (data.size() > maximumSize)
            throw ArchiveError(vorher, QStringLiteral("Datei ist zu groß"));
    }
    return data;
}

} // namespace typedstream
