// Recipes that hold recipes: the order to compute them in, each once and after what it holds,
// and the cycles that are refused with their way round.
#include "Rezeptaufloesung.h"

#include <QHash>
#include <QTest>

using namespace Rezeptaufloesung;

using Rezepte = QHash<QString, QStringList>;

// Feeds small recipe books to reihenfolge() and compares what comes back: either the order to
// compute in, ending with the asked recipe, or a Kreis with the way round. The stored recipes
// reach it as a lookup function made by aus(), while the asked recipe's ingredients are passed
// separately and count before stored ones. One case checks a very deep chain, another the wording
// of the refusal.
class Rezeptaufloesungtest : public QObject {
    Q_OBJECT

    static Zutatenliste aus(const Rezepte& rezepte) {
        // The lambda holds its own copy of the hash, so it stays valid after the argument is gone.
        // No value means a plain food; an empty list would be a recipe without ingredients.
        return [rezepte](const QString& schluessel) -> std::optional<QStringList> {
            const auto it = rezepte.constFind(schluessel);
            if (it == rezepte.constEnd())
                return std::nullopt;
            return *it;
        };
    }

private slots:
    void ordnetOderVerweigert_data() {
        QTest::addColumn<Rezepte>("gespeichert");
        QTest::addColumn<QString>("rezept");
        QTest::addColumn<QStringList>("zutaten");
        QTest::addColumn<bool>("kreis");
        QTest::addColumn<QStringList>("erwartet"); // the order, or the way round

        const Rezepte bruehe{{u"Brühe"_qs, {u"Suppenhuhn"_qs, u"Wasser"_qs}}};
        QTest::newRow("plain foods only")
            << Rezepte{} << u"Haferbrei"_qs << QStringList{u"Haferflocken"_qs, u"Milch"_qs} << false
            << QStringList{u"Haferbrei"_qs};
        QTest::newRow("no ingredients")
            << Rezepte{} << u"Leer"_qs << QStringList{} << false << QStringList{u"Leer"_qs};
        QTest::newRow("a recipe inside")
            << bruehe << u"Eintopf"_qs << QStringList{u"Kartoffeln"_qs, u"Brühe"_qs} << false
            << QStringList{u"Brühe"_qs, u"Eintopf"_qs};
        // Suppe comes first and pulls Brühe ahead of itself; Risotto and Menü then find Brühe
        // already placed. Plain foods such as Nudeln do not appear in the order.
        QTest::newRow("held twice, computed once")
            << Rezepte{{u"Brühe"_qs, {u"Wasser"_qs}},
                       {u"Suppe"_qs, {u"Brühe"_qs, u"Nudeln"_qs}},
                       {u"Risotto"_qs, {u"Reis"_qs, u"Brühe"_qs}}}
            << u"Menü"_qs << QStringList{u"Suppe"_qs, u"Risotto"_qs, u"Brühe"_qs} << false
            << QStringList{u"Brühe"_qs, u"Suppe"_qs, u"Risotto"_qs, u"Menü"_qs};
        QTest::newRow("holds itself")
            << Rezepte{} << u"Brei"_qs << QStringList{u"Milch"_qs, u"Brei"_qs} << true
            << QStringList{u"Brei"_qs, u"Brei"_qs};
        // The stored Brühe is harmless; the cycle arises from its new ingredient Eintopf, which
        // holds Brühe.
        QTest::newRow("through another, as about to be saved")
            << Rezepte{{u"Eintopf"_qs, {u"Brühe"_qs}}, {u"Brühe"_qs, {u"Wasser"_qs}}} << u"Brühe"_qs
            << QStringList{u"Eintopf"_qs} << true
            << QStringList{u"Brühe"_qs, u"Eintopf"_qs, u"Brühe"_qs};
        // The two stored recipes hold each other, but Brühe's new list drops Eintopf, so the walk
        // never gets there.
        QTest::newRow("new ingredients replace the stored ones")
            << Rezepte{{u"Eintopf"_qs, {u"Brühe"_qs}}, {u"Brühe"_qs, {u"Eintopf"_qs}}}
            << u"Brühe"_qs << QStringList{u"Wasser"_qs} << false << QStringList{u"Brühe"_qs};
        // The way round starts at A, where the cycle closes, and leaves out Menü, which merely
        // leads to it.
        QTest::newRow("a cycle further down")
            << Rezepte{{u"A"_qs, {u"B"_qs}}, {u"B"_qs, {u"C"_qs}}, {u"C"_qs, {u"A"_qs}}}
            << u"Menü"_qs << QStringList{u"A"_qs} << true
            << QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"A"_qs};
    }
    void ordnetOderVerweigert() {
        QFETCH(Rezepte, gespeichert);
        QFETCH(QString, rezept);
        QFETCH(QStringList, zutaten);
        QFETCH(bool, kreis);
        QFETCH(QStringList, erwartet);
        const auto r = reihenfolge(rezept, zutaten, aus(gespeichert));
        QCOMPARE(std::holds_alternative<Kreis>(r), kreis);
        QCOMPARE(kreis ? std::get<Kreis>(r).weg : std::get<QStringList>(r), erwartet);
    }

    void langeKette() {
        // Deeper than a recursive walk's stack would allow.
        Rezepte rezepte;
        // Recipes 1 to 199999 each hold the next number, and 200000 is not stored, so it is a
        // plain food. With the asked recipe 0 that makes 200000 entries, from 199999 down to 0.
        const int tiefe = 200000;
        for (int i = 1; i < tiefe; ++i)
            rezepte.insert(QString::number(i), {QString::number(i + 1)});
        const auto r = reihenfolge(u"0"_qs, {u"1"_qs}, aus(rezepte));
        QCOMPARE(std::get<QStringList>(r).size(), tiefe);
        QCOMPARE(std::get<QStringList>(r).front(), QString::number(tiefe - 1));
        QCOMPARE(std::get<QStringList>(r).back(), u"0"_qs);
    }

    void meldungZeigtDenWeg() {
        QCOMPARE(meldung({{u"Eintopf"_qs, u"Brühe"_qs, u"Eintopf"_qs}}),
                 u"Ein Rezept kann sich nicht selbst enthalten: Eintopf → Brühe → Eintopf."_qs);
    }
};

QTEST_GUILESS_MAIN(Rezeptaufloesungtest)
#include "tst_rezeptaufloesung.moc"
