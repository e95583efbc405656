// Our food table against the Swiss Food Composition Database, for foods that are the same in
// both (raw with raw, same cut, same fat level). It compares values; none is taken from there.
// Without the Swiss file the test is skipped (exit code 77).
//
// Tolerances: energy 10 % (at least 5 kcal); protein, fat, carbohydrate and fibre 15 % (at least
// 1 g); minerals, cholesterol and vitamins 35 %, at least the amount below which food tables
// differ by rounding and natural spread (10 mg sodium, calcium and magnesium, 30 mg potassium,
// 20 mg phosphorus and cholesterol, 0.5 mg iron, 20 µg vitamin A, 0.05 mg B vitamins, 3 mg
// vitamin C). Vitamin A is compared on our scale, which the importer computes from the file.
#include "Lebensmitteltabelle.h"
#include "SchweizerImport.h"

#include <QFile>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Datenmodul::Feld)

namespace {

const QString schweizerDatei = QStringLiteral(TAFELRAT_SCHWEIZ_CSV);

struct Toleranz {
    float anteil;
    float mindestens;
};

Toleranz toleranz(Datenmodul::Feld f) {
    switch (f) {
    case Datenmodul::Kal:
        return {0.10f, 5};
    case Datenmodul::Protein:
    case Datenmodul::Fett:
    case Datenmodul::Kh:
    case Datenmodul::Bs:
        return {0.15f, 1};
    case Datenmodul::Na:
    case Datenmodul::Ca:
    case Datenmodul::Ma:
        return {0.35f, 10};
    case Datenmodul::Ka:
        return {0.35f, 30};
    case Datenmodul::Ph:
    case Datenmodul::Chol:
        return {0.35f, 20};
    case Datenmodul::Fe:
        return {0.35f, 0.5f};
    case Datenmodul::Vita:
        return {0.35f, 20};
    case Datenmodul::Vitc:
        return {0.35f, 3};
    default: // B vitamins
        return {0.35f, 0.05f};
    }
}

struct Paar {
    const char* unser;
    const char* schweiz;
    QList<Datenmodul::Feld> felder;
};

// The values each pair is compared in: where the food is a source, and where our table was once
// wrong (water minerals per litre, rum's strength taken for grams, lemon energy, pumpkin seeds
// without room for minerals, vitamin A of carotene on two scales, honeydew melon, coffee,
// avocado, beef liver).
const QList<Paar> paare = {
    {"Leitungswasser",
     "Trinkwasser (Mittelwert Schweiz)",
     {Datenmodul::Ca, Datenmodul::Ma, Datenmodul::Na}},
    {"Wodka", "Spirituosen 40 vol% (z.B. Brandy, Gin)", {Datenmodul::Kal}},
    {"Rum", "Spirituosen 40 vol% (z.B. Brandy, Gin)", {Datenmodul::Kal}},
    {"Zitrone", "Zitrone, roh", {Datenmodul::Kal, Datenmodul::Ca, Datenmodul::Vitc}},
    {"Kürbiskerne", "Kürbiskerne", {Datenmodul::Protein, Datenmodul::Fett, Datenmodul::Kh}},
    {"Spinat, roh", "Spinat, roh", {Datenmodul::Vita, Datenmodul::Fe, Datenmodul::Ka}},
    {"Karotte, roh", "Karotte, roh", {Datenmodul::Vita, Datenmodul::Kal}},
    {"Honigmelone", "Honigmelone, roh", {Datenmodul::Kal, Datenmodul::Kh, Datenmodul::Vita}},
    {"Kaffee", "Kaffee, schwarz, ungezuckert", {Datenmodul::Ka}},
    {"Avocado", "Avocado, roh", {Datenmodul::Fett}},
    {"Rinderleber", "Rind, Leber, roh", {Datenmodul::Vita, Datenmodul::Fe, Datenmodul::B2}},
    {"Butter", "Vorzugsbutter", {Datenmodul::Kal, Datenmodul::Fett, Datenmodul::Vita}},
    {"Kuhmilch 3,5 % Fett",
     "Vollmilch, pasteurisiert",
     {Datenmodul::Kal, Datenmodul::Protein, Datenmodul::Ca}},
    {"Haferflocken",
     "Haferflocken",
     {Datenmodul::Kal, Datenmodul::Protein, Datenmodul::Kh, Datenmodul::Bs}},
    {"Apfel, roh", "Apfel, roh", {Datenmodul::Kal, Datenmodul::Kh, Datenmodul::Ka}},
    {"Banane", "Banane, roh", {Datenmodul::Kal, Datenmodul::Kh, Datenmodul::Ka}},
    {"Hühnerei, roh",
     "Hühnerei, ganz, roh",
     {Datenmodul::Protein, Datenmodul::Fett, Datenmodul::Chol}},
    {"Kartoffeln, roh",
     "Kartoffel, geschält, roh",
     {Datenmodul::Kal, Datenmodul::Kh, Datenmodul::Ka, Datenmodul::Vitc}},
    {"Linsen, getrocknet",
     "Linse, ganz, getrocknet",
     {Datenmodul::Protein, Datenmodul::Bs, Datenmodul::Fe}},
    {"Emmentaler 45 % Fett i. Tr.",
     "Emmentaler, vollfett",
     {Datenmodul::Protein, Datenmodul::Fett, Datenmodul::Ca}},
    {"Lachs", "Lachs, Zucht, roh", {Datenmodul::Protein, Datenmodul::Fett}},
    {"Weizenbrot", "Weissbrot", {Datenmodul::Kal, Datenmodul::Kh}},
    {"Orange", "Orange, roh", {Datenmodul::Vitc, Datenmodul::Kh}},
};

const char* feldname(Datenmodul::Feld f) {
    static const char* const namen[] = {"kal",  "protein", "fett", "kh", "bs",  "chol",
                                        "na",   "ka",      "ca",   "ph", "ma",  "fe",
                                        "vita", "b1",      "b2",   "b6", "vitc"};
    return namen[f];
}

} // namespace

class Schweizvergleich : public QObject {
    Q_OBJECT

    Lebensmittelverzeichnis m_unsere;
    Lebensmittelverzeichnis m_schweiz;

private slots:
    void initTestCase() {
        QFile tabelle(QStringLiteral(TAFELRAT_TABELLE));
        QVERIFY(tabelle.open(QIODevice::ReadOnly));
        const auto inhalt = Lebensmitteltabelle::lesen(tabelle.readAll());
        QVERIFY(inhalt.fehler.isEmpty());
        m_unsere = inhalt.daten;
        QFile schweiz(schweizerDatei);
        QVERIFY(schweiz.open(QIODevice::ReadOnly));
        m_schweiz = SchweizerImport::lesen(schweiz).daten;
    }

    void gleicheLebensmittel_data() {
        QTest::addColumn<QString>("unser");
        QTest::addColumn<QString>("schweiz");
        QTest::addColumn<Datenmodul::Feld>("feld");
        for (const Paar& p : paare) {
            for (const Datenmodul::Feld f : p.felder)
                QTest::addRow("%s: %s", p.unser, feldname(f))
                    << QString::fromUtf8(p.unser) << QString::fromUtf8(p.schweiz) << f;
        }
    }
    void gleicheLebensmittel() {
        QFETCH(QString, unser);
        QFETCH(QString, schweiz);
        QFETCH(Datenmodul::Feld, feld);
        QVERIFY2(m_unsere.contains(unser), qPrintable(unser));
        QVERIFY2(m_schweiz.contains(schweiz), qPrintable(schweiz));
        const float wir = m_unsere[unser].wert(feld);
        const float sie = m_schweiz[schweiz].wert(feld);
        const Toleranz t = toleranz(feld);
        const float erlaubt = std::max(t.mindestens, t.anteil * sie);
        QVERIFY2(
            std::abs(wir - sie) <= erlaubt,
            qPrintable(
                u"%1 bei uns, %2 in der Schweizer Tabelle, erlaubt ± %3"_s.arg(wir).arg(sie).arg(
                    erlaubt)));
    }
};

QTEST_GUILESS_MAIN(Schweizvergleich)
#include "tst_schweizvergleich.moc"
