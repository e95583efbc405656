// Food files: records survive writing and reading unchanged, the reference vector is reproduced
// byte for byte, and damaged or foreign files are refused with a clear error.
#include "ArchiveReader.h"
#include "Lebensmittelarchiv.h"
#include "food/Referenzvektor.h"

#include <QBuffer>
#include <QTest>

#include <bit>
#include <cstring>

using namespace typedstream;

namespace {

// Builds food dictionaries in memory and compares them with what the archive code reads and
// writes, using vector13 as the fixed point. vectorContents() describes that vector as objects, so
// one test decodes the bytes and another encodes the objects, each against the same pair. Further
// tests round-trip edge values, or damage copies of the vector and expect ArchiveError, mostly
// through throwsArchiveError(). A change to muster() or vectorContents() breaks both vector tests
// unless the bytes change with it.
Datenmodul muster() {
    Datenmodul d;
    d.setName(QStringLiteral("Muster"));
    // One value for each of the 17 fields, indexed by field number. The last is 12.75, so a reader
    // that loses or shifts a field shows up at the end of the record.
    const float werte[] = {0, 1, 2.5f, 100, 250, -1, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12.75f};
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
        d.setWert(Datenmodul::Feld(i), werte[i]);
    d.setuebergewicht(QStringLiteral("x"));
    return d;
}

// k2 sets just its name and one field, so the other fields and all marks must come back at their
// defaults.
Lebensmittelverzeichnis vectorContents() {
    Datenmodul k2;
    k2.setName(QStringLiteral("k2"));
    k2.setvitc(0.5f);
    return {{QStringLiteral("k1"), muster()}, {QStringLiteral("k2"), k2}};
}

// Bits are compared because float comparison hides differences: 0x00000000 and 0x80000000 are
// equal as floats, and a NaN is unequal even to itself.
quint32 bits(float f) {
    return std::bit_cast<quint32>(f);
}

// A failing QCOMPARE returns from this helper only. The calling test is recorded as failed but
// carries on with its next line.
void compareRecords(const Datenmodul& a, const Datenmodul& b) {
    QCOMPARE(a.name(), b.name());
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
        QCOMPARE(bits(a.wert(Datenmodul::Feld(i))), bits(b.wert(Datenmodul::Feld(i))));
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        QCOMPARE(a.kennzeichen(Datenmodul::Kennzeichen(k)),
                 b.kennzeichen(Datenmodul::Kennzeichen(k)));
}

// A device that accepts the first n bytes it is asked to read, then fails.
class FailingDevice : public QIODevice {
public:
    // Opens itself, so a test can hand it straight to the reader.
    FailingDevice(QByteArray data, qint64 n) : m_data(std::move(data)), m_left(n) {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* out, qint64 max) override {
        if (m_left <= 0) {
            setErrorString(QStringLiteral("device gave up"));
            return -1;
        }
        // The smallest of the request, the allowance and the data left. With an allowance of 100,
        // a request for 4096 bytes gets 100, and the next call returns -1.
        const qint64 n = std::min({max, m_left, qint64(m_data.size()) - m_pos});
        std::memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        m_left -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // A sequential QIODevice keeps no position of its own, hence m_pos.
    bool isSequential() const override { return true; }

private:
    QByteArray m_data;
    qint64 m_left;
    qint64 m_pos = 0;
};

} // namespace

class Lebensmittelarchivtest : public QObject {
    Q_OBJECT
private slots:
    void referenceVectorDecodes() {
        const Lebensmittelverzeichnis v = Lebensmittelarchiv::lesen(vector13);
        QCOMPARE(v.keys(), (QStringList{"k1", "k2"}));
        compareRecords(v["k1"], muster());
        compareRecords(v["k2"], vectorContents()["k2"]);
        // Absent is not the same as empty: a mark that was never set must read back without a
        // value.
        QVERIFY(!v["k2"].uebergewicht().has_value());
    }

    void writerReproducesReferenceVector() {
        QCOMPARE(Lebensmittelarchiv::schreiben(vectorContents()), vector13);
    }

    void everyFloatSurvivesBitForBit() {
        const quint32 patterns[] = {0x00000000, 0x80000000, 0x00000001, 0x807fffff, 0x7f800000,
                                    0xff800000, 0x7fc00000, 0x7fa00001, 0xffc12345, 0x3dcccccd,
                                    0xc2c80000, 0x4f000000, 0xcf000000, 0x4effffff, 0x7f7fffff,
                                    0x46fffe00, 0x47000000};
        // The loop below uses the field number as index into the patterns, so a new field must
        // bring a new pattern or the build stops.
        static_assert(std::size(patterns) == Datenmodul::AnzahlFelder);
        Datenmodul d;
        d.setName(QStringLiteral("Grenzwerte"));
        for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
            d.setWert(Datenmodul::Feld(i), std::bit_cast<float>(patterns[i]));
        d.setdiabetes(QStringLiteral("kein Zeichen"));
        d.setgicht(QString());
        const Lebensmittelverzeichnis in{{QStringLiteral("Grenzwerte"), d}};
        const Lebensmittelverzeichnis out =
            Lebensmittelarchiv::lesen(Lebensmittelarchiv::schreiben(in));
        compareRecords(out["Grenzwerte"], d);
        // The expected optional holds an empty string, so a mark that came back absent would fail
        // here.
        QCOMPARE(out["Grenzwerte"].gicht(), std::optional<QString>(QString()));
    }

    void absentNameAndMarksStayAbsent() {
        Datenmodul leer;
        leer.joule = 42;
        const Lebensmittelverzeichnis out = Lebensmittelarchiv::lesen(
            Lebensmittelarchiv::schreiben({{QStringLiteral("ohne"), leer}}));
        const Datenmodul& d = out["ohne"];
        QVERIFY(!d.name().has_value());
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            QVERIFY(!d.kennzeichen(Datenmodul::Kennzeichen(k)).has_value());
        // joule does not travel in the archive: the 42 set above is gone and the record read back
        // has 0.
        QCOMPARE(d.joule, 0.0f);
    }

    void otherFloatGroupingsAreRead_data() {
        QTest::addColumn<QByteArray>("floatGroups");
        QByteArray separate;
        for (int i = 0; i < 16; ++i)
            separate += "9a00";
        QTest::newRow("one group of 17")
            << QByteArray::fromHex("84116666666666666666666666666666666666"
                                   "0000000000000000000000000000000001");
        QTest::newRow("one array") << QByteArray::fromHex("84055b3137665d"
                                                          "0000000000000000000000000000000001");
    }
    // Only the last of the 17 floats is 1, so vitc being 1 and kal being 0 shows that both layouts
    // fill the fields in the same order.
    void otherFloatGroupingsAreRead() {
        QFETCH(QByteArray, floatGroups);
        // One record with key "a", name nil, floats 0 ×16 and 1, marks nil.
        const QByteArray file =
            QByteArray::fromHex("040b73747265616d747970656481e803840140848484134e534d757461626c65"
                                "44696374696f6e6172790084840c4e5344696374696f6e617279008484084e53"
                                "4f626a65637400858401690192848484084e53537472696e67019584012b0161"
                                "86928484840a446174656e6d6f64756c00959285") +
            floatGroups +
            QByteArray::fromHex("928592859285928586"
                                "86");
        const Lebensmittelverzeichnis v = Lebensmittelarchiv::lesen(file);
        QCOMPARE(v["a"].vitc(), 1.0f);
        QCOMPARE(v["a"].kal(), 0.0f);
    }

    // Starts with the empty file and stops one byte short of the full vector, which is valid. The
    // message gives the length that was wrongly accepted.
    void everyShorterFileFails() {
        for (qsizetype n = 0; n < vector13.size(); ++n)
            QVERIFY2(throwsArchiveError(vector13.left(n)), qPrintable(QString::number(n)));
    }

    void damagedVectorFails_data() {
        QTest::addColumn<QByteArray>("bytes");
        for (int offset = 0x10; offset < vector13.size(); ++offset) {
            // Where char is signed, a byte such as 0x92 would be negative and match none of the
            // constants below, hence the cast.
            const quint8 b = quint8(vector13[offset]);
            const bool isReference = b == 0x92 || b == 0x95 || b == 0x97 || b == 0x98 ||
                                     b == 0x99 || b == 0x9a || b == 0x9c;
            if (isReference) {
                QByteArray damaged = vector13;
                damaged[offset] = char(0xff);
                QTest::addRow("reference at %x", offset) << damaged;
            }
        }
        // Works on a copy, so each row differs from the vector in a single byte.
        auto patched = [](int offset, char value) {
            QByteArray d = vector13;
            d[offset] = value;
            return d;
        };
        QTest::newRow("count 127") << patched(0x4b, 0x7f);
        // The vector holds two entries, so 3 promises one too many and the 1 below leaves one
        // over.
        QTest::newRow("count one more than entries") << patched(0x4b, 0x03);
        QTest::newRow("count one fewer than entries") << patched(0x4b, 0x01);
        // The last record's last group is its fourth mark: one group more, one group fewer.
        QTest::newRow("record with an extra group")
            << vector13.left(vector13.size() - 2) + QByteArray::fromHex("92858686");
        QTest::newRow("record one group short")
            << vector13.left(vector13.size() - 4) + QByteArray::fromHex("8686");
        QTest::newRow("record class version 1") << patched(0x71, 0x01);
        QTest::newRow("key length 127") << patched(0x5e, 0x7f);
        QTest::newRow("bytes after the root") << vector13 + QByteArray::fromHex("9285");
        QTest::newRow("double where a float belongs") << QByteArray(vector13).replace(
            QByteArray::fromHex("840166"), QByteArray::fromHex("840164"));
        // Both names have ten letters, so the stored length still fits and just the class is
        // wrong.
        QTest::newRow("unknown record class")
            << QByteArray(vector13).replace("Datenmodul", "Datenmodel");
        // Turns the key k2 into a second k1, which must be refused rather than replace the first
        // record.
        QTest::newRow("duplicate key") << QByteArray(vector13).replace(
            QByteArray::fromHex("026b32"), QByteArray::fromHex("026b31"));
        // 0xc3 opens a two-byte sequence that 0x28 cannot continue. The length stays 2, so only
        // the text is invalid.
        QTest::newRow("key not UTF-8") << QByteArray(vector13).replace(
            QByteArray::fromHex("026b32"), QByteArray::fromHex("02c328"));
    }
    void damagedVectorFails() {
        QFETCH(QByteArray, bytes);
        QVERIFY(throwsArchiveError(bytes));
    }

    void rootOfAnotherKindFails() {
        // A file of another program: a valid archive whose root is not a food dictionary.
        const QByteArray blank =
            QByteArray::fromHex("040b73747265616d747970656481e803840140848484124e5341747472696275"
                                "746564537472696e67008484084e534f626a656374008592848484084e535374"
                                "72696e67019484012b008686");
        // The general reader accepts these bytes, so the refusal below comes from the food layer
        // and not from a broken container.
        QVERIFY(ArchiveReader::read(blank).groups.size() == 1);
        QVERIFY(throwsArchiveError(blank));
    }

    void failingDeviceFails() {
        // The allowance ends inside the vector, so the reader meets a device error instead of the
        // end of the data.
        FailingDevice device(vector13, 100);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, Lebensmittelarchiv::lesen(device));
    }

    void completeDeviceReads() {
        QBuffer buffer;
        buffer.setData(vector13);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(Lebensmittelarchiv::lesen(buffer).size(), 2);
    }

private:
    // Only ArchiveError counts as a refusal. Any other exception passes through and is not taken
    // for a success.
    static bool throwsArchiveError(const QByteArray& bytes) {
        try {
            Lebensmittelarchiv::lesen(bytes);
        } catch (const ArchiveError&) {
            return true;
        }
        return false;
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(Lebensmittelarchivtest)
#include "tst_lebensmittelarchiv.moc"
