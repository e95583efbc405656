// The name search, the profile search and how threshold texts are read.
#include "Suche.h"

#include <QTest>

#include <cmath>

using namespace Suche;

// Checks the name search, the profile search and the case folding, all without a window. Both
// searches return a Treffer whose list pairs shown names with keys, and the data rows state which
// of them must come out and in what order. The name tests use the constant lists below; the
// profile tests read the foods that initTestCase() builds once. The declaration here lets a
// Suchprofil travel as a column of test data.
Q_DECLARE_METATYPE(Suchprofil)

namespace {

// Marks go by position: entry k is stored under the enum value k, so the list must run overweight,
// diabetes, gout, HKK. A null entry or a shorter list leaves marks unset, which is not the same as
// "0".
Datenmodul lebensmittel(const QString& name, float protein, float kal, QStringList marks) {
    Datenmodul d;
    d.setName(name);
    d.setprotein(protein);
    d.setkal(kal);
    for (int k = 0; k < marks.size(); ++k)
        if (!marks[k].isNull())
            d.setKennzeichen(Datenmodul::Kennzeichen(k), marks[k]);
    return d;
}

// Database keys in display order with their shown names; "Erdapfel" is shown as "Kartoffel",
// "Mus" as "Apfelmus".
const QStringList datenbank = {"Apfel", "APFELSAFT", "Birne", "Erdapfel", "Mus", "Bratäpfel"};
// Runs parallel to datenbank and must keep its length and order: index 4 pairs the key "Mus" with
// "Apfelmus".
const QStringList angezeigt = {"Apfel", "APFELSAFT", "Birne", "Kartoffel", "Apfelmus", "Bratäpfel"};
const QStringList eigene = {"Omas apfelkuchen", "Brot"};

} // namespace

class Suchetest : public QObject {
    Q_OBJECT
    Lebensmittelverzeichnis m_datenbank;
    Lebensmittelverzeichnis m_eigene;
    // The name lists hold the order of insertion, which the expected profile hits follow; the
    // dictionaries are there for looking up a food by its key.
    QStringList m_datenbankNamen;
    QStringList m_eigeneNamen;

private slots:
    void initTestCase() {
        // protein, kal, marks overweight, diabetes, gout, HKK
        const QList<Datenmodul> db = {
            lebensmittel("Linsen", 10, 300, {"0", "+", "-", "+"}),
            lebensmittel("Tofu", 10, 120, {"+", "+", "0", "+"}),
            lebensmittel("Huhn", 23, 150, {"+", "+", "-", "0"}),
            lebensmittel("Milch", 3.2f, 64, {"0", "0", "+", "0"}),
            lebensmittel("Wasser", 0, 0, {}),
        };
        for (const Datenmodul& d : db) {
            // The key is the food's own name; every food in the list above has one, so the
            // dereference holds.
            m_datenbank.insert(*d.name(), d);
            m_datenbankNamen << *d.name();
        }
        const Datenmodul eigen = lebensmittel("Omas Linsen", 10, 350, {"-", "+", "-", "+"});
        m_eigene.insert(*eigen.name(), eigen);
        m_eigeneNamen << *eigen.name();
    }

    // Every expected list begins with "-", which stands there even when nothing is found. The last
    // column is true as soon as some food was left out.
    void namenssuche_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::addColumn<QStringList>("schluessel");
        QTest::addColumn<bool>("nichtAlle");
        QTest::newRow("any case, own first")
            << "apfel" << QStringList{"-", "Omas apfelkuchen", "Apfel", "APFELSAFT", "Apfelmus"}
            << QStringList{"-", "Omas apfelkuchen", "Apfel", "APFELSAFT", "Mus"} << true;
        // The key "Erdapfel" exists, but its food is shown as "Kartoffel": the search reads shown
        // names and hands back keys.
        QTest::newRow("shown name only")
            << "Erdapfel" << QStringList{"-"} << QStringList{"-"} << true;
        // Case is folded, so "ÄPFEL" meets "Bratäpfel", but ä and a stay different and "Apfel" is
        // no hit.
        QTest::newRow("accents count")
            << "ÄPFEL" << QStringList{"-", "Bratäpfel"} << QStringList{"-", "Bratäpfel"} << true;
        QTest::newRow("empty text finds nothing")
            << "" << QStringList{"-"} << QStringList{"-"} << true;
        // Only "Birne" and "Brot" lack the letter. The key "Mus" is found through the a in
        // "Apfelmus".
        QTest::newRow("an a") << "a" << QStringList{"-",         "Omas apfelkuchen", "Apfel",
                                                    "APFELSAFT", "Kartoffel",        "Apfelmus",
                                                    "Bratäpfel"}
                              << QStringList{"-",         "Omas apfelkuchen", "Apfel",
                                             "APFELSAFT", "Erdapfel",         "Mus",
                                             "Bratäpfel"}
                              << true;
        QTest::newRow("nothing anywhere")
            << "Zucker" << QStringList{"-"} << QStringList{"-"} << true;
    }
    void namenssuche() {
        QFETCH(QString, text);
        const Treffer t = Suche::namenssuche(text, eigene, namensliste(datenbank, angezeigt));
        QTEST(t.liste.alleAngezeigt(), "gezeigt");
        QTEST(t.liste.alleSchluessel(), "schluessel");
        QTEST(t.nichtAlleGefunden, "nichtAlle");
    }

    void everyDatabaseFoodContainingTheTextIsTold() {
        const Namensliste l = namensliste({"Birne", "Linsen"}, {"Birne", "Linsen"});
        const Treffer t = Suche::namenssuche("i", {}, l);
        QCOMPARE(t.liste.alleSchluessel(), (QStringList{"-", "Birne", "Linsen"}));
        QVERIFY(!t.nichtAlleGefunden);
        // With no names at all none can have been missed, so the flag is false although there is
        // no hit.
        QVERIFY(!Suche::namenssuche("x", {}, {}).nichtAlleGefunden);
    }

    // The names are searched as one text: a hit never runs from one name into the next.
    void trefferBleibenInIhremNamen_data() {
        // In the row "long names" the third name is a decoy: "kxxxxxxxl" has the length, first and
        // last letter of "kartoffel", and "kartoffxl" differs from it in one letter. A check of
        // only some letters would let it through.
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("schluessel");
        QTest::addColumn<bool>("nichtAlle");
        QTest::newRow("across two names")
            << QStringList{"Apfelsaft", "Birne"} << "saftbi" << QStringList{"-"} << true;
        // Joined without a gap the names read "xabab". The "ab" at 1 crosses the border and must
        // be dropped, yet the scan has to go on and find the one at 3, inside "bab".
        QTest::newRow("across, then in the next")
            << QStringList{"xa", "bab"} << "ab" << QStringList{"-", "bab"} << true;
        // "abab" holds the text twice but is listed once.
        QTest::newRow("at both ends") << QStringList{"ab", "bab", "abab"} << "ab"
                                      << QStringList{"-", "ab", "bab", "abab"} << false;
        QTest::newRow("the last name only")
            << QStringList{"Reis", "Linsen", "Tee"} << "tee" << QStringList{"-", "Tee"} << true;
        // Long enough that most positions are looked at eight at a time.
        QTest::newRow("long names")
            << QStringList{"Vollkornbrot mit Kartoffeln", "Karotten-Kartoffel-Eintopf",
                           "kxxxxxxxl und kartoffxl", "Bratkartoffeln"}
            << "KARTOFFEL"
            << QStringList{"-", "Vollkornbrot mit Kartoffeln", "Karotten-Kartoffel-Eintopf",
                           "Bratkartoffeln"}
            << true;
        // "Kar" and "toffel" spell the word only across the border, so neither name counts.
        QTest::newRow("long names, across")
            << QStringList{"Gemüsesuppe mit Kar", "toffel und Lauch", "Kartoffelbrei"}
            << "kartoffel" << QStringList{"-", "Kartoffelbrei"} << true;
        // The two names together match exactly, though each has only two of the four letters.
        QTest::newRow("longer than every name")
            << QStringList{"Ei", "Ei"} << "eiei" << QStringList{"-"} << true;
    }
    void trefferBleibenInIhremNamen() {
        QFETCH(QStringList, namen);
        QFETCH(QString, text);
        // Names serve as their own keys here, so the key column tells directly which names were
        // hit.
        const Treffer t = Suche::namenssuche(text, {}, namensliste(namen, namen));
        QTEST(t.liste.alleSchluessel(), "schluessel");
        QTEST(t.nichtAlleGefunden, "nichtAlle");
    }

    // The quick folding of the names is Qt's folding, character by character and in mixed text.
    void foldingIsQtsFolding() {
        // Runs over the surrogate values as well. Characters above U+FFFF become two QChars, so
        // folding must treat the pair as one. The first mismatch ends the slot and is named in
        // hex, ß for instance as U+00df.
        for (char32_t c = 0; c <= 0x10ffff; ++c) {
            const QString s = QString::fromUcs4(&c, 1);
            if (gefaltet(s) != s.toCaseFolded())
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
        }
        // Mixed texts catch what single characters cannot: plain letters beside special ones, a
        // surrogate pair between letters, and two lone surrogates kept apart by a "B".
        const QStringList texte = {"Apfel, roh",
                                   "STRAßE 12",
                                   "Äpfel ÖL Über",
                                   "ŉ Σίσυφος İstanbul",
                                   "x\U00010400y",
                                   QString("a") + QChar(0xd801) + "B" + QChar(0xdc00),
                                   "",
                                   "schon klein"};
        for (const QString& t : texte)
            QCOMPARE(gefaltet(t), t.toCaseFolded());
    }

    void profilsuche_data() {
        QTest::addColumn<Suchprofil>("profil");
        QTest::addColumn<QStringList>("treffer");
        // With every criterion off all foods are hits, own foods first, then the database in its
        // order.
        QTest::newRow("all boxes off")
            << Suchprofil{}
            << QStringList{"Omas Linsen", "Linsen", "Tofu", "Huhn", "Milch", "Wasser"};
        Suchprofil p;
        p.protein = {true, "=", 10};
        QTest::newRow("protein = 10") << p << QStringList{"Omas Linsen", "Linsen", "Tofu"};
        // p is reused, but each assignment replaces the protein criterion, so these rows do not
        // add up.
        p.protein = {true, ">", 10};
        QTest::newRow("protein > 10") << p << QStringList{"Huhn"};
        p.protein = {true, "<", 10};
        QTest::newRow("protein < 10") << p << QStringList{"Milch", "Wasser"};
        // A sign the search does not know lets no food through while the box is on; switched off,
        // as in the next row, it is not looked at.
        p.protein = {true, "≥", 10};
        QTest::newRow("unknown comparison") << p << QStringList{};
        p.protein = {false, "≥", 10};
        QTest::newRow("disabled comparison")
            << p << QStringList{"Omas Linsen", "Linsen", "Tofu", "Huhn", "Milch", "Wasser"};
        Suchprofil k;
        k.kennzeichen[Datenmodul::Gicht] = {true, "-"};
        QTest::newRow("gout -") << k << QStringList{"Omas Linsen", "Linsen", "Huhn"};
        // k still carries the gout criterion, and criteria are joined by "and": of the three foods
        // with gout "-", only "Huhn" has overweight "+".
        k.kennzeichen[Datenmodul::Uebergewicht] = {true, "+"};
        QTest::newRow("gout - and overweight +") << k << QStringList{"Huhn"};
        k.kennzeichen[Datenmodul::Hkk] = {true, "x"};
        QTest::newRow("a mark other than + 0 -") << k << QStringList{};
        Suchprofil ohne;
        // An empty mark is still a criterion once it is on, and not even "Wasser", which has no
        // marks, meets it.
        ohne.kennzeichen[Datenmodul::Diabetes] = {true, ""};
        QTest::newRow("empty mark box") << ohne << QStringList{};
        Suchprofil kal;
        // Below 150 lie "Tofu", "Milch" and "Wasser"; "Huhn" with exactly 150 does not. HKK "0"
        // then leaves "Milch".
        kal.kalorien = {true, "<", 150};
        kal.kennzeichen[Datenmodul::Hkk] = {true, "0"};
        QTest::newRow("energy < 150 and HKK 0") << kal << QStringList{"Milch"};
        kal.kalorien = {true, ">", std::numeric_limits<float>::infinity()};
        // Switches the mark criterion off again, so the infinite threshold alone decides.
        kal.kennzeichen[Datenmodul::Hkk] = {};
        QTest::newRow("infinite threshold") << kal << QStringList{};
    }
    void profilsuche() {
        QFETCH(Suchprofil, profil);
        // Shown under other names than their keys, as in English.
        QStringList englisch;
        for (const QString& k : std::as_const(m_datenbankNamen))
            englisch << QStringLiteral("%1 (en)").arg(k);
        const Treffer t = Suche::profilsuche(
            profil, m_eigeneNamen, m_eigene,
            namensliste(m_datenbankNamen, englisch, Naehrwerttafel(m_datenbank)));
        // Unlike the name search, the profile search puts no "-" in front.
        QTEST(t.liste.alleSchluessel(), "treffer");
        // Profile hits are listed under their keys; the table shows their localisations.
        QTEST(t.liste.alleAngezeigt(), "treffer");
    }

    // The list of the database gives each key's place among the dictionary's keys; the foods
    // taken from there are the ones a lookup finds.
    void placesGiveTheFoodsALookupFinds() {
        const QStringList reihe = {"Wasser", "Huhn", "Linsen", "Tofu", "Milch"};
        // stelle[i] becomes the position of reihe[i] among these keys. indexOf() would give -1 for
        // an unknown name, but all five are in the dictionary.
        const QStringList keys = m_datenbank.keys();
        std::vector<qsizetype> stelle;
        for (const QString& k : reihe)
            stelle.push_back(keys.indexOf(k));
        Suchprofil p;
        p.kennzeichen[Datenmodul::Diabetes] = {true, "+"};
        const Treffer t = Suche::profilsuche(
            p, {}, {}, namensliste(reihe, reihe, Naehrwerttafel(m_datenbank), stelle));
        // The hits come in the order of reihe, not in that of the dictionary.
        QCOMPARE(t.liste.alleSchluessel(), (QStringList{"Huhn", "Linsen", "Tofu"}));
    }

    void foodWithoutMarksMeetsNoMarkCriterion() {
        Suchprofil p;
        for (auto& k : p.kennzeichen)
            k = {true, "0"};
        QVERIFY(!passt(p, lebensmittel("Wasser", 0, 0, {})));
        // The counterpart to the line above: the nutrients are equal, so only the marks being set
        // makes the difference.
        QVERIFY(passt(p, lebensmittel("Brei", 0, 0, {"0", "0", "0", "0"})));
    }
};

// Runs the slots without an application object, so what is tested here must not need one.
QTEST_APPLESS_MAIN(Suchetest)
#include "tst_suche.moc"
