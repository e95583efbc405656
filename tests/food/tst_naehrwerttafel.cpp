// The flat food table: the foods it is built from come out as they went in, a key is found
// exactly, foods given out of order are put in order, and what cannot be a table is refused. A
// table over rows from outside never reads beyond its text.
#include "Naehrwerttafel.h"

#include <QTest>

namespace {

// A food with two linked numbers, so that a mix-up of fields shows: 240 for energy gives 80 for
// vitamin C. Name and mark are optional because absent, null and empty strings are different cases
// for the table.
Datenmodul lebensmittel(std::optional<QString> name, float kal, std::optional<QString> mark) {
    Datenmodul d;
    d.setName(std::move(name));
    d.setkal(kal);
    d.setvitc(kal / 3);
    d.setuebergewicht(std::move(mark));
    return d;
}

// A record whose name is said to be the same as its key, so no name text is given. The caller
// fills in numbers or mark codes before handing it to hinzufuegen().
Naehrwerttafel::Aufbau::Eintrag eintrag(const char* schluessel) {
    Naehrwerttafel::Aufbau::Eintrag e;
    e.schluessel = schluessel;
    e.nameArt = Naehrwerttafel::Aufbau::Name::WieSchluessel;
    return e;
}

} // namespace

class Naehrwerttafeltest : public QObject {
    Q_OBJECT
private slots:
    void foodsComeOutAsTheyWentIn() {
        // The foods differ in how their name relates to the key: equal to it, absent, or another
        // text. One has the empty key, which must be kept like any other.
        Lebensmittelverzeichnis v;
        v.insert("Äpfel, getrocknet", lebensmittel("Äpfel, getrocknet", 250.5f, "+"));
        v.insert("Brot", lebensmittel(std::nullopt, 240, std::nullopt));
        v.insert("Käse", lebensmittel("Cheese", -0.0f, ""));
        v.insert("Zucker", lebensmittel("Zucker", 400, QString()));
        v.insert("", lebensmittel("leer", 1, "Sonder"));
        const Naehrwerttafel t(v);
        QCOMPARE(t.size(), 5);
        QCOMPARE(t.keys(), v.keys());
        const Lebensmittelverzeichnis zurueck = t.verzeichnis();
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            const Datenmodul& d = zurueck[it.key()];
            QCOMPARE(d.name(), it->name());
            QCOMPARE(d.uebergewicht(), it->uebergewicht());
            // QString compares a null string equal to an empty one, so the line above cannot tell
            // "" from QString(). Whether the mark is null is therefore compared separately.
            QCOMPARE(d.uebergewicht().has_value() && d.uebergewicht()->isNull(),
                     it->uebergewicht().has_value() && it->uebergewicht()->isNull());
            for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
                QCOMPARE(d.wert(Datenmodul::Feld(f)), it->wert(Datenmodul::Feld(f)));
        }
        // -0.0f equals 0.0f in a comparison, so only the sign bit shows that the value was not
        // normalised on the way.
        QVERIFY(std::signbit(zurueck["Käse"].kal()));
        // The same mark text has one code.
        QCOMPARE(t.kennzeichentexte().size(), size_t(5)); // nil, "+", "", null, "Sonder"
    }

    void keysAreFoundExactly() {
        Lebensmittelverzeichnis v;
        // Near neighbours on purpose: one key is the beginning of another, two differ only in
        // case, and one starts with a letter of two UTF-8 bytes.
        for (const char* k : {"Apfel", "Apfel, roh", "apfel", "Birne", "Äpfel"})
            v.insert(QString::fromUtf8(k), lebensmittel(QString::fromUtf8(k), 1, "+"));
        const Naehrwerttafel t(v);
        for (qsizetype i = 0; i < t.size(); ++i)
            QCOMPARE(t.stelle(t.keys()[i]), i);
        // Each of these misses a key narrowly or lies outside the range of keys: too short, one
        // character too long, in other case, empty, or with a trailing space. A search that stops
        // at the nearest key or compares only a prefix would return a place instead of -1.
        for (const char* k : {"Apf", "Apfel,", "APFEL", "Zwiebel", "", "Äpfel "})
            QCOMPARE(t.stelle(QString::fromUtf8(k)), -1);
        QCOMPARE(t.value(u"Birne").kal(), 1.0f);
        // value() on a key that is not there gives a food without a name; it does not fail.
        QVERIFY(!t.value(u"Zwiebel").name());
        QVERIFY(!Naehrwerttafel().contains(u"Apfel"));
    }

    void foodsOutOfOrderArePutInOrder() {
        Naehrwerttafel::Aufbau aufbau(100);
        for (const char* k : {"Zwiebel", "Apfel", "Möhre", "Birne"}) {
            auto e = eintrag(k);
            // The number is tied to the key, so sorting the keys without moving their rows along
            // would be noticed: "Zwiebel" must still have 7 after going from first to last.
            e.werte[Datenmodul::Kal] = float(std::strlen(k));
            QVERIFY(aufbau.hinzufuegen(e));
        }
        const auto t = aufbau.fertig();
        QVERIFY(t);
        QCOMPARE(t->keys(), (QStringList{"Apfel", "Birne", "Möhre", "Zwiebel"}));
        QCOMPARE(t->value(u"Möhre").kal(), 6.0f); // the UTF-8 bytes of "Möhre"
        QCOMPARE(t->value(u"Zwiebel").name(), QStringLiteral("Zwiebel"));
    }

    void whatCannotBeATableIsRefused() {
        // hinzufuegen() takes the repeated key, since the foods may come in any order and the two
        // "Birne" are not neighbours. The duplicate is reported by fertig(), which then gives no
        // table.
        Naehrwerttafel::Aufbau doppelt(100);
        QVERIFY(doppelt.hinzufuegen(eintrag("Birne")));
        QVERIFY(doppelt.hinzufuegen(eintrag("Apfel")));
        QVERIFY(doppelt.hinzufuegen(eintrag("Birne")));
        QVERIFY(!doppelt.fertig());

        Naehrwerttafel::Aufbau kaputt(100);
        // 0xC3 opens a two-byte UTF-8 sequence, and nothing follows it, so the key is not valid
        // text.
        QVERIFY(!kaputt.hinzufuegen(eintrag("Ap\xc3")));
        auto e = eintrag("Apfel");
        e.kennzeichen[0] = 7; // no such code
        QVERIFY(!kaputt.hinzufuegen(e));

        // More texts than announced.
        Naehrwerttafel::Aufbau klein(3);
        QVERIFY(!klein.hinzufuegen(eintrag("Apfel")));
    }

    // The lists' strings point into the table's text; they stay readable when every table is gone.
    void listsOutliveTheirTable() {
        QStringList schluessel;
        QStringList erwartet;
        {
            Lebensmittelverzeichnis v;
            for (int i = 0; i < 100; ++i)
                v.insert(QStringLiteral("Speise %1").arg(i), lebensmittel(std::nullopt, 1, "+"));
            erwartet = v.keys();
            // The table is a temporary and is gone at the end of this statement, before the list
            // is read.
            schluessel = Naehrwerttafel(v).bleibendeSchluessel();
        }
        const QByteArray platzhalter(1 << 20, 'x'); // memory freed before would be taken again
        QCOMPARE(schluessel, erwartet);
    }

    void placesBeyondTheTextGiveNothing() {
        const QString text = QStringLiteral("Apfel");
        // A place is a start and a length. The first covers the five characters of the text
        // exactly; the second would run from 3 to 12.
        Naehrwerttafel::Schluesselort orte[] = {{0, 5}, {3, 9}};
        Naehrwerttafel::Zeile zeilen[2];
        // The name would end at 42 in a text of 5.
        zeilen[0].name = 2;
        zeilen[0].nameLaenge = 40;
        // Two mark texts are handed over below, so the codes are 0 and 1, and 9 has no text.
        zeilen[1].kennzeichen[0] = 9;
        const Naehrwerttafel t(nullptr, orte, zeilen, 2, text.constData(), text.size(),
                               {std::nullopt, QStringLiteral("+")});
        QCOMPARE(t.schluessel(0), QStringLiteral("Apfel"));
        QCOMPARE(t.schluessel(1), QString());
        // The name is present but empty: an absent one would not compare equal to a QString.
        QCOMPARE(t.lebensmittel(0).name(), QString());
        QVERIFY(!t.kennzeichen(1, Datenmodul::Uebergewicht));
    }
};

QTEST_APPLESS_MAIN(Naehrwerttafeltest)
#include "tst_naehrwerttafel.moc"
