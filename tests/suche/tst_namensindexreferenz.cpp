// The add field's index against a plain search that folds and compares name by name: the same
// hits in the same order with the same ranks for every typed text, all of them and the best few,
// over names with umlauts however spelt, "ß", accents, characters beyond the Latin script and
// beyond 16 bits, repeated words, names that begin other names, and own and database foods of
// equal names; enough names that the search runs through several blocks.
#include "Namensindex.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>

using namespace Namenssuche;

namespace {

// The search as it reads: every name folded, every name asked in turn.
class Referenz {
public:
    // Folds and sorts once, so that suchen() only has to walk m_geordnet. Names are simplified
    // before folding, as the typed text is in suchen(); a blank more or less on either side would
    // otherwise decide a hit.
    explicit Referenz(const QList<Eintrag>& eintraege) : m_eintraege(eintraege) {
        for (const Eintrag& e : eintraege)
            m_faltungen.push_back(Namensfaltung::falten(e.angezeigt.simplified()));
        for (qsizetype i = 0; i < eintraege.size(); ++i)
            m_geordnet.push_back(i);
        // Sets the order within a rank: shorter name first, then folded form, then the name as
        // shown, then own before database food. Entries equal in all four keep their order in the
        // list because the sort is stable. What counts is the length as given, blanks included:
        // "Brot" with 4 comes before "Brot " with 5, though both simplify to the same text.
        std::stable_sort(m_geordnet.begin(), m_geordnet.end(), [this](qsizetype a, qsizetype b) {
            const Eintrag& ea = m_eintraege[a];
            const Eintrag& eb = m_eintraege[b];
            if (ea.angezeigt.size() != eb.angezeigt.size())
                return ea.angezeigt.size() < eb.angezeigt.size();
            if (const int c = m_faltungen[a].grundform.compare(m_faltungen[b].grundform))
                return c < 0;
            // Separates names of equal length that fold alike: "WEISSBROT" comes before
            // "Weissbrot", because a capital E has the smaller code.
            if (const int c = ea.angezeigt.compare(eb.angezeigt))
                return c < 0;
            return ea.eigenes && !eb.eigenes;
        });
    }

    // Sorts hits into one list for each rank while walking m_geordnet, so every list is in the
    // right order without another sort. Joining the lists from the best rank on gives the result.
    std::vector<Treffer> suchen(const QString& text, qsizetype hoechstens) const {
        const Namensfaltung::Faltung gesucht = Namensfaltung::falten(text.simplified());
        // An empty text would be found at the start of every name, so it has to be turned away
        // here.
        if (gesucht.grundform.isEmpty())
            return {};
        // The rank itself is the index into this array, which holds only as long as the three
        // ranks have the values 0 to 2 with the best first.
        std::array<std::vector<qsizetype>, 3> nachRang;
        for (const qsizetype i : m_geordnet) {
            const Namensfaltung::Faltung& name = m_faltungen[i];
            std::optional<Rang> r = rang(name.grundform, gesucht.grundform);
            // The second forms are compared with each other, not with the first forms. When
            // neither side has a second form that differs, the comparison would repeat the one
            // above and is left out.
            if (name.zusammengezogen != name.grundform ||
                gesucht.zusammengezogen != gesucht.grundform) {
                const std::optional<Rang> zweiter =
                    rang(name.zusammengezogen, gesucht.zusammengezogen);
                // The better of the two ranks counts. Without a hit in the first forms the second
                // result is taken as it is, which may also be no hit.
                if (!r || (zweiter && *zweiter < *r))
                    r = zweiter;
            }
            if (r)
                nachRang[size_t(*r)].push_back(i);
        }
        std::vector<Treffer> treffer;
        // The limit cuts the finished order, so a lower rank gets a place only when the better
        // ranks have left one.
        for (size_t r = 0; r < nachRang.size(); ++r)
            for (const qsizetype i : nachRang[r])
                if (qsizetype(treffer.size()) < hoechstens)
                    treffer.push_back({i, Rang(r)});
        return treffer;
    }

    // A database entry wins over an own one with the same key, wherever it stands in the list.
    // Among several of a kind the first one counts, and an unknown key gives nothing.
    std::optional<qsizetype> stelle(const QString& schluessel) const {
        std::optional<qsizetype> eigenes;
        for (qsizetype i = 0; i < m_eintraege.size(); ++i)
            if (m_eintraege[i].schluessel == schluessel) {
                if (!m_eintraege[i].eigenes)
                    return i;
                if (!eigenes)
                    eigenes = i;
            }
        return eigenes;
    }

private:
    // Looks at every place where the text occurs, since a later one can be better than the first.
    // In "bananenbrot, brot" the text "brot" is found at 7 behind an "n", inside a word, and at 13
    // behind a blank, which starts a word and decides the rank.
    static std::optional<Rang> rang(const QString& name, const QString& text) {
        std::optional<Rang> bester;
        for (qsizetype s = name.indexOf(text); s >= 0; s = name.indexOf(text, s + 1)) {
            // The test for 0 has to come first, as there is no character before the start. A
            // single 16-bit unit is looked at, so a hit right behind a surrogate pair counts as
            // the start of a word.
            const Rang r = s == 0                            ? Rang::Anfang
                           : !name[s - 1].isLetterOrNumber() ? Rang::Wortanfang
                                                             : Rang::Teil;
            if (!bester || r < *bester)
                bester = r;
        }
        return bester;
    }

    QList<Eintrag> m_eintraege;
    // Runs parallel to m_eintraege: the same position means the same entry.
    std::vector<Namensfaltung::Faltung> m_faltungen;
    std::vector<qsizetype> m_geordnet;
};

// The first half of a surrogate pair without its second. It is also the first half of "🍎", so as a
// typed text it meets whole characters as well as the lone one.
const QString einsamesSurrogat = QString(QChar(0xD83C));

QList<Eintrag> eintraege() {
    const QStringList besondere{
        u"Käse"_qs,
        u"Kaese"_qs,
        u"Kase"_qs,
        u"KÄSE, alt"_qs,
        u"Käsekäse Käse"_qs,
        u"Hüttenkäse"_qs,
        u"Kaesespaetzle"_qs,
        u"Müsli"_qs,
        u"Muesli"_qs,
        u"Queue"_qs,
        u"Aee Uee Oeoe"_qs,
        u"Weißbrot"_qs,
        u"Weissbrot"_qs,
        u"WEISSBROT"_qs,
        u"Brot Brot"_qs,
        u"Bananenbrot, Brot"_qs,
        u"Brot"_qs,
        u"Brot "_qs,
        u"  Brot   mit  Käse "_qs,
        u"\tApfel\r\n  Saft\v"_qs,
        u"Apfel\x1fSaft"_qs,
        u"Apfel"_qs,
        u"Apfelsaft"_qs,
        u"Apfel-Saft"_qs,
        u"Crème fraîche"_qs,
        u"Creme fraiche"_qs,
        u"Crème brûlée"_qs,
        u"Œufs à la neige"_qs,
        u"Smørrebrød"_qs,
        u"Ærtesuppe"_qs,
        u"ﬁsh ﬁngers"_qs,
        u"Milch 3,5 %"_qs,
        u"Milch3.5"_qs,
        u"Сыр творожный"_qs,
        u"Τυρί φέτα"_qs,
        u"豆腐 Tofu"_qs,
        u"Tofu豆腐"_qs,
        u"€uro-Brot"_qs,
        u"🍎 Apfel"_qs,
        u"Apfel🍎saft"_qs,
        u"𝐀pfel"_qs,
        u"Halb"_qs + einsamesSurrogat + u"apfel"_qs,
        QString(),
        u"   "_qs,
        u"é"_qs,
        // Sorted after all others, the only name that starts with its first word.
        u"Zwiebelkuchen nach Art des Hauses, mit viel Speck und Kümmel"_qs,
    };
    QList<Eintrag> e;
    for (const QString& name : besondere) {
        // The key is the name itself. With the own entry that follows, this makes pairs that
        // suchen() lists own food first while stelle() answers with the database food.
        e.append({name, name, false});
        // An own food of the same name, and one under a key of its own.
        e.append({name, name, true});
        e.append({u"eigen "_qs + name, name, true});
    }
    // Many names from pieces, so that hits lie in many blocks and equal names of equal length
    // are sorted by their folded forms.
    const QStringList stuecke{
        u"käse"_qs, u"kaese"_qs, u"brot"_qs, u"müsli"_qs, u"mues"_qs, u"apfel"_qs, u"saft"_qs,
        u"weiß"_qs, u"crème"_qs, u"oe"_qs,   u"ue"_qs,    u"a"_qs,    u"e"_qs,     u", "_qs,
        u" "_qs,    u"-"_qs,     u"Ö"_qs,    u"3"_qs,     u"x"_qs,    u"豆"_qs,    u"-zwiebel"_qs};
    // The fixed seed gives the same names on every run, so that a failure can be repeated.
    QRandomGenerator zufall(7);
    for (int i = 0; i < 12000; ++i) {
        QString name;
        // One to five pieces, none of them empty, so name[0] below exists.
        const int teile = 1 + int(zufall.bounded(5));
        for (int t = 0; t < teile; ++t)
            name += stuecke[zufall.bounded(stuecke.size())];
        if (zufall.bounded(2))
            name[0] = name[0].toUpper();
        e.append({QString::number(i), name, zufall.bounded(10) == 0});
    }
    return e;
}

// Turns hits into lines of position, rank and name, which a failed comparison can print. The
// position tells entries of equal names apart. The name is put in last, so that a "%" in it is not
// taken for a place to fill.
QStringList beschrieben(const QList<Eintrag>& eintraege, const std::vector<Treffer>& treffer) {
    QStringList b;
    for (const Treffer& t : treffer)
        b << u"%1 %2 %3"_qs.arg(t.stelle).arg(int(t.rang)).arg(eintraege[t.stelle].angezeigt);
    return b;
}

} // namespace

class Namensindexreferenztest : public QObject {
    Q_OBJECT

    QList<Eintrag> m_eintraege = eintraege();
    // Index and reference are built from the list declared above them and need it finished, so the
    // order of these members matters. Sharing one list is also what makes their positions
    // comparable.
    Namensindex m_index{m_eintraege};
    Referenz m_referenz{m_eintraege};

private slots:
    void wieDieReferenz_data() {
        QTest::addColumn<QString>("text");
        const QStringList texte{
            u"a"_qs,      u"e"_qs,       u"k"_qs,           u"kase"_qs,       u"kaese"_qs,
            u"käse"_qs,   u"KÄSE"_qs,    u"kaes"_qs,        u"kae"_qs,        u"ae"_qs,
            u"ue"_qs,     u"oe"_qs,      u"u"_qs,           u"queue"_qs,      u"que"_qs,
            u"muesli"_qs, u"müsli"_qs,   u"musli"_qs,       u"brot"_qs,       u"brot brot"_qs,
            u"ss"_qs,     u"ß"_qs,       u"weiss"_qs,       u"weiß"_qs,       u"creme"_qs,
            u"crème"_qs,  u"oeufs"_qs,   u"œ"_qs,           u"ø"_qs,          u"smor"_qs,
            u"fish"_qs,   u"ﬁ"_qs,       u"3"_qs,           u"3,5"_qs,        u"5"_qs,
            u"apfel"_qs,  u" apfel "_qs, u"apfel  saft"_qs, u"apfel saft"_qs, u"l s"_qs,
            u"-saft"_qs,  u", "_qs,      u"сыр"_qs,         u"ТВОР"_qs,       u"φέτα"_qs,
            u"φετα"_qs,   u"豆"_qs,      u"豆腐"_qs,        u"tofu"_qs,       u"€"_qs,
            u"🍎"_qs,      u"𝐀"_qs,       einsamesSurrogat,  u"é"_qs,          u"x"_qs,
            u"xx"_qs,     u"xyz"_qs,     u"zwiebel"_qs,     QString(),        u"   "_qs,
        };
        for (const QString& text : texte)
            QTest::newRow(qPrintable(u"„%1“"_qs.arg(text))) << text;
    }
    void wieDieReferenz() {
        QFETCH(QString, text);
        // Small limits end the search inside a rank or between two, where stopping a block too
        // early would show; the large ones let it run far or to its end.
        for (const qsizetype hoechstens :
             {unbegrenzt, qsizetype(1), qsizetype(7), qsizetype(50), qsizetype(5000)})
            QCOMPARE(beschrieben(m_eintraege, m_index.suchen(text, hoechstens)),
                     beschrieben(m_eintraege, m_referenz.suchen(text, hoechstens)));
        QVERIFY(m_index.suchen(text, 0).empty());
    }

    // The index folds its names in one buffer, character by character where that gives the same.
    void anhaengenWieFalten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii, blanks") << u"\t Apfel \r\n SAFT  "_qs;
        QTest::newRow("umlauts spelt with e") << u"Kaese Muesli Oel"_qs;
        // No-break, em and ideographic space count as blanks for simplified(), so they have to
        // shrink to one plain blank inside and vanish at the end.
        QTest::newRow("blanks beyond ascii") << u"Brot\u00a0\u2003mit\u3000Käse\u00a0"_qs;
        // U+00A8 decomposes by compatibility into a blank and a combining mark. That blank arises
        // only after simplified() has run, so it must not be treated like a typed one.
        QTest::newRow("spacing diaeresis") << u"a\u00a8b"_qs;
        QTest::newRow("ligatures, ß") << u"ﬁsch ﬂan Straße ǅ"_qs;
        // U+0345 belongs behind U+0301 in canonical order. Decomposing one character at a time
        // would leave the two as typed, while normalising the whole text swaps them.
        QTest::newRow("marks out of canonical order") << u"a\u0345\u0301 ᾳ\u0301 e\u0323\u0302"_qs;
        // Case folding turns the combining U+0345 into the letter iota, so a mark becomes a
        // letter.
        QTest::newRow("ypogegrammeni") << u"ᾼ ᾷ \u0345"_qs;
        QTest::newRow("hangul, cjk, cyrillic") << u"김치 豆腐 Сыр"_qs;
        QTest::newRow("beyond 16 bits") << u"🍎 𝐀pfel"_qs;
        QTest::newRow("lone surrogate") << u"Halb"_qs + einsamesSurrogat + u"Apfel"_qs;
        QTest::newRow("empty") << QString();
    }
    void anhaengenWieFalten() {
        QFETCH(QString, text);
        const Namensfaltung::Faltung erwartet = Namensfaltung::falten(text.simplified());
        QString formen = u"davor"_qs;
        // The buffer already holds five characters, which must stay in front. The call returns the
        // length of the first form; the second follows directly behind it.
        const qsizetype laenge = Namensfaltung::anhaengen(text, formen);
        QCOMPARE(formen.sliced(5, laenge), erwartet.grundform);
        const QString zweite = formen.sliced(5 + laenge);
        // Nothing behind the first form means that both forms are equal.
        QCOMPARE(zweite.isEmpty() ? erwartet.grundform : zweite, erwartet.zusammengezogen);
    }

    void stelleUndFaltungWieDieReferenz() {
        for (qsizetype i = 0; i < m_eintraege.size(); ++i) {
            const Eintrag& e = m_eintraege[i];
            QCOMPARE(m_index.stelle(e.schluessel), m_referenz.stelle(e.schluessel));
            const Namensfaltung::Faltung erwartet = Namensfaltung::falten(e.angezeigt.simplified());
            QCOMPARE(m_index.faltung(i).grundform, erwartet.grundform);
            QCOMPARE(m_index.faltung(i).zusammengezogen, erwartet.zusammengezogen);
        }
        QCOMPARE(m_index.stelle(u"gibt es nicht"_qs), std::nullopt);
        // An index made without entries has to answer too, instead of reaching into lists it does
        // not have.
        QCOMPARE(Namensindex().stelle(u"Käse"_qs), std::nullopt);
        QVERIFY(Namensindex().suchen(u"a"_qs).empty());
    }
};

// A core application is enough, as no window is opened. The moc include that follows is needed
// because the class with Q_OBJECT stands in this source file.
QTEST_GUILESS_MAIN(Namensindexreferenztest)
#include "tst_namensindexreferenz.moc"
