// The direct reader and writer agree with the generic ones: on every form of food file the direct
// reader knows it gives what the generic reader gives, it never accepts a file the generic reader
// refuses, however the file is damaged, and the direct writer writes the generic writer's bytes.
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Lebensmittelarchiv.h"
#include "Naehrwerttafel.h"
#include "food/Referenzvektor.h"

#include <QTest>

#include <bit>
#include <map>

using namespace typedstream;

namespace {

// Foods that take every kind of value: names like and unlike the key and none, whole, huge,
// negative and non-finite floats, marks of every kind, non-ASCII text.
Lebensmittelverzeichnis vielerlei(int anzahl = 12) {
    Lebensmittelverzeichnis v;
    // One value for each field, which the assertion below enforces. Food i starts at value i and
    // wraps round, so field 0 of food 3 gets 127 and the last field gets -1.
    const float werte[] = {0,    1,     -1,     127,   128,    -110, -111,   32767, 32768,
                           0.1f, -0.0f, 1e-40f, 3e38f, 250.5f, 1e9f, -1e10f, 12.75f};
    static_assert(std::size(werte) == Datenmodul::AnzahlFelder);
    const QString marken[] = {"+", "0", "-", "", "Sonder"};
    for (int i = 0; i < anzahl; ++i) {
        Datenmodul d;
        const QString key =
            i == 0 ? QStringLiteral("Äpfel, getrocknet") : QStringLiteral("Nr %1").arg(i);
        // A remainder of 0 leaves the name unset, so foods 0, 4 and 8 have none.
        if (i % 4 == 1)
            d.setName(key);
        else if (i % 4 == 2)
            d.setName(QStringLiteral("anders %1").arg(i));
        else if (i % 4 == 3)
            d.setName(key + QString()); // the same text, another string
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            d.setWert(Datenmodul::Feld(f), werte[(f + i) % Datenmodul::AnzahlFelder]);
        // A quiet NaN that carries i in its low bits, 0x7fc00003 for food 3. A reader that turned
        // every NaN into the same one would be noticed.
        d.setvitc(std::bit_cast<float>(0x7fc00000u + quint32(i)));
        // With i + k = 5 the mark stays unset, with i + k = 3 it is the empty string, so both
        // cases occur and have to be kept apart.
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            if ((i + k) % 6 != 5)
                d.setKennzeichen(Datenmodul::Kennzeichen(k), marken[(i + k) % 5]);
        v.insert(key, d);
    }
    return v;
}

// Forms of the same content that other writers produce.
enum class Form { Unsere, GeteilteTexte, VeraenderlicheTexte, FestesVerzeichnis };

// Packs v the way the program does, changes the object table in place to the chosen form and
// leaves the encoding to the generic writer. The foods stay the same; only the objects and classes
// that carry them differ.
QByteArray datei(const Lebensmittelverzeichnis& v, Form form) {
    Archive a = Lebensmittelarchiv::einpacken(v);
    const int root = a.groups.front().values.front().ref;
    switch (form) {
    case Form::Unsere:
        break;
    case Form::GeteilteTexte: {
        // Every mark text is one string object, referred to by every later record.
        std::map<QByteArray, int> erste;
        // After one leading group the root's groups come in pairs whose second member refers to
        // the record, so records are found at 2, 4, 6 and so on.
        for (size_t i = 2; i < a.entry(root).groups.size(); i += 2) {
            TableEntry& rec = a.entry(a.entry(root).groups[i].values.front().ref);
            // The marks are the last four groups of a record.
            for (size_t g = rec.groups.size() - 4; g < rec.groups.size(); ++g) {
                Value& mark = rec.groups[g].values.front();
                // An unset mark is no reference, so it has no text object to share.
                if (mark.kind != Value::Kind::Ref)
                    continue;
                const QByteArray text = a.entry(mark.ref).groups.front().values.front().bytes;
                // The first record with a given text keeps its object and enters it in the map;
                // try_emplace leaves an existing entry alone, so a later mark with that text is
                // pointed at the first one's object.
                const auto [it, neu] = erste.try_emplace(text, mark.ref);
                if (!neu)
                    mark.ref = it->second;
            }
        }
        break;
    }
    case Form::VeraenderlicheTexte: {
        int nsString = -1;
        for (size_t i = 0; i < a.table.size(); ++i)
            if (a.table[i].kind == TableEntry::Kind::Class && a.table[i].name == "NSString")
                nsString = int(i);
        // The new class has NSString as its superclass. Every object that was an NSString is then
        // moved to it, not just the marks.
        const int veraenderlich = a.addClass("NSMutableString", 1, nsString);
        for (TableEntry& e : a.table)
            if (e.kind == TableEntry::Kind::Object && e.classRef == nsString)
                e.classRef = veraenderlich;
        break;
    }
    case Form::FestesVerzeichnis: {
        // The superclass of the root's present class becomes the class of the root itself, which
        // leaves the entries untouched.
        const int nsDictionary = a.entry(a.entry(root).classRef).superclass;
        a.entry(root).classRef = nsDictionary;
        break;
    }
    }
    return ArchiveWriter::write(a);
}

// The generic reader's result, or none when it refuses the file.
std::optional<Lebensmittelverzeichnis> allgemein(const QByteArray& bytes) {
    try {
        // Only an ArchiveError counts as a refusal; another exception would pass through to the
        // test.
        return Lebensmittelarchiv::auslesen(ArchiveReader::read(bytes));
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

// Turns each food into one line of text, so that two results can be compared exactly and a failed
// comparison shows the food that differs. A missing name or mark is written as <nil>, which keeps
// it apart from an empty one.
QStringList beschreibung(const Lebensmittelverzeichnis& v) {
    QStringList zeilen;
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        const Datenmodul& d = *it;
        QStringList z{it.key(), d.name().value_or(QStringLiteral("<nil>"))};
        // The bits are compared, not the numbers: 0 and -0 are equal as floats but give 0 and
        // 80000000 here, and a NaN, unequal to itself as a float, matches when its bits do.
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            z << QString::number(std::bit_cast<quint32>(d.wert(Datenmodul::Feld(f))), 16);
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            z << d.kennzeichen(Datenmodul::Kennzeichen(k)).value_or(QStringLiteral("<nil>"));
        zeilen << z.join(QLatin1Char('|'));
    }
    return zeilen;
}

} // namespace

// The generic reader and writer are the yardstick throughout. For known forms the direct reader
// must accept the file; for damaged ones it may decline, but must not accept what the generic
// reader refuses.
class Direktwegtest : public QObject {
    Q_OBJECT
private slots:
    void knownFormsReadAsTheGenericReaderReadsThem_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("reference vector") << vector13;
        QTest::newRow("ours") << datei(vielerlei(), Form::Unsere);
        QTest::newRow("shared mark strings") << datei(vielerlei(), Form::GeteilteTexte);
        QTest::newRow("mutable strings") << datei(vielerlei(), Form::VeraenderlicheTexte);
        QTest::newRow("immutable dictionary") << datei(vielerlei(), Form::FestesVerzeichnis);
        QTest::newRow("empty dictionary") << datei({}, Form::Unsere);
        // Floats as one group of 17 and as one array.
        const QByteArray kopf =
            QByteArray::fromHex("040b73747265616d747970656481e803840140848484134e534d757461626c65"
                                "44696374696f6e6172790084840c4e5344696374696f6e617279008484084e53"
                                "4f626a65637400858401690192848484084e53537472696e67019584012b0161"
                                "86928484840a446174656e6d6f64756c00959285");
        const QByteArray fuss = QByteArray::fromHex("92859285928592858686");
        QTest::newRow("one group of 17")
            << kopf +
                   QByteArray::fromHex("84116666666666666666666666666666666666"
                                       "00010000000000000000000000000000837b14ae47") +
                   fuss;
        QTest::newRow("one array")
            << kopf + QByteArray::fromHex("84055b3137665d0000000000000000000000000000000001") +
                   fuss;
    }
    void knownFormsReadAsTheGenericReaderReadsThem() {
        QFETCH(QByteArray, bytes);
        // An empty result means that the direct reader declines the file. That is no error in
        // itself, but for these forms it would mean that one of them is no longer known.
        const auto direkt = Lebensmittelarchiv::direktLesen(bytes);
        const auto erwartet = allgemein(bytes);
        QVERIFY(erwartet.has_value());
        QVERIFY2(direkt.has_value(), "the direct reader left a file of a known form");
        QCOMPARE(beschreibung(*direkt), beschreibung(*erwartet));
        // The table reader is a second direct way in; its result is turned back into a dictionary
        // to be compared like the first.
        const auto tafel = Lebensmittelarchiv::direktTafelLesen(bytes);
        QVERIFY2(tafel.has_value(), "the table reader left a file of a known form");
        QCOMPARE(beschreibung(tafel->verzeichnis()), beschreibung(*erwartet));
    }

    // Every change of one byte to a handful of telling values, every cut and a byte more: whatever
    // the direct reader accepts, the generic reader accepts with the same result.
    void damagedFilesAreNeverAcceptedAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("reference vector") << vector13;
        // The dictionaries are small because the loops below try up to 48 variants for each byte,
        // and each variant goes through both direct readers.
        QTest::newRow("shared mark strings") << datei(vielerlei(4), Form::GeteilteTexte);
        QTest::newRow("mutable strings") << datei(vielerlei(3), Form::VeraenderlicheTexte);
    }
    void damagedFilesAreNeverAcceptedAlone() {
        QFETCH(QByteArray, bytes);
        const quint8 ersatz[] = {0x00, 0x01, 0x02, 0x7f, 0x80, 0x81, 0x82, 0x83,
                                 0x84, 0x85, 0x86, 0x87, 0x92, 0x93, 0xc3, 0xff};
        int angenommen = 0;
        // The checks in here return only from the lambda, not from the test. So the loops ask
        // currentTestFailed() after each call; without that they would run on after a failure.
        const auto pruefe = [&](const QByteArray& b, const QString& was) {
            const auto tafel = Lebensmittelarchiv::direktTafelLesen(b);
            const auto direkt = Lebensmittelarchiv::direktLesen(b);
            // Both direct readers must agree on which files they accept, which also makes tafel
            // safe to dereference below.
            QCOMPARE(tafel.has_value(), direkt.has_value());
            if (!direkt)
                return;
            ++angenommen;
            const auto erwartet = allgemein(b);
            QVERIFY2(erwartet.has_value(), qPrintable(was + QStringLiteral(": accepted alone")));
            QCOMPARE(beschreibung(*direkt), beschreibung(*erwartet));
            QCOMPARE(beschreibung(tafel->verzeichnis()), beschreibung(*erwartet));
        };
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            for (quint8 e : ersatz) {
                // Besides the fixed values each byte is moved by one up and down, which hits
                // neighbouring lengths, counts and references. The cast wraps, so 0xff becomes
                // 0x00.
                for (const quint8 wert :
                     {e, quint8(quint8(bytes[i]) + 1), quint8(quint8(bytes[i]) - 1)}) {
                    // The undamaged file would be accepted and counted in angenommen, and the
                    // check at the end would then prove nothing.
                    if (wert == quint8(bytes[i]))
                        continue;
                    QByteArray b = bytes;
                    b[i] = char(wert);
                    pruefe(b, QStringLiteral("byte %1 = %2").arg(i).arg(wert, 2, 16));
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
        // Starts with the empty file and stops one byte short of the whole one.
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            pruefe(bytes.left(n), QStringLiteral("cut at %1").arg(n));
            if (QTest::currentTestFailed())
                return;
        }
        for (quint8 e : ersatz) {
            pruefe(bytes + char(e), QStringLiteral("%1 appended").arg(e, 2, 16));
            if (QTest::currentTestFailed())
                return;
        }
        // Some changes leave a valid file (another float, another letter), so the comparison
        // above did compare results.
        QVERIFY(angenommen > 0);
    }

    void writerWritesTheGenericWritersBytes_data() {
        QTest::addColumn<Lebensmittelverzeichnis>("verzeichnis");
        QTest::newRow("every kind of value") << vielerlei();
        QTest::newRow("empty") << Lebensmittelverzeichnis();
        Datenmodul d;
        // Half of a surrogate pair has no valid UTF-8 encoding. The name holds a first half alone,
        // the mark a second half alone, and both writers must treat them alike.
        d.setName(QStringLiteral("halbes \xd800 Zeichen"));
        d.setgicht(QStringLiteral("\xdfff"));
        QTest::newRow("lone surrogates") << Lebensmittelverzeichnis{{*d.name(), d}};
        Lebensmittelverzeichnis viele;
        // A small dictionary needs only short references; it takes this many foods to reach the
        // longer ones. The largest value, 119990, is still exact as a float.
        for (int i = 0; i < 12000; ++i) {
            Datenmodul e;
            e.setName(QStringLiteral("Lebensmittel %1").arg(i));
            e.setkal(float(i) * 10);
            e.sethkk(QStringLiteral("+"));
            viele.insert(*e.name(), e);
        }
        QTest::newRow("references of 2 and 4 bytes") << viele;
    }
    void writerWritesTheGenericWritersBytes() {
        QFETCH(Lebensmittelverzeichnis, verzeichnis);
        // Equal content is not enough here: the bytes themselves must match.
        QCOMPARE(Lebensmittelarchiv::schreiben(verzeichnis),
                 ArchiveWriter::write(Lebensmittelarchiv::einpacken(verzeichnis)));
    }

    void faultsGiveTheGenericReadersMessage() {
        // The direct reader leaves the file; the error is the generic reader's, with its offset.
        QByteArray b = vector13;
        b[0x71] = 0x01; // record class version 1
        QString direkt, generisch;
        try {
            Lebensmittelarchiv::lesen(b);
        } catch (const ArchiveError& e) {
            direkt = e.text();
        }
        try {
            Lebensmittelarchiv::auslesen(ArchiveReader::read(b));
        } catch (const ArchiveError& e) {
            generisch = e.text();
        }
        // Both texts stay empty when nothing is thrown, and two empty texts would compare equal.
        // This makes sure that there was an error to compare.
        QVERIFY(!generisch.isEmpty());
        QCOMPARE(direkt, generisch);
    }
};

QTEST_GUILESS_MAIN(Direktwegtest)
#include "tst_direktweg.moc"
