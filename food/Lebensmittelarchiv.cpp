/*
 * Turns food files into dictionaries or flat tables, and dictionaries into the generic archive
 * tree. Reading tries the direct reader first; where it returns none, ArchiveReader builds the
 * tree and auslesen checks it piece by piece. A mismatch found by these checks ends in fail, which
 * throws with a file offset, so no partly filled dictionary is returned. einpacken goes the other
 * way: it adds strings and records to the archive's table and links them by their index.
 */
#include "Lebensmittelarchiv.h"

#include "ArchiveReader.h"
#include "Naehrwerttafel.h"

#include <QHash>
#include <QStringDecoder>

using namespace typedstream;

namespace Lebensmittelarchiv {
namespace {

// Must stay above recordChains, which copies it while the globals of this file are initialised in
// order.
const QByteArray recordClass = "Datenmodul";

using Klassenkette = std::vector<QByteArray>;
const std::vector<Klassenkette> stringChains = {{"NSString", "NSObject"},
                                                {"NSMutableString", "NSString", "NSObject"}};
const std::vector<Klassenkette> recordChains = {{recordClass, "NSObject"}};
const std::vector<Klassenkette> dictionaryChains = {
    {"NSMutableDictionary", "NSDictionary", "NSObject"}, {"NSDictionary", "NSObject"}};
const QByteArray floatsOneGroup(Datenmodul::AnzahlFelder, 'f');
// The 17 is spelled out and has to follow Datenmodul::AnzahlFelder, unlike the text above, which
// grows with it.
const QByteArray floatsArray = "[17f]";

[[noreturn]] void fail(qint64 at, const QString& why) {
    throw ArchiveError(at, why);
}

QString chainText(const std::vector<const TableEntry*>& chain) {
    QStringList names;
    for (const TableEntry* c : chain)
        names << QStringLiteral("%1 v%2").arg(QString::fromLatin1(c->name)).arg(c->version);
    return names.join(QStringLiteral(" → "));
}

// Checks the class chain of an object against the accepted spellings.
void expectChain(const Archive& a, int ref, const std::vector<Klassenkette>& accepted,
                 qint64 versionOfFirst, const QString& what) {
    const auto chain = a.classChain(ref);
    for (const auto& names : accepted) {
        if (names.size() != chain.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < names.size() && same; ++i) {
            // The caller's version applies to the first class and 0 to the parents, but the two
            // string classes must have version 1 wherever they stand in the chain.
            const qint64 version = (i == 0 ? versionOfFirst : 0);
            const bool isString = names[i] == "NSString" || names[i] == "NSMutableString";
            same = chain[i]->name == names[i] && chain[i]->version == (isString ? 1 : version);
        }
        if (same)
            return;
    }
    fail(a.entry(ref).offset,
         QStringLiteral("%1 erwartet, gefunden: %2").arg(what, chainText(chain)));
}

// Returns a reference into the archive, so it is valid only as long as the tree is. The type text
// must match exactly: a group "ff" is refused where "f" is expected.
const Value& single(const Archive& a, int ref, const Group& g, const char* types) {
    if (g.types != types)
        fail(a.entry(ref).offset, QStringLiteral("Gruppe \"%1\" erwartet, gefunden \"%2\"")
                                      .arg(QLatin1String(types), QString::fromLatin1(g.types)));
    return g.values.front();
}

// Tells two kinds of nothing apart: a nil reference gives no string, while a string object whose
// bytes are nil gives an empty one.
std::optional<QString> string(const Archive& a, const Value& v, qint64 at) {
    if (v.kind == Value::Kind::Nil)
        return std::nullopt;
    if (v.kind != Value::Kind::Ref || a.entry(v.ref).kind != TableEntry::Kind::Object)
        fail(at, QStringLiteral("Zeichenkette erwartet"));
    expectChain(a, v.ref, stringChains, 1, QStringLiteral("NSString"));
    const TableEntry& e = a.entry(v.ref);
    if (e.groups.size() != 1)
        fail(e.offset, QStringLiteral("Zeichenkette mit %1 Gruppen").arg(e.groups.size()));
    const Value& text = single(a, v.ref, e.groups.front(), "+");
    if (text.kind == Value::Kind::Nil)
        return QString();
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a further
    // call. The conversion to QString runs the decoder, so hasError has to be asked after it.
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = decode(text.bytes);
    if (decode.hasError())
        fail(e.offset, QStringLiteral("Zeichenkette ist kein gültiges UTF-8"));
    return s;
}

Datenmodul record(const Archive& a, const Value& v, qint64 at) {
    if (v.kind != Value::Kind::Ref || a.entry(v.ref).kind != TableEntry::Kind::Object)
        fail(at, QStringLiteral("Lebensmittel erwartet"));
    expectChain(a, v.ref, recordChains, 0, QStringLiteral("Datenmodul v0"));
    const TableEntry& e = a.entry(v.ref);
    const std::vector<Group>& g = e.groups;
    Datenmodul d;
    // Name, then the 17 floats (separately, as one group, or as one array), then four marks.
    size_t next = 0;
    // Hands out the groups in file order and moves on, so the order of the calls below is the
    // file's layout. Running out of groups throws instead of reading past the end.
    auto take = [&]() -> const Group& {
        if (next >= g.size())
            fail(e.offset, QStringLiteral("Lebensmittel mit zu wenigen Einträgen"));
        return g[next++];
    };
    d.setName(string(a, single(a, v.ref, take(), "@"), e.offset));
    const Group& first = take();
    // Pointers to the values inside the tree, whichever of the three spellings holds them, so that
    // one loop can copy them.
    std::vector<const Value*> floats;
    if (first.types == floatsOneGroup) {
        for (const Value& f : first.values)
            floats.push_back(&f);
    } else if (first.types == floatsArray) {
        // An array is a single value of the group, with the floats as its items.
        for (const Value& f : first.values.front().items)
            floats.push_back(&f);
    } else {
        // The first float's group is already taken, so the loop starts at 1.
        floats.push_back(&single(a, v.ref, first, "f"));
        for (int i = 1; i < Datenmodul::AnzahlFelder; ++i)
            floats.push_back(&single(a, v.ref, take(), "f"));
    }
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
        d.setWert(Datenmodul::Feld(i), floats[size_t(i)]->asFloat());
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        d.setKennzeichen(Datenmodul::Kennzeichen(k),
                         string(a, single(a, v.ref, take(), "@"), e.offset));
    // With separate floats a record has 1 + 17 + 4 = 22 groups, with one float group or array 6;
    // anything left over is refused.
    if (next != g.size())
        fail(e.offset, QStringLiteral("Lebensmittel mit überzähligen Einträgen"));
    return d;
}

} // namespace

Lebensmittelverzeichnis auslesen(const Archive& a) {
    if (a.groups.size() != 1 || a.groups.front().types != "@")
        fail(16, QStringLiteral("Archiv enthält nicht genau ein Wurzelobjekt"));
    const Value& root = a.groups.front().values.front();
    if (root.kind != Value::Kind::Ref)
        fail(16, QStringLiteral("Wurzelobjekt fehlt"));
    expectChain(a, root.ref, dictionaryChains, 0, QStringLiteral("NSDictionary"));
    const TableEntry& dict = a.entry(root.ref);
    const std::vector<Group>& g = dict.groups;
    if (g.empty())
        fail(dict.offset, QStringLiteral("Verzeichnis ohne Anzahl"));
    const Value& count = single(a, root.ref, g.front(), "i");
    // The count is followed by two groups per food, key and record: 2 foods need 5 groups. This
    // also makes the access to g[i + 1] below stay in range.
    if (count.integer < 0 || qint64(g.size()) != 1 + 2 * count.integer)
        fail(dict.offset, QStringLiteral("Verzeichnis mit %1 Einträgen angekündigt, %2 Gruppen "
                                         "gefunden")
                              .arg(count.integer)
                              .arg(g.size() - 1));
    Lebensmittelverzeichnis result;
    for (size_t i = 1; i < g.size(); i += 2) {
        const Value& keyValue = single(a, root.ref, g[i], "@");
        const auto key = string(a, keyValue, dict.offset);
        if (!key)
            fail(dict.offset, QStringLiteral("Eintrag ohne Schlüssel"));
        // The key's offset, used as the place of the fault for a doubled key and for a record that
        // is no object.
        const qint64 at = keyValue.kind == Value::Kind::Ref ? a.entry(keyValue.ref).offset : 0;
        // Checked before inserting, since insert would silently replace the earlier food.
        if (result.contains(*key))
            fail(at, QStringLiteral("Schlüssel \"%1\" kommt doppelt vor").arg(*key));
        result.insert(*key, record(a, single(a, root.ref, g[i + 1], "@"), at));
    }
    return result;
}

Lebensmittelverzeichnis lesen(const QByteArray& data) {
    if (auto v = direktLesen(data))
        return std::move(*v);
    return auslesen(ArchiveReader::read(data));
}

Naehrwerttafel tafelLesen(QByteArrayView data) {
    // The bytes are copied into a QByteArray only if the direct reader gives up.
    if (auto t = direktTafelLesen(data))
        return std::move(*t);
    return Naehrwerttafel(auslesen(ArchiveReader::read(data.toByteArray())));
}

Lebensmittelverzeichnis lesen(QIODevice& device) {
    return lesen(ArchiveReader::readAll(device));
}

Archive einpacken(const Lebensmittelverzeichnis& verzeichnis) {
    Archive a;
    // The root enters the table before its classes, so it starts without a class (-1) and gets it
    // below.
    const int root = a.addObject(-1);
    const int nsObject = a.addClass("NSObject", 0, -1);
    const int nsDictionary = a.addClass("NSDictionary", 0, nsObject);
    // The right side of an assignment is evaluated first, so entry(root) is looked up after
    // addClass has extended the table.
    a.entry(root).classRef = a.addClass("NSMutableDictionary", 0, nsDictionary);
    const int nsString = a.addClass("NSString", 1, nsObject);
    const int datenmodul = a.addClass(recordClass, 0, nsObject);

    auto addString = [&](const QString& s) {
        const int ref = a.addObject(nsString);
        a.entry(ref).groups.push_back({"+", {Value::byteString(s.toUtf8())}});
        return Value::object(ref);
    };
    auto optionalString = [&](const std::optional<QString>& s) {
        // None becomes nil and an empty text becomes a string object without bytes; string() reads
        // the two back as different.
        return s ? addString(*s) : Value::nil();
    };

    // Collected outside the table, because each food adds further entries to it, and moved into
    // the root at the end.
    std::vector<Group> rootGroups;
    rootGroups.push_back({"i", {Value::integerValue(verzeichnis.size())}});
    for (auto it = verzeichnis.cbegin(); it != verzeichnis.cend(); ++it) {
        const Value key = addString(it.key());
        const Datenmodul& d = it.value();
        const int rec = a.addObject(datenmodul);
        std::vector<Group> groups;
        // A record whose name is its key shares the key's string, as the dictionary does.
        groups.push_back({"@", {d.name() == it.key() ? key : optionalString(d.name())}});
        // Written as one group per float, the spelling that record() handles last.
        for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
            groups.push_back({"f", {Value::floatValue(d.wert(Datenmodul::Feld(i)))}});
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            groups.push_back({"@", {optionalString(d.kennzeichen(Datenmodul::Kennzeichen(k)))}});
        a.entry(rec).groups = std::move(groups);
        rootGroups.push_back({"@", {key}});
        rootGroups.push_back({"@", {Value::object(rec)}});
    }
    a.entry(root).groups = std::move(rootGroups);
    a.groups.push_back({"@", {Value::object(root)}});
    return a;
}

} // namespace Lebensmittelarchiv
