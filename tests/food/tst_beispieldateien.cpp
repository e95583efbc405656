// The real archive samples: each parses to the tallies and trees the reference reader gives, and
// writing a parsed sample back reproduces it byte for byte.
#include "ArchiveReader.h"
#include "ArchiveWriter.h"

#include <QFile>
#include <QTest>

using namespace typedstream;

namespace {

// TAFELRAT_SHARED_DIR must be defined as a string literal, since it is joined to the rest of the
// path at compile time.
QString sample(const QString& name) {
    return QStringLiteral(TAFELRAT_SHARED_DIR "/testdata/typedstream/") + name;
}

// A file that cannot be opened gives an empty array. The reader refuses that with an ArchiveError
// at offset 0, so a missing sample fails its test instead of passing quietly.
QByteArray bytesOf(const QString& name) {
    QFile f(sample(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Two steps through the table: v.ref leads to the object, and its classRef to the class entry that
// has the name. The value must be a reference, not nil.
QString className(const Archive& a, const Value& v) {
    return QString::fromLatin1(a.entry(a.entry(v.ref).classRef).name);
}

// Text of an NSString or NSMutableString object.
QString text(const Archive& a, const Value& v) {
    return QString::fromUtf8(a.entry(v.ref).groups.at(0).values.at(0).bytes);
}

// The object's own class comes first, then its superclasses, for example "NSString v1", "NSObject
// v0".
QStringList chain(const Archive& a, const Value& v) {
    QStringList names;
    for (const TableEntry* c : a.classChain(v.ref))
        names << QStringLiteral("%1 v%2").arg(QString::fromLatin1(c->name)).arg(c->version);
    return names;
}

// The result points into the archive, which must therefore outlive it; a temporary Archive passed
// here would leave it dangling.
const Value& root(const Archive& a) {
    return a.groups.at(0).values.at(0);
}

// The value of a dictionary entry by key.
const Value* lookup(const Archive& a, const Value& dict, const QString& key) {
    // Group 0 holds the count; after it keys sit at odd indexes, each followed by its value. Two
    // entries make groups 0 to 4 with keys at 1 and 3. The test on i + 1 keeps a last key without
    // a value from reading past the end. Keys must be string objects, because text() is applied to
    // each one until a match. Without a match the result is null.
    const auto& g = a.entry(dict.ref).groups;
    for (size_t i = 1; i + 1 < g.size(); i += 2)
        if (text(a, g[i].values.at(0)) == key)
            return &g[i + 1].values.at(0);
    return nullptr;
}

// A compact rendering of a value: strings quoted, numbers as "NSNumber <type> <value>",
// dictionaries as {key → value, …}, other objects as their class and groups.
QString darstellung(const Archive& a, const Value& v) {
    // Kinds that are not references are settled first, because only a Ref leads to a table entry.
    // A kind with no branch of its own, such as Double, comes out as "?".
    if (v.kind == Value::Kind::Nil)
        return QStringLiteral("nil");
    if (v.kind == Value::Kind::Integer || v.kind == Value::Kind::Raw)
        return QString::number(v.integer);
    if (v.kind == Value::Kind::Bytes)
        return QStringLiteral("<%1 bytes>").arg(v.bytes.size());
    if (v.kind != Value::Kind::Ref)
        return QStringLiteral("?");
    const TableEntry& e = a.entry(v.ref);
    const QByteArray cls = a.entry(e.classRef).name;
    if (cls == "NSString" || cls == "NSMutableString")
        return QLatin1Char('"') + text(a, v) + QLatin1Char('"');
    // The first group refers to a table entry whose name is the type code, and the second holds
    // the number: code q with -1 gives "NSNumber q -1".
    if (cls == "NSNumber")
        return QStringLiteral("NSNumber %1 %2")
            .arg(QString::fromLatin1(a.entry(e.groups[0].values[0].ref).name),
                 darstellung(a, e.groups[1].values[0]));
    QStringList teile;
    // Starting at 1 passes over the count. Entries keep the order of the archive, so the expected
    // trees depend on that order too.
    if (cls == "NSDictionary" || cls == "NSMutableDictionary") {
        for (size_t i = 1; i + 1 < e.groups.size(); i += 2)
            teile << darstellung(a, e.groups[i].values[0]) + QStringLiteral(" → ") +
                         darstellung(a, e.groups[i + 1].values[0]);
        return QLatin1Char('{') + teile.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // Each group shows its type string and then its values, so 582 bytes of data with their length
    // become "NSData[i 582; [582c] <582 bytes>]".
    for (const Group& g : e.groups) {
        QStringList werte;
        for (const Value& w : g.values)
            werte << darstellung(a, w);
        teile << QString::fromLatin1(g.types) + QLatin1Char(' ') + werte.join(QStringLiteral(", "));
    }
    return QString::fromLatin1(cls) + QStringLiteral("[") + teile.join(QStringLiteral("; ")) +
           QLatin1Char(']');
}

} // namespace

class Beispieldateien : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each of its rows. README.md stands for the
    // whole sample directory: without it the tests are skipped, while a single missing sample
    // beside it still fails.
    void init() {
        if (!QFile::exists(sample(QStringLiteral("README.md"))))
            QSKIP("sample files not present");
    }

    void tallies_data() {
        QTest::addColumn<QString>("file");
        // In "Blank" the two objects are an attributed string and its text. Their classes are
        // NSAttributedString, NSObject and NSString, and the one class reference is NSString
        // pointing back to NSObject as its superclass.
        QTest::addColumn<QList<int>>("expected"); // groups, objects, classes, C strings, shared,
                                                  // refs obj/class/C string, max ref
        QTest::newRow("ABT") << "imessage-exporter/AttributedBodyTextOnly"
                             << QList<int>{1, 5, 8, 1, 13, 0, 4, 0, 6};
        QTest::newRow("ABT2") << "imessage-exporter/AttributedBodyTextOnly2"
                              << QList<int>{1, 7, 6, 1, 12, 0, 6, 1, 11};
        QTest::newRow("Blank") << "imessage-exporter/Blank"
                               << QList<int>{1, 2, 3, 0, 5, 0, 1, 0, 2};
        QTest::newRow("MultiPart")
            << "imessage-exporter/MultiPart" << QList<int>{1, 20, 8, 1, 13, 6, 19, 5, 15};
        QTest::newRow("URL") << "imessage-exporter/URL"
                             << QList<int>{1, 12, 10, 1, 18, 0, 11, 1, 17};
        QTest::newRow("WeirdText")
            << "imessage-exporter/WeirdText" << QList<int>{1, 5, 8, 1, 13, 0, 4, 0, 6};
        QTest::newRow("clr") << "python-typedstream/Emacs.clr"
                             << QList<int>{754, 1494, 3, 0, 9, 10, 1493, 0, 935};
        QTest::newRow("gcx10.14") << "python-typedstream/Empty2D macOS 10.14.gcx"
                                  << QList<int>{1, 1524, 182, 6, 205, 911, 1691, 54, 1688};
        QTest::newRow("gcx13") << "python-typedstream/Empty2D macOS 13.gcx"
                               << QList<int>{1, 1248, 184, 6, 208, 938, 1415, 53, 1433};
    }
    void tallies() {
        QFETCH(QString, file);
        QFETCH(QList<int>, expected);
        const QByteArray bytes = bytesOf(file);
        StreamStatistics s;
        const Archive a = ArchiveReader::read(bytes, &s);
        // The order must match the columns of the expected lists, since the comparison goes by
        // position alone.
        const QList<int> got{int(a.groups.size()), s.objects,   s.classes,     s.cstrings, s.shared,
                             s.objectRefs,         s.classRefs, s.cstringRefs, s.maxRef};
        QCOMPARE(got, expected);
        // Writing the tree again gives the same bytes.
        QCOMPARE(ArchiveWriter::write(a), bytes);
    }

    void truncatedStringFails() {
        try {
            ArchiveReader::read(bytesOf(QStringLiteral("imessage-exporter/ExtraData")));
            QFAIL("truncated file accepted");
        } catch (const ArchiveError& e) {
            // The offset tells this fault from a file that could not be opened, which would be
            // refused at offset 0.
            QCOMPARE(e.offset(), qint64(0x79));
        }
    }

    void attributedStrings() {
        const Archive blank =
            ArchiveReader::read(bytesOf(QStringLiteral("imessage-exporter/Blank")));
        QCOMPARE(chain(blank, root(blank)), (QStringList{"NSAttributedString v0", "NSObject v0"}));
        const auto& blankGroups = blank.entry(root(blank).ref).groups;
        // An empty text has no runs, so neither a range group nor an attribute dictionary follows
        // the string.
        QCOMPARE(blankGroups.size(), size_t(1));
        QCOMPARE(chain(blank, blankGroups[0].values[0]),
                 (QStringList{"NSString v1", "NSObject v0"}));
        QCOMPARE(text(blank, blankGroups[0].values[0]), QString());

        const Archive a = ArchiveReader::read(
            bytesOf(QStringLiteral("imessage-exporter/AttributedBodyTextOnly2")));
        const auto& g = a.entry(root(a).ref).groups;
        // The groups are the text, one run and the run's attributes. The run is number 1 and
        // covers 6 characters, the length of "Test 3".
        QCOMPARE(g.size(), size_t(3));
        QCOMPARE(text(a, g[0].values[0]), QStringLiteral("Test 3"));
        QCOMPARE(g[1].types, QByteArray("iI"));
        QCOMPARE(g[1].values[0].integer, qint64(1));
        QCOMPARE(g[1].values[1].integer, qint64(6));
        const Value& dict = g[2].values[0];
        QCOMPARE(className(a, dict), QStringLiteral("NSDictionary"));
        const Value* direction =
            lookup(a, dict, QStringLiteral("__kIMBaseWritingDirectionAttributeName"));
        // lookup returns null for an absent key, so the test has to stop here before the pointer
        // is used.
        QVERIFY(direction);
        QCOMPARE(className(a, *direction), QStringLiteral("NSNumber"));
        const auto& number = a.entry(direction->ref).groups;
        QCOMPARE(a.entry(number[0].values[0].ref).name, QByteArray("q"));
        QCOMPARE(number[1].values[0].integer, qint64(-1));

        const Archive weird =
            ArchiveReader::read(bytesOf(QStringLiteral("imessage-exporter/WeirdText")));
        // These letters lie outside the 16-bit range of Unicode, so each takes four bytes in UTF-8
        // and two units in a QString.
        QCOMPARE(text(weird, weird.entry(root(weird).ref).groups[0].values[0]),
                 QStringLiteral("𝖍𝖊𝖑𝖑𝖔 𝖜𝖔𝖗𝖑𝖉"));
    }

    void messageTrees_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("tree");
        // Both templates take the part number as %1. The guid text ends in a comma and a space
        // because it comes before the part entry in the same dictionary.
        const QString part = QStringLiteral("\"__kIMMessagePartAttributeName\" → NSNumber i %1");
        const QString guid = QStringLiteral("\"__kIMFileTransferGUIDAttributeName\" → "
                                            "\"at_%1_F0668F79-20C2-49C9-A87F-1B007ABB0CED\", ");
        QTest::newRow("ABT") << "imessage-exporter/AttributedBodyTextOnly"
                             << "NSMutableAttributedString[@ \"Noter test\"; iI 1, 10; @ {" +
                                    part.arg(0) + "}]";
        // Each iI pair is a run number and a length. The lengths 1, 6, 1, 7, 1 and 6 add up to the
        // 22 characters of the text; run 4 has 7 because "test 2 " ends in a space. Runs 1, 3 and
        // 5 cover the single U+FFFC placeholders and carry a file entry besides the part number.
        QTest::newRow("MultiPart")
            << "imessage-exporter/MultiPart"
            << QStringLiteral(
                   "NSMutableAttributedString[@ \"\uFFFCtest 1\uFFFCtest 2 \uFFFCtest 3\"; ") +
                   "iI 1, 1; @ {" + guid.arg(0) + part.arg(0) + "}; iI 2, 6; @ {" + part.arg(1) +
                   "}; iI 3, 1; @ {" + guid.arg(2) + part.arg(2) + "}; iI 4, 7; @ {" + part.arg(3) +
                   "}; iI 5, 1; @ {" + guid.arg(4) + part.arg(4) + "}; iI 6, 6; @ {" + part.arg(5) +
                   "}]";
        QTest::newRow("URL")
            << "imessage-exporter/URL"
            << "NSMutableAttributedString[@ \"https://github.com/ReagentX/Logria\"; iI 1, 34; @ {"
               "\"__kIMLinkAttributeName\" → NSURL[c 0; @ \"https://github.com/ReagentX/Logria\"], "
               "\"__kIMMessagePartAttributeName\" → NSNumber q 0, "
               "\"__kIMBaseWritingDirectionAttributeName\" → NSNumber q -1, "
               "\"__kIMDataDetectedAttributeName\" → NSData[i 582; [582c] <582 bytes>]}]";
    }
    void messageTrees() {
        QFETCH(QString, file);
        QFETCH(QString, tree);
        const Archive a = ArchiveReader::read(bytesOf(file));
        QCOMPARE(darstellung(a, root(a)), tree);
    }

    void colourList() {
        const Archive a =
            ArchiveReader::read(bytesOf(QStringLiteral("python-typedstream/Emacs.clr")));
        QFile tsv(sample(QStringLiteral("expected/Emacs.clr.tsv")));
        QVERIFY(tsv.open(QIODevice::ReadOnly | QIODevice::Text));
        // The first line holds the column names and is dropped.
        tsv.readLine();
        QCOMPARE(a.groups[0].values[0].integer, qint64(1));
        QCOMPARE(a.groups[1].types, QByteArray("@i"));
        // The second group pairs a nil with the number of colours, so the colours themselves start
        // at group 2. This agrees with the 754 groups in the tallies: 752 + 2.
        QCOMPARE(a.groups[1].values[0].kind, Value::Kind::Nil);
        QCOMPARE(a.groups[1].values[1].integer, qint64(752));
        int rows = 0;
        while (!tsv.atEnd()) {
            // trimmed() takes off the line end, which would otherwise stay in the last cell.
            const QList<QByteArray> cells = tsv.readLine().trimmed().split('\t');
            const int index = cells[0].toInt();
            const Group& g = a.groups.at(size_t(index) + 2);
            QCOMPARE(g.types, QByteArray("@@"));
            QCOMPARE(text(a, g.values[1]), QString::fromUtf8(cells[1]));
            const auto& colour = a.entry(g.values[0].ref).groups;
            QCOMPARE(colour[0].values[0].integer, cells[2].toLongLong());
            QCOMPARE(colour[1].types, QByteArray("ffff"));
            // The table gives the four components as hexadecimal bit patterns, so they are
            // compared exactly and no decimal rounding comes in.
            for (int c = 0; c < 4; ++c)
                QCOMPARE(colour[1].values[size_t(c)].bits, cells[3 + c].toULongLong(nullptr, 16));
            // A number in this cell names the row whose colour is used again. Equal references
            // mean that it is the very same object, not just a colour with equal components.
            if (cells[11] != "-")
                QCOMPARE(g.values[0].ref, a.groups.at(size_t(cells[11].toInt()) + 2).values[0].ref);
            ++rows;
        }
        // Without this count an empty table would pass, because the loop would have checked
        // nothing.
        QCOMPARE(rows, 752);
    }

    void document() {
        const Archive a =
            ArchiveReader::read(bytesOf(QStringLiteral("python-typedstream/Empty2D macOS 13.gcx")));
        const Value& r = root(a);
        QCOMPARE(chain(a, r),
                 (QStringList{"NSMutableDictionary v0", "NSDictionary v0", "NSObject v0"}));
        const auto& g = a.entry(r.ref).groups;
        // The count 11 matches the eleven keys collected below from the odd groups. They are
        // compared in archive order, which is not alphabetical.
        QCOMPARE(g[0].values[0].integer, qint64(11));
        QStringList keys;
        for (size_t i = 1; i < g.size(); i += 2)
            keys << text(a, g[i].values[0]);
        QCOMPARE(keys,
                 (QStringList{"View2DSettings", "DocumentBottomSplitSize", "DocumentRightSplitSize",
                              "Settings", "DocumentLeftSplitSize", "View2DAdjusted",
                              "View3DSettings", "DocumentTopSplitSize", "DocumentWindowSize",
                              "DefinitionTreeOutlineViewState", "DefinitionTree"}));
        const Value* size = lookup(a, r, QStringLiteral("DocumentBottomSplitSize"));
        const auto& sizeGroups = a.entry(size->ref).groups;
        QCOMPARE(sizeGroups[1].types, QByteArray("{CGSize=dd}"));
        // A struct is one value whose fields are in items, so both doubles hang below values[0]
        // and not beside each other in values.
        QCOMPARE(sizeGroups[1].values[0].items[0].asDouble(), 826.0);
        QCOMPARE(sizeGroups[1].values[0].items[1].asDouble(), 615.0);

        const Value* settings = lookup(a, r, QStringLiteral("Settings"));
        const Value* epsilon = lookup(a, *settings, QStringLiteral("DefaultDerivativeEpsilon"));
        // This is the bit pattern of 0.01 as a double, compared exactly.
        QCOMPARE(a.entry(epsilon->ref).groups[1].values[0].bits, quint64(0x3F847AE147AE147Bull));
        QCOMPARE(text(a, *lookup(a, *settings, QStringLiteral("NSDecimalSeparator"))),
                 QStringLiteral(","));

        // The transform is itself an archive inside NSMutableData.
        const Value* view3d = lookup(a, r, QStringLiteral("View3DSettings"));
        const Value* panTilt =
            lookup(a, *view3d, QStringLiteral("CPPanTiltView3DRotationController"));
        const Value* transform = lookup(a, *panTilt, QStringLiteral("Transform"));
        const auto& data = a.entry(transform->ref).groups;
        QCOMPARE(data[0].values[0].integer, qint64(99));
        // The second group holds the 99 bytes announced by the first, and they form a complete
        // archive with a header of its own. Its references count from its own table, so they must
        // be looked up in inner and not in a.
        const Archive inner = ArchiveReader::read(data[1].values[0].bytes);
        QCOMPARE(chain(inner, root(inner)), (QStringList{"CP3DAffineTransform v0", "NSObject v0"}));
        const auto& floats = inner.entry(root(inner).ref).groups;
        QCOMPARE(floats.size(), size_t(12));
        // The pattern lies three steps from -0.5, whose bits are 0xBF000000. A tolerant float
        // comparison would take the two as equal.
        QCOMPARE(floats[1].values[0].bits, quint64(0xBEFFFFFD));
        QCOMPARE(floats[11].values[0].asFloat(), 1.0f);
    }
};

QTEST_GUILESS_MAIN(Beispieldateien)
#include "tst_beispieldateien.moc"
