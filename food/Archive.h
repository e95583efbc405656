#pragma once

// The generic tree of a typedstream archive (the sequential format of NSArchiver): what the
// stream says, before any class gives it a meaning. Objects, classes and C strings live in one
// table and are referred to by their index there, so shared and cyclic graphs need no pointers.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <stdexcept>
#include <vector>

namespace typedstream {

class ArchiveError : public std::runtime_error {
public:
    ArchiveError(qint64 offset, const QString& message);
    qint64 offset() const { return m_offset; }
    // Message with the offset, ready to show.
    QString text() const;

private:
    qint64 m_offset;
    QString m_message;
};

struct Value {
    enum class Kind {
        Nil,     // nil object, Nil class or NULL C string
        Integer, // s i l q S I L Q
        Float,   // f: bits holds the IEEE single bits
        Double,  // d: bits holds the IEEE double bits
        Bytes,   // + (unshared byte string), [Nc] / [NC] raw bytes
        Raw,     // c C B: one raw byte in integer
        Shared,  // % and ':' : text of a shared string in bytes
        Ref,     // @ # * : index into Archive::table in ref
        Array,   // [N t] for other element types
        Struct,  // {name=...}
        Ignored  // !
    };
    Kind kind = Kind::Nil;
    qint64 integer = 0;
    quint64 bits = 0;
    QByteArray bytes;
    int ref = -1;
    std::vector<Value> items;

    static Value nil() { return {}; }
    static Value object(int ref);
    static Value integerValue(qint64 v);
    static Value floatValue(float f);
    static Value byteString(QByteArray b);
    float asFloat() const;
    double asDouble() const;
};

// One encoding call: a type string and one value per type code in it.
struct Group {
    QByteArray types;
    std::vector<Value> values;
};

struct TableEntry {
    enum class Kind { Object, Class, CString };
    Kind kind = Kind::Object;
    qint64 offset = 0; // where the entry begins in the stream

    // Object: its class (a Class entry) and its groups.
    int classRef = -1;
    std::vector<Group> groups;

    // Class: name, version and superclass (-1 for a root class). CString: text in name.
    QByteArray name;
    qint64 version = 0;
    int superclass = -1;
};

struct Archive {
    std::vector<Group> groups; // top-level groups
    std::vector<TableEntry> table;

    // Helpers for building archives by hand.
    int addClass(const QByteArray& name, qint64 version, int superclass);
    int addObject(int classRef);
    const TableEntry& entry(int ref) const { return table.at(static_cast<size_t>(ref)); }
    TableEntry& entry(int ref) { return table.at(static_cast<size_t>(ref)); }
    // The class chain of an object, own class first.
    std::vector<const TableEntry*> classChain(int objectRef) const;
};

// Tallies of one read, for checking a reader against a reference reader.
struct StreamStatistics {
    int objects = 0;
    int classes = 0;
    int cstrings = 0;
    int shared = 0;
    int objectRefs = 0;
    int classRefs = 0;
    int cstringRefs = 0;
    int maxRef = -1;
};

} // namespace typedstream
