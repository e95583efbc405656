// Number encodings of the archive format, in both directions.
#include "ArchiveReader.h"
#include "ArchiveWriter.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

using namespace typedstream;

namespace {

// The sixteen bytes have a fixed layout that the malformed rows rely on: version at offset 0,
// signature length at 1, signature at 2 to 12, system version at 13 to 15. The first type string
// therefore starts at offset 16.
const QByteArray header = QByteArray::fromHex("040b73747265616d747970656481e803");

// An archive of one top-level group with one value of the given type code.
QByteArray oneValue(const char* type, const QByteArray& valueBytes) {
    // 0x84 announces a new string and a single byte gives its length, so the type must stay within
    // 127 characters. With a one-letter type the value starts at 16 + 1 + 1 + 1 = 19, the offset
    // many malformed rows expect.
    return header + "\x84" + char(qstrlen(type)) + type + valueBytes;
}

// n objects, each but the last holding the next in its one group: nesting depth n.
QByteArray nestedObjects(int n) {
    // The first object brings its class A along so that the later ones can refer back to it. Each
    // repeated part is 0x92, a reference to the type string "@", then 0x84 for a new object and
    // 0x93 for class A, the second table entry after the first object. The n closing 0x86 bytes
    // end the objects from the innermost outwards.
    QByteArray body =
        header + QByteArray::fromHex("840140") + QByteArray::fromHex("84848401410085");
    for (int i = 1; i < n; ++i)
        body += QByteArray::fromHex("928493");
    return body + QByteArray(n, char(0x86));
}

// One float in an array of one in an array of one …, n arrays deep.
QByteArray nestedArrayType(int n) {
    // For n = 2 the type is "[1[1f]]". Its length is 3n + 1, which is 100 for the deepest call
    // here, n = 33, and so still fits the one length byte.
    const QByteArray type = QByteArray("[1").repeated(n) + "f" + QByteArray("]").repeated(n);
    return header + "\x84" + char(type.size()) + type + "\x01";
}

Archive archiveOf(const char* type, Value v) {
    Archive a;
    a.groups.push_back({type, {std::move(v)}});
    return a;
}

Value doubleValue(double d) {
    Value v;
    v.kind = Value::Kind::Double;
    v.bits = std::bit_cast<quint64>(d);
    return v;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row and fetches the columns by the same name and type.
class ArchivFormat : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each change of width. A lone byte holds -110 to 127, because
    // 0x80 to 0x91 are kept for tags: -111 would be 0x91 and so goes out as 0x81 and two bytes,
    // low byte first. From 32768 on, 0x82 and four bytes are needed.
    void integers_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0") << qint64(0) << QByteArray::fromHex("00");
        QTest::newRow("127") << qint64(127) << QByteArray::fromHex("7f");
        QTest::newRow("-1") << qint64(-1) << QByteArray::fromHex("ff");
        QTest::newRow("-110") << qint64(-110) << QByteArray::fromHex("92");
        QTest::newRow("128") << qint64(128) << QByteArray::fromHex("818000");
        QTest::newRow("-111 collides with tags") << qint64(-111) << QByteArray::fromHex("8191ff");
        QTest::newRow("-128") << qint64(-128) << QByteArray::fromHex("8180ff");
        QTest::newRow("32767") << qint64(32767) << QByteArray::fromHex("81ff7f");
        QTest::newRow("-32768") << qint64(-32768) << QByteArray::fromHex("810080");
        QTest::newRow("32768") << qint64(32768) << QByteArray::fromHex("8200800000");
        QTest::newRow("100000") << qint64(100000) << QByteArray::fromHex("82a0860100");
        QTest::newRow("-100000") << qint64(-100000) << QByteArray::fromHex("826079feff");
    }
    void integers() {
        QFETCH(qint64, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ArchiveWriter::write(archiveOf("i", Value::integerValue(value))),
                 oneValue("i", bytes));
        const Archive read = ArchiveReader::read(oneValue("i", bytes));
        QCOMPARE(read.groups.at(0).values.at(0).integer, value);
    }

    void unsignedOneByteLengths() {
        // A writer picks the signed form, a reader takes a lone byte as 0..255 where unsigned.
        const Archive a = ArchiveReader::read(oneValue("I", QByteArray::fromHex("9d")));
        QCOMPARE(a.groups.at(0).values.at(0).integer, qint64(157));
        const Archive b = ArchiveReader::read(oneValue("I", QByteArray::fromHex("819d00")));
        QCOMPARE(b.groups.at(0).values.at(0).integer, qint64(157));
    }

    // Whole numbers take the integer forms, 826 being 0x033a after 0x81. Other values follow 0x83
    // as their four raw bytes, low byte first. Negative zero needs the raw form because the
    // integer 0 has no sign, and 2^31 is one more than a signed 32-bit integer holds.
    void floats_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0") << 0.0f << QByteArray::fromHex("00");
        QTest::newRow("1") << 1.0f << QByteArray::fromHex("01");
        QTest::newRow("-1") << -1.0f << QByteArray::fromHex("ff");
        QTest::newRow("100") << 100.0f << QByteArray::fromHex("64");
        QTest::newRow("250") << 250.0f << QByteArray::fromHex("81fa00");
        QTest::newRow("826") << 826.0f << QByteArray::fromHex("813a03");
        QTest::newRow("0.5") << 0.5f << QByteArray::fromHex("830000003f");
        QTest::newRow("2.5") << 2.5f << QByteArray::fromHex("8300002040");
        QTest::newRow("0.1") << 0.1f << QByteArray::fromHex("83cdcccc3d");
        QTest::newRow("-0 keeps its sign") << -0.0f << QByteArray::fromHex("8300000080");
        QTest::newRow("2^31 is beyond the integer forms")
            << 2147483648.0f << QByteArray::fromHex("830000004f");
        QTest::newRow("+inf") << std::numeric_limits<float>::infinity()
                              << QByteArray::fromHex("830000807f");
        QTest::newRow("NaN") << std::bit_cast<float>(0x7fc00001u)
                             << QByteArray::fromHex("830100c07f");
        QTest::newRow("subnormal")
            << std::bit_cast<float>(0x00000001u) << QByteArray::fromHex("8301000000");
    }
    void floats() {
        QFETCH(float, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ArchiveWriter::write(archiveOf("f", Value::floatValue(value))),
                 oneValue("f", bytes));
        const Archive read = ArchiveReader::read(oneValue("f", bytes));
        // Bits are compared because -0 equals 0 as a float, so a lost sign, or a changed NaN
        // payload, would not show in a comparison of values.
        QCOMPARE(read.groups.at(0).values.at(0).bits, quint64(std::bit_cast<quint32>(value)));
    }

    void doubles() {
        // Doubles share the integer forms and the tag 0x83 with floats; only the type code d tells
        // that eight raw bytes follow instead of four.
        QCOMPARE(ArchiveWriter::write(archiveOf("d", doubleValue(826.0))),
                 oneValue("d", QByteArray::fromHex("813a03")));
        QCOMPARE(ArchiveWriter::write(archiveOf("d", doubleValue(0.01))),
                 oneValue("d", QByteArray::fromHex("837b14ae47e17a843f")));
        const Archive a =
            ArchiveReader::read(oneValue("d", QByteArray::fromHex("837b14ae47e17a843f")));
        QCOMPARE(a.groups.at(0).values.at(0).asDouble(), 0.01);
    }

    void malformed_data() {
        // The offset is the start of the item that cannot be read, or the place where the bytes
        // run out. In "cut 2-byte integer" the tag at 19 is valid and the fault lies at 20. A bad
        // type string is reported at its own start, 16, and "huge array" at its value, 16 + 2 + 9
        // = 27.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("short header") << header.left(15) << qint64(0);
        QTest::newRow("version 3") << QByteArray("\x03") + header.mid(1) << qint64(0);
        QTest::newRow("signature length") << header.left(1) + "\x0c" + header.mid(2) << qint64(1);
        QTest::newRow("big endian") << header.left(2) + "typedstream" + header.mid(13) << qint64(2);
        QTest::newRow("system version")
            << header.left(13) + QByteArray::fromHex("81e903") << qint64(13);
        QTest::newRow("header only") << header << qint64(16);
        QTest::newRow("reserved head") << oneValue("i", QByteArray::fromHex("80")) << qint64(19);
        QTest::newRow("reserved head 0x91")
            << oneValue("i", QByteArray::fromHex("91")) << qint64(19);
        QTest::newRow("float tag for integer")
            << oneValue("i", QByteArray::fromHex("8300000000")) << qint64(19);
        QTest::newRow("cut 2-byte integer")
            << oneValue("i", QByteArray::fromHex("81ff")) << qint64(20);
        QTest::newRow("cut float") << oneValue("f", QByteArray::fromHex("830000")) << qint64(20);
        QTest::newRow("string longer than file")
            << oneValue("+", QByteArray::fromHex("7f41")) << qint64(19);
        QTest::newRow("unknown type code")
            << oneValue("x", QByteArray::fromHex("00")) << qint64(16);
        QTest::newRow("unbalanced array type") << oneValue("[3c", "abc") << qint64(16);
        QTest::newRow("huge array") << oneValue("[999999c]", "abc") << qint64(27);
        QTest::newRow("bool other than 0/1")
            << oneValue("B", QByteArray::fromHex("02")) << qint64(19);
        QTest::newRow("C string with NUL")
            << oneValue("*", QByteArray::fromHex("8484026100")) << qint64(19);
        QTest::newRow("forward reference")
            << oneValue("@", QByteArray::fromHex("92")) << qint64(19);
        QTest::newRow("type string reference beyond table")
            << header + QByteArray::fromHex("ff00") << qint64(16);
        QTest::newRow("nil type string") << header + QByteArray::fromHex("85") << qint64(16);
        QTest::newRow("object without class")
            << oneValue("@", QByteArray::fromHex("8485")) << qint64(20);
        QTest::newRow("object without end")
            << oneValue("@", QByteArray::fromHex("84848401410085")) << qint64(26);
    }
    void malformed() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, offset);
        // QFAIL returns from the slot, so accepting the bytes ends the test there. Only an
        // ArchiveError counts as a proper refusal.
        try {
            ArchiveReader::read(bytes);
            QFAIL("accepted");
        } catch (const ArchiveError& e) {
            QCOMPARE(e.offset(), offset);
            QVERIFY(!e.text().isEmpty());
        }
    }

    // Each structural limit, at the limit and one past it.
    void limits_data() {
        // Sizes are judged by the bytes left. An integer takes at least one byte, so "abc" can
        // fill [3i] but not [4i]. The length byte and the text are separate literals because in
        // "\x03abc" the letters would be read as part of the hex escape.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("length up to the end") << oneValue("+", "\x03"
                                                               "abc")
                                              << true;
        QTest::newRow("length one byte past the end") << oneValue("+", "\x04"
                                                                       "abc")
                                                      << false;
        QTest::newRow("byte array up to the end") << oneValue("[3c]", "abc") << true;
        QTest::newRow("byte array one past the end") << oneValue("[4c]", "abc") << false;
        QTest::newRow("integer array up to the end") << oneValue("[3i]", "abc") << true;
        QTest::newRow("integer array one past the end") << oneValue("[4i]", "abc") << false;
        QTest::newRow("array with a count") << oneValue("[1f]", "\x01") << true;
        QTest::newRow("array without a count") << oneValue("[f]", "") << false;
        QTest::newRow("objects nested to the limit") << nestedObjects(400) << true;
        QTest::newRow("objects nested one deeper") << nestedObjects(401) << false;
        QTest::newRow("types nested to the limit") << nestedArrayType(32) << true;
        QTest::newRow("types nested one deeper") << nestedArrayType(33) << false;
    }
    void limits() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        try {
            ArchiveReader::read(bytes);
            QVERIFY2(accepted, "accepted");
        } catch (const ArchiveError& e) {
            QVERIFY2(!accepted, qPrintable(e.text()));
        }
    }

    void emptyValuesCannotAmplifyMemory() {
        // A type string of 200 ignored values, then 50,000 one-byte groups referring to it.
        QByteArray body = header + QByteArray::fromHex("8481c800") + QByteArray(200, '!');
        // The length 200 is above 127 and so needs the two-byte form 81 c8 00. In all, 50,220
        // bytes ask for 200 × 50,000 = 10,000,000 values that take no input of their own.
        body += QByteArray(50000, char(0x92));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ArchiveReader::read(body));
    }

    void deepNestingIsRefusedNotOverflowed() {
        // Ten thousand objects each holding the next: must end in an error, not a crash.
        QByteArray body =
            header + QByteArray::fromHex("840140") + QByteArray::fromHex("84848401410085");
        // None of these objects is closed, so an error is due whatever the depth limit; what
        // counts is that it arrives as an ArchiveError.
        for (int i = 0; i < 10000; ++i)
            body += QByteArray::fromHex("928493");
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ArchiveReader::read(body));
    }
};

// The generated main starts no GUI, so the test needs no display. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(ArchivFormat)
#include "tst_archivformat.moc"
