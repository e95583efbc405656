// The add field's search: which names a typed text finds and in which order, forgiving case,
// accents, "ß" and umlauts however they are spelt, in German and English names; and what an
// empty field offers.
#include "Namensindex.h"
#include "Vorschlaege.h"

#include <QTest>

using namespace Namenssuche;

namespace {

// The order here differs from the orders expected below, so a search that returned its hits in
// list order would fail.
const QStringList deutsch{
    u"Käse"_qs,           u"Hüttenkäse"_qs,    u"Käsekuchen"_qs, u"Brot mit Käse"_qs,
    u"Müsli"_qs,          u"Früchtemüsli"_qs,  u"Weißbrot"_qs,   u"Weisswurst"_qs,
    u"Brot, Vollkorn"_qs, u"Kaesespaetzle"_qs, u"Apfel"_qs,      u"Apfelsaft"_qs,
    u"Ananas"_qs,
};
const QStringList englisch{
    u"Oat flakes (rolled oats)"_qs,
    u"Rolled oats"_qs,
    u"Fresh goat's cheese"_qs,
    u"Apple"_qs,
    u"Apple juice"_qs,
    u"Pineapple"_qs,
    u"Crème fraîche"_qs,
    u"Crème brûlée"_qs,
    u"Ice cream"_qs,
    u"Muesli, Swiss style"_qs,
    u"Queso fresco"_qs,
    u"Israeli salad"_qs,
};

// Uses the shown name as the key and marks every entry as a database food, so that only rank,
// length and spelling decide the order in the tests built on it.
Namensindex datenbank(const QStringList& namen) {
    QList<Eintrag> eintraege;
    for (const QString& name : namen)
        eintraege.append({name, name, false});
    return Namensindex(eintraege);
}

// Hits carry positions only; the index turns them back into names, in the order of the hits.
QStringList namen(const Namensindex& index, const std::vector<Treffer>& treffer) {
    QStringList n;
    for (const Treffer& t : treffer)
        n << index.eintrag(t.stelle).angezeigt;
    return n;
}

} // namespace

class Namenssuchetest : public QObject {
    Q_OBJECT

private slots:
    void findetUndOrdnet_data() {
        QTest::addColumn<QStringList>("bestand");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");

        // One expected list for three spellings of the text. Three names start with it and stand
        // by length: 4, 10 and 13 characters. "Brot mit Käse" has it at the start of a word, and
        // "Hüttenkäse", though shorter with 10, comes last because the hit lies inside a word.
        const QStringList kaese{u"Käse"_qs, u"Käsekuchen"_qs, u"Kaesespaetzle"_qs,
                                u"Brot mit Käse"_qs, u"Hüttenkäse"_qs};
        QTest::newRow("start, shorter first, then word, then inside")
            << deutsch << u"kase"_qs << kaese;
        QTest::newRow("umlaut spelt with e") << deutsch << u"kaese"_qs << kaese;
        QTest::newRow("umlaut as typed, any case") << deutsch << u"KÄSE"_qs << kaese;
        QTest::newRow("umlaut typed, name spelt with e")
            << deutsch << u"käsesp"_qs << QStringList{u"Kaesespaetzle"_qs};
        // The text has neither an umlaut nor an "ae", yet has to match the "spaetz" in the name.
        QTest::newRow("plain vowel, name spelt with e")
            << deutsch << u"spatz"_qs << QStringList{u"Kaesespaetzle"_qs};
        QTest::newRow("ue for ü") << deutsch << u"muesli"_qs
                                  << QStringList{u"Müsli"_qs, u"Früchtemüsli"_qs};
        QTest::newRow("ss finds ß and ss")
            << deutsch << u"weiss"_qs << QStringList{u"Weißbrot"_qs, u"Weisswurst"_qs};
        QTest::newRow("ß finds ß and ss")
            << deutsch << u"weiß"_qs << QStringList{u"Weißbrot"_qs, u"Weisswurst"_qs};
        QTest::newRow("a word after a comma")
            << deutsch << u"vollkorn"_qs << QStringList{u"Brot, Vollkorn"_qs};
        // The text shrinks to "brot mit" before the search; the blank at its end must not ask for
        // another one in the name.
        QTest::newRow("blanks around and doubled inside")
            << deutsch << u"  brot   mit "_qs << QStringList{u"Brot mit Käse"_qs};
        // "Weißbrot" is the shortest with 8 characters but has the text inside a word, so it
        // follows names of 13 and 14.
        QTest::newRow("ranks over length")
            << deutsch << u"brot"_qs
            << QStringList{u"Brot mit Käse"_qs, u"Brot, Vollkorn"_qs, u"Weißbrot"_qs};
        // Three names start with "a" and stand by length. In the five others it lies inside a
        // word: "Hüttenkäse" and "Käsekuchen" both have 10 characters, "Brot mit Käse" and
        // "Kaesespaetzle" both 13, and there the folded form decides, "h" before "k" and "b"
        // before "k".
        QTest::newRow("equal length in folded order")
            << deutsch << u"a"_qs
            << QStringList{u"Apfel"_qs,         u"Ananas"_qs,       u"Apfelsaft"_qs,
                           u"Käse"_qs,          u"Hüttenkäse"_qs,   u"Käsekuchen"_qs,
                           u"Brot mit Käse"_qs, u"Kaesespaetzle"_qs};
        QTest::newRow("nothing") << deutsch << u"xyz"_qs << QStringList{};
        QTest::newRow("empty text") << deutsch << QString() << QStringList{};
        QTest::newRow("blanks only") << deutsch << u"   "_qs << QStringList{};

        // "Oat flakes (rolled oats)" holds the text twice, at its start and at a later word. The
        // better place counts, so it stands before the much shorter "Rolled oats".
        QTest::newRow("oat: the flakes before the goat")
            << englisch << u"oat"_qs
            << QStringList{u"Oat flakes (rolled oats)"_qs, u"Rolled oats"_qs,
                           u"Fresh goat's cheese"_qs};
        QTest::newRow("apple: pineapple last")
            << englisch << u"Apple"_qs
            << QStringList{u"Apple"_qs, u"Apple juice"_qs, u"Pineapple"_qs};
        // Both names start with the text; 12 characters come before 13.
        QTest::newRow("accents forgiven")
            << englisch << u"creme"_qs << QStringList{u"Crème brûlée"_qs, u"Crème fraîche"_qs};
        QTest::newRow("accents typed")
            << englisch << u"brûlée"_qs << QStringList{u"Crème brûlée"_qs};
        QTest::newRow("umlaut typed for an English name")
            << englisch << u"müsli"_qs << QStringList{u"Muesli, Swiss style"_qs};
        // Reading every "ue" as "ü" would leave "quso", where "eso" is not found. The name has to
        // be searched as it is spelt too.
        QTest::newRow("the e of ue starts the text")
            << englisch << u"eso"_qs << QStringList{u"Queso fresco"_qs};
        QTest::newRow("the e of ae starts the text")
            << englisch << u"eli"_qs << QStringList{u"Israeli salad"_qs};
        // Forgiving an accent makes "crème" equal to "creme", not to "cream", so only the real
        // "cream" is found.
        QTest::newRow("cream is not crème")
            << englisch << u"cream"_qs << QStringList{u"Ice cream"_qs};
    }
    void findetUndOrdnet() {
        QFETCH(QStringList, bestand);
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        const Namensindex index = datenbank(bestand);
        QCOMPARE(namen(index, index.suchen(text)), erwartet);
    }

    // The ranks belong to the five names of the first row above, in the same order: three that
    // start with the text, one with it at a word, one with it inside.
    void meldetDenRang() {
        const Namensindex index = datenbank(deutsch);
        const std::vector<Treffer> treffer = index.suchen(u"kase"_qs);
        QList<Rang> raenge;
        for (const Treffer& t : treffer)
            raenge << t.rang;
        // The brackets around the list keep the macro from splitting it at its commas.
        QCOMPARE(raenge, (QList<Rang>{Rang::Anfang, Rang::Anfang, Rang::Anfang, Rang::Wortanfang,
                                      Rang::Teil}));
    }

    void hoechstensDieBesten_data() {
        QTest::addColumn<qsizetype>("hoechstens");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("none") << qsizetype(0) << QStringList{};
        QTest::newRow("within the first rank") << qsizetype(1) << QStringList{u"Käse"_qs};
        // "Kaesespaetzle" has the same rank as these two but is longer, so it is the one cut off.
        QTest::newRow("first rank full")
            << qsizetype(2) << QStringList{u"Käse"_qs, u"Käsekuchen"_qs};
        // Three names start with the text and two have it at a word, "Brot mit Käse" with 13
        // characters before "Zaziki mit Käse" with 15. "Hüttenkäse" would be the sixth.
        QTest::newRow("into the next ranks")
            << qsizetype(5)
            << QStringList{u"Käse"_qs, u"Käsekuchen"_qs, u"Kaesespaetzle"_qs, u"Brot mit Käse"_qs,
                           u"Zaziki mit Käse"_qs};
    }
    void hoechstensDieBesten() {
        QFETCH(qsizetype, hoechstens);
        QFETCH(QStringList, erwartet);
        // The last name of its rank in the order within ranks, so that the walk must not stop
        // early.
        QStringList bestand = deutsch;
        bestand << u"Zaziki mit Käse"_qs;
        const Namensindex index = datenbank(bestand);
        QCOMPARE(namen(index, index.suchen(u"käse"_qs, hoechstens)), erwartet);
    }

    // The own food stands second in the list and shares name and key with the first. The search
    // puts it in front, while the lookup by key gives position 0.
    void eigeneUndDatenbankGleichenNamens() {
        const Namensindex index(
            {{u"Apfel"_qs, u"Apfel"_qs, false}, {u"Apfel"_qs, u"Apfel"_qs, true}});
        const std::vector<Treffer> treffer = index.suchen(u"apf"_qs);
        // Checked before treffer[0] is read, since an empty result has no first hit.
        QCOMPARE(treffer.size(), size_t(2));
        QVERIFY(index.eintrag(treffer[0].stelle).eigenes);
        // As the plan finds its entries: the database food first.
        QCOMPARE(index.stelle(u"Apfel"_qs), std::optional<qsizetype>(0));
        QCOMPARE(index.stelle(u"Birne"_qs), std::nullopt);
    }

    void englischerNameDeutscherSchluessel() {
        const Namensindex index({{u"Haferflocken"_qs, u"Oat flakes (rolled oats)"_qs, false}});
        const std::vector<Treffer> treffer = index.suchen(u"rolled"_qs);
        QCOMPARE(treffer.size(), size_t(1));
        QCOMPARE(index.eintrag(treffer[0].stelle).schluessel, u"Haferflocken"_qs);
        // Only the shown name is searched; the key would have matched here.
        QVERIFY(index.suchen(u"hafer"_qs).empty());
    }

    void leeresFeld() {
        const Namensindex index = datenbank(deutsch);
        // Of the foods used last, the second "Apfel" and the unknown name are passed over and do
        // not use up one of the three places, so "Käse" is still taken and "Ananas" comes too
        // late. Of the favourites, "Müsli" is already listed and is not shown again.
        const std::vector<Vorschlag> v = ohneText(
            index,
            {u"Apfel"_qs, u"Müsli"_qs, u"Apfel"_qs, u"Gibt es nicht"_qs, u"Käse"_qs, u"Ananas"_qs},
            {u"Weisswurst"_qs, u"Ananas"_qs, u"Müsli"_qs, u"Apfelsaft"_qs}, 3);
        QStringList gezeigt;
        QList<bool> zuletzt, favorit;
        for (const Vorschlag& s : v) {
            gezeigt << index.eintrag(s.stelle).angezeigt;
            zuletzt << s.zuletzt;
            favorit << s.favorit;
        }
        // Three used last, newest first, each once; then the other favourites by name.
        QCOMPARE(gezeigt, (QStringList{u"Apfel"_qs, u"Müsli"_qs, u"Käse"_qs, u"Ananas"_qs,
                                       u"Apfelsaft"_qs, u"Weisswurst"_qs}));
        // "Ananas" was used last too, but beyond the limit of three, so it appears as a favourite
        // without this mark.
        QCOMPARE(zuletzt, (QList<bool>{true, true, true, false, false, false}));
        // "Müsli" carries both marks: it stands among the last used and is a favourite as well.
        QCOMPARE(favorit, (QList<bool>{false, true, false, true, true, true}));
        QVERIFY(ohneText(index, {}, {}).empty());
    }
};

QTEST_GUILESS_MAIN(Namenssuchetest)
#include "tst_namenssuche.moc"
