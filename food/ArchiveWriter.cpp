/*
 * Turns an archive tree into stream bytes in one pass over a growing buffer. Each group writes its
 * type string and then its values, and the parsed type string decides how each value is encoded.
 * Objects hold groups themselves, so the walk is recursive. Objects, classes and strings already
 * written become numbered references, which makes the order in which numbers are handed out part
 * of the output. The device overload encodes the whole tree first, so a mismatch leaves the device
 * untouched.
 */
#include "ArchiveWriter.h"

#include "ArchiveFormat.h"
#include "TypeString.h"

#include <QHash>
#include <QIODevice>

#include <bit>
#include <cmath>

namespace typedstream {
namespace {

class Emitter {
public:
    explicit Emitter(const Archive& archive)
        : m_archive(archive), m_numbers(archive.table.size(), -1) {}

    // Good for one call per Emitter: the buffer is moved out at the end, while the numbering
    // tables keep their contents.
    QByteArray run() {
        m_out = format::header;
        for (const Group& g : m_archive.groups)
            group(g);
        return std::move(m_out);
    }

private:
    // The offset is the length of the output so far, not a place in any input.
    [[noreturn]] void mismatch(char code) const {
        throw ArchiveError(m_out.size(),
                           QStringLiteral("Wert passt nicht zum Typ '%1'").arg(QLatin1Char(code)));
    }

    void raw(qint8 b) { m_out.append(char(b)); }

    // Picks the form by range: 127 fits one byte, while 300 takes the int16 tag followed by 2C 01.
    void integer(qint64 v) {
        if (v >= format::smallestByte && v <= 127) {
            raw(qint8(v));
        } else if (v >= -32768 && v <= 32767) {
            raw(format::tagInt16);
            littleEndian(quint64(v), 2);
        } else {
            raw(format::tagInt32);
            littleEndian(quint64(v), 4);
        }
    }

    // Low byte first. Negative numbers arrive sign-extended, so the low bytes are already two's
    // complement: -300 in two bytes gives D4 FE.
    void littleEndian(quint64 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            m_out.append(char((v >> (8 * i)) & 0xff));
    }

    void reference(int number) { integer(qint64(number) - format::referenceOffset); }

    int nextNumber() { return m_next++; }

    void bytes(const QByteArray& b) {
        integer(b.size());
        m_out.append(b);
    }

    // Shared strings have their own count, so the first two distinct texts get 0 and 1 however
    // many objects lie between them.
    void sharedString(const QByteArray& text) {
        const auto it = m_shared.constFind(text);
        if (it != m_shared.constEnd()) {
            reference(*it);
            return;
        }
        m_shared.insert(text, m_sharedNext++);
        raw(format::tagNew);
        bytes(text);
    }

    // Whole values in the 32-bit range take the integer form, except -0.0 which would lose its
    // sign; everything else, NaN and infinities included, is written as IEEE bytes.
    template <typename Real> void real(Real r, quint64 bits, int size) {
        // The upper bound is exclusive because 2147483648 no longer fits a signed 32-bit integer.
        // 300.0 passes and takes three bytes; 0.5 fails the trunc test and keeps its bits.
        const bool whole = std::isfinite(r) && std::trunc(r) == r && double(r) >= -2147483648.0 &&
                           double(r) < 2147483648.0 && !(r == 0 && std::signbit(r));
        if (whole) {
            integer(qint64(r));
            return;
        }
        raw(format::tagFloat);
        littleEndian(bits, size);
    }

    void klass(int ref) {
        if (ref < 0) {
            raw(format::tagNil);
            return;
        }
        const TableEntry& e = m_archive.entry(ref);
        if (e.kind != TableEntry::Kind::Class)
            mismatch('#');
        const auto it = m_classes.constFind(e.name);
        if (it != m_classes.constEnd()) {
            reference(*it);
            return;
        }
        raw(format::tagNew);
        // The number is taken before the superclass is written, so a new class is numbered below a
        // new superclass. The recursion ends at a negative superclass, which writes nil.
        m_classes.insert(e.name, nextNumber());
        sharedString(e.name);
        integer(e.version);
        klass(e.superclass);
    }

    void object(const Value& v) {
        if (v.kind == Value::Kind::Nil) {
            raw(format::tagNil);
            return;
        }
        if (v.kind != Value::Kind::Ref)
            mismatch('@');
        const TableEntry& e = m_archive.entry(v.ref);
        if (e.kind != TableEntry::Kind::Object)
            mismatch('@');
        int& number = m_numbers[static_cast<size_t>(v.ref)];
        if (number >= 0) {
            reference(number);
            return;
        }
        raw(format::tagNew);
        // Set before the contents are written, so a group inside that points back at this object
        // writes a reference instead of recursing forever. If the first object's class has no
        // superclass, the object takes 0 and the class 1.
        number = nextNumber();
        if (e.classRef < 0)
            mismatch('@');
        klass(e.classRef);
        for (const Group& g : e.groups)
            group(g);
        raw(format::tagEnd);
    }

    void cString(const Value& v) {
        if (v.kind == Value::Kind::Nil) {
            raw(format::tagNil);
            return;
        }
        if (v.kind != Value::Kind::Ref || m_archive.entry(v.ref).kind != TableEntry::Kind::CString)
            mismatch('*');
        const QByteArray& text = m_archive.entry(v.ref).name;
        const auto it = m_cstrings.constFind(text);
        if (it != m_cstrings.constEnd()) {
            reference(*it);
            return;
        }
        raw(format::tagNew);
        // Takes a number from the count used for objects, then passes the text through the shared
        // strings too. A text already used as a type string is therefore written as new, followed
        // by a reference.
        m_cstrings.insert(text, nextNumber());
        sharedString(text);
    }

    void value(const TypeNode& t, const Value& v) {
        switch (t.code) {
        case 'c':
        case 'C':
        case 'B':
            if (v.kind != Value::Kind::Raw)
                mismatch(t.code);
            // One byte without a tag, whatever its value.
            raw(qint8(v.integer));
            return;
        case 's':
        case 'i':
        case 'l':
        case 'q':
        case 'S':
        case 'I':
        case 'L':
        case 'Q':
            if (v.kind != Value::Kind::Integer)
                mismatch(t.code);
            integer(v.integer);
            return;
        case 'f':
            if (v.kind != Value::Kind::Float)
                mismatch(t.code);
            real(v.asFloat(), v.bits, 4);
            return;
        case 'd':
            if (v.kind != Value::Kind::Double)
                mismatch(t.code);
            real(v.asDouble(), v.bits, 8);
            return;
        case '+':
            if (v.kind == Value::Kind::Nil)
                raw(format::tagNil);
            else if (v.kind == Value::Kind::Bytes)
                bytes(v.bytes);
            else
                mismatch(t.code);
            return;
        case '*':
            cString(v);
            return;
        case '%':
        case ':':
            if (v.kind == Value::Kind::Nil)
                raw(format::tagNil);
            else if (v.kind == Value::Kind::Shared)
                sharedString(v.bytes);
            else
                mismatch(t.code);
            return;
        case '#':
            if (v.kind == Value::Kind::Nil)
                klass(-1);
            else if (v.kind == Value::Kind::Ref)
                klass(v.ref);
            else
                mismatch(t.code);
            return;
        case '@':
            object(v);
            return;
        // Writes no bytes, yet its value still counts in the group's size check.
        case '!':
            return;
        case '[': {
            const TypeNode& element = t.fields.front();
            // No length goes in front, because the count already stands in the type. Bytes of
            // another size reach the next check and end as a mismatch, since their kind is not
            // Array.
            if ((element.code == 'c' || element.code == 'C') && v.kind == Value::Kind::Bytes &&
                v.bytes.size() == t.count) {
                m_out.append(v.bytes);
                return;
            }
            if (v.kind != Value::Kind::Array || qint64(v.items.size()) != t.count)
                mismatch(t.code);
            for (const Value& item : v.items)
                value(element, item);
            return;
        }
        case '{':
            if (v.kind != Value::Kind::Struct || v.items.size() != t.fields.size())
                mismatch(t.code);
            for (size_t i = 0; i < t.fields.size(); ++i)
                value(t.fields[i], v.items[i]);
            return;
        }
        mismatch(t.code);
    }

    void group(const Group& g) {
        auto cached = m_types.constFind(g.types);
        if (cached == m_types.constEnd())
            cached = m_types.insert(g.types, parseTypeString(g.types, m_out.size()));
        const std::vector<TypeNode>& types = *cached;
        // The loop below uses one index for both lists, so their sizes must agree.
        if (types.size() != g.values.size())
            throw ArchiveError(m_out.size(), QStringLiteral("Gruppe \"%1\" mit %2 Werten")
                                                 .arg(QString::fromLatin1(g.types))
                                                 .arg(g.values.size()));
        sharedString(g.types);
        for (size_t i = 0; i < types.size(); ++i)
            value(types[i], g.values[i]);
    }

    const Archive& m_archive;
    QByteArray m_out;
    std::vector<int> m_numbers; // table index -> number in the written stream
    // One count for objects, classes and C strings, in order of first appearance.
    int m_next = 0;
    int m_sharedNext = 0;
    QHash<QByteArray, int> m_shared;
    QHash<QByteArray, int> m_classes;
    QHash<QByteArray, int> m_cstrings;
    QHash<QByteArray, std::vector<TypeNode>> m_types;
};

} // namespace

QByteArray ArchiveWriter::write(const Archive& archive) {
    return Emitter(archive).run();
}

void ArchiveWriter::write(const Archive& archive, QIODevice& device) {
    const QByteArray bytes = write(archive);
    // A short count and the -1 of a failed write both differ from the size, so either throws.
    if (device.write(bytes) != bytes.size())
        throw ArchiveError(0, QStringLiteral("Schreibfehler: %1").arg(device.errorString()));
}

} // namespace typedstream
