// The diary's owner: what it keeps survives closing, entries keep the user's order through every
// kind of insert, move, copy and removal, bad input and a disk that refuses writing change
// nothing.
#include "Tagebuch.h"
#include "zuverlaessigkeit/Testheim.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <bit>
#include <map>

namespace {

// A fixed Monday, so that the results do not depend on the day the test runs.
const QDate montag(2024, 3, 4);

// The foods of each meal of each day, in their order, as the diary lists them.
using Tage = std::map<std::pair<QDate, Mahlzeit>, QStringList>;

// Relies on the diary listing each meal's entries by position. The range spans every date the
// tests use, so a stray entry on another day shows up in a comparison as well.
Tage tage(const Tagebuch& tagebuch) {
    Tage t;
    for (const Tagebucheintrag& e : tagebuch.eintraege(QDate(1, 1, 1), QDate(9999, 12, 31))) {
        QStringList& liste = t[{e.datum, e.mahlzeit}];
        // Positions run 0, 1, … without gaps; a wrong one shows in the list.
        if (e.position != liste.size())
            liste << QStringLiteral("(position %1)").arg(e.position);
        // With positions 0 and 2, the second entry meets a list of size 1, so "(position 2)" is
        // put before its food and the comparison with the expected list fails visibly.
        liste << e.lebensmittel;
    }
    return t;
}

// Runs all meals together in the diary's order; a test that must tell meals apart uses tage()
// instead.
QStringList namen(const QList<Tagebucheintrag>& eintraege) {
    QStringList n;
    for (const Tagebucheintrag& e : eintraege)
        n << e.lebensmittel;
    return n;
}

} // namespace

// Each test creates its Testheim before its diary, so the diary is destroyed first and its folder
// afterwards. Changes report failure as an optional text: comparing with std::nullopt expects
// success, while QVERIFY on the bare result expects a refusal. Inserting and copying return that
// text as fehler, next to the new id or ids in wert.
class Tagebuchtest : public QObject {
    Q_OBJECT
private slots:
    // The file must not appear on opening, reading, or a change that is refused or has nothing to
    // do; the first accepted insert creates it.
    void erstDerErsteEintragLegtDieDateiAn() {
        Testheim heim;
        Tagebuch tagebuch;
        QCOMPARE(tagebuch.oeffnen(), std::nullopt);
        QVERIFY(tagebuch.eintraege(montag).isEmpty());
        // Nothing to remove, nothing to copy: still no file.
        QVERIFY(tagebuch.entfernen(1));
        // Copying an empty day succeeds without doing anything, whereas removing an id that does
        // not exist, as above, is refused.
        QCOMPARE(tagebuch.tagKopieren(montag, montag.addDays(1)).fehler, std::nullopt);
        QVERIFY(tagebuch.einfuegen(QDate(), Mahlzeit::Abendessen, 0, "Brot", 50).fehler);
        QVERIFY(!QFileInfo::exists(Datenordner::tagebuch()));
        QVERIFY(!tagebuch.einfuegen(montag, Mahlzeit::Abendessen, 0, "Brot", 50).fehler);
        QVERIFY(QFileInfo::exists(Datenordner::tagebuch()));
    }

    // Three days, two meals, foods put in front, between and behind; amounts that only a float
    // holds exactly; the first and the last day QDate knows.
    void eintraegeUeberstehenDasSchliessen() {
        Testheim heim;
        const QList<QDate> tageListe = {QDate(1, 1, 1), montag, QDate(9999, 12, 31)};
        // Lives outside the block so that it outlasts the first diary, which is closed at the
        // block's end before the second one opens the file.
        QList<Tagebucheintrag> erwartet;
        {
            Tagebuch tagebuch;
            tagebuch.oeffnen();
            for (const QDate& tag : tageListe) {
                // The evening is filled before breakfast, so finding breakfast first below shows
                // that the order comes from the meal and not from the time of insertion.
                for (const Mahlzeit m : {Mahlzeit::Abendessen, Mahlzeit::Fruehstueck}) {
                    // The four inserts build the list step by step: Käse; Brot, Käse; Brot,
                    // Butter, Käse; and with -1 for the end, Brot, Butter, Käse, Tee.
                    QVERIFY(!tagebuch.einfuegen(tag, m, 0, "Käse", 0.1f, "Scheibe").fehler);
                    QVERIFY(!tagebuch.einfuegen(tag, m, 0, "Brot", 1e-7f).fehler);
                    QVERIFY(!tagebuch.einfuegen(tag, m, 1, "Butter", 123456.79f).fehler);
                    QVERIFY(!tagebuch.einfuegen(tag, m, -1, "Tee", 250).fehler);
                }
                QCOMPARE(namen(tagebuch.eintraege(tag)),
                         QStringList(
                             {"Brot", "Butter", "Käse", "Tee", "Brot", "Butter", "Käse", "Tee"}));
                QCOMPARE(tagebuch.eintraege(tag).first().mahlzeit, Mahlzeit::Fruehstueck);
            }
            erwartet = tagebuch.eintraege(QDate(1, 1, 1), QDate(9999, 12, 31));
            // Each day is listed once although it has two meals, and both ends of the range belong
            // to it.
            QCOMPARE(tagebuch.tageMitEintraegen(QDate(1, 1, 1), QDate(9999, 12, 31)), tageListe);
            QCOMPARE(tagebuch.tageMitEintraegen(montag.addDays(-1), montag.addDays(1)),
                     QList<QDate>{montag});
        }
        Tagebuch tagebuch;
        QCOMPARE(tagebuch.oeffnen(), std::nullopt);
        const QList<Tagebucheintrag> gelesen =
            tagebuch.eintraege(QDate(1, 1, 1), QDate(9999, 12, 31));
        QCOMPARE(gelesen, erwartet);
        // Three days with two meals of four foods each.
        QCOMPARE(gelesen.size(), 24);
        const auto kaese = std::find_if(gelesen.begin(), gelesen.end(),
                                        [](const auto& e) { return e.lebensmittel == "Käse"; });
        // QCOMPARE allows floats a small difference, so the bits are compared to show that 0.1f
        // came back unchanged.
        QCOMPARE(std::bit_cast<quint32>(kaese->menge), std::bit_cast<quint32>(0.1f));
        QCOMPARE(kaese->portion, QString("Scheibe"));
        QCOMPARE(gelesen[1].menge, 123456.79f);
    }

    // A copied meal goes behind what the target day already has in the same meal; other meals of
    // the source day stay out of it.
    void mahlzeitAufMorgenKopieren() {
        Testheim heim;
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        const QDate morgen = montag.addDays(1);
        tagebuch.einfuegen(montag, Mahlzeit::Fruehstueck, -1, "Müsli", 80);
        tagebuch.einfuegen(montag, Mahlzeit::Fruehstueck, -1, "Milch", 200, "Glas");
        tagebuch.einfuegen(montag, Mahlzeit::Mittagessen, -1, "Suppe", 300);
        tagebuch.einfuegen(morgen, Mahlzeit::Fruehstueck, -1, "Kaffee", 150);
        // Created after the preparing inserts, so it counts the copy alone.
        QSignalSpy geaendert(&tagebuch, &Tagebuch::geaendert);
        const auto kopie = tagebuch.mahlzeitKopieren(montag, Mahlzeit::Fruehstueck, morgen);
        QCOMPARE(kopie.fehler, std::nullopt);
        QCOMPARE(kopie.wert.size(), 2);
        // Two entries are copied but the signal comes once, with the target day; the source day
        // has not changed.
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(geaendert[0][0].toDate(), morgen);
        const QList<Tagebucheintrag> tag = tagebuch.eintraege(morgen);
        QCOMPARE(namen(tag), QStringList({"Kaffee", "Müsli", "Milch"}));
        // The new ids come in the order of the source: wert[1] belongs to Milch, which stands at
        // index 2 behind Kaffee and Müsli.
        QCOMPARE(tag[2].id, kopie.wert[1]);
        QCOMPARE(tag[2].menge, 200.0f);
        QCOMPARE(tag[2].portion, QString("Glas"));
        QCOMPARE(namen(tagebuch.eintraege(montag)), QStringList({"Müsli", "Milch", "Suppe"}));
    }

    void ueberMahlzeitenVerschieben() {
        Testheim heim;
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        QList<qint64> ids;
        for (const char* n : {"A", "B", "C"})
            ids << tagebuch.einfuegen(montag, Mahlzeit::Fruehstueck, -1, n, 10).wert;
        tagebuch.einfuegen(montag, Mahlzeit::Abendessen, -1, "X", 10);
        QSignalSpy geaendert(&tagebuch, &Tagebuch::geaendert);
        // Place 1 of the evening is behind X. Source and target lie on the same day, so one signal
        // is enough.
        QCOMPARE(tagebuch.verschieben(ids[0], montag, Mahlzeit::Abendessen, 1), std::nullopt);
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(tage(tagebuch), Tage({{{montag, Mahlzeit::Fruehstueck}, {"B", "C"}},
                                       {{montag, Mahlzeit::Abendessen}, {"X", "A"}}}));
        // The ids come from two different meals, and the order of the list decides the new order:
        // C before A.
        QCOMPARE(tagebuch.verschiebenNach({ids[2], ids[0]}, montag.addDays(1),
                                          Mahlzeit::Zwischenmahlzeit),
                 std::nullopt);
        // One signal from the first move and two from this one, which takes entries from Monday to
        // Tuesday.
        QCOMPARE(geaendert.size(), 3);
        QCOMPARE(tage(tagebuch),
                 Tage({{{montag, Mahlzeit::Fruehstueck}, {"B"}},
                       {{montag, Mahlzeit::Abendessen}, {"X"}},
                       {{montag.addDays(1), Mahlzeit::Zwischenmahlzeit}, {"C", "A"}}}));
        // An entry that is gone leaves everything as it was.
        QVERIFY(tagebuch.entfernen(ids[1]) == std::nullopt);
        // ids[0] still exists and stands first in the list, yet it must not move: one missing id
        // refuses the whole call, so both entries stay on Tuesday.
        QVERIFY(tagebuch.verschiebenNach({ids[0], ids[1]}, montag, Mahlzeit::Fruehstueck));
        QCOMPARE(tagebuch.eintraege(montag.addDays(1)).size(), 2);
    }

    // Random inserts, moves, copies and removals against a model of the meals' lists.
    void zufaelligeFolgeWieImModell() {
        // Each step changes the diary and the model in the same way; at the end both must hold the
        // same entries in the same places. The model's names are unique, and ids leads from such a
        // name to the entry in the diary.
        Testheim heim;
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        // Without the variable the seed is 7, so a run can be repeated; another value gives
        // another sequence.
        QRandomGenerator zufall(qEnvironmentVariableIntValue("TAFELRAT_SEED") + 7);
        Tage modell;
        std::map<QString, qint64> ids;
        const auto irgendeinTag = [&] { return montag.addDays(zufall.bounded(3)); };
        const auto irgendeineMahlzeit = [&] { return Mahlzeit(zufall.bounded(anzahlMahlzeiten)); };
        // Looking up a meal in the model can leave an empty list behind, so empty ones are passed
        // over. Without any entry there is nothing to remove, move or copy, and the result is
        // std::nullopt.
        const auto irgendeiner = [&]() -> std::optional<std::pair<QDate, Mahlzeit>> {
            std::vector<std::pair<QDate, Mahlzeit>> belegt;
            for (const auto& [wo, liste] : modell)
                if (!liste.isEmpty())
                    belegt.push_back(wo);
            if (belegt.empty())
                return std::nullopt;
            return belegt[zufall.bounded(int(belegt.size()))];
        };
        for (int schritt = 0; schritt < 300; ++schritt) {
            const int art = zufall.bounded(5);
            const auto wo = irgendeiner();
            // Inserting has two of the five numbers, and is also the way out while the model is
            // empty.
            if (art <= 1 || !wo) {
                const std::pair ziel{irgendeinTag(), irgendeineMahlzeit()};
                const QString name = QString::number(schritt);
                // Also draws places outside the meal: with three foods the range is -1 to 4, where
                // 0 to 3 are real places.
                const int position = zufall.bounded(-1, int(modell[ziel].size()) + 2);
                ids[name] = tagebuch.einfuegen(ziel.first, ziel.second, position, name, 1).wert;
                QStringList& liste = modell[ziel];
                // The model has to do itself what the diary is expected to do: with three foods,
                // both -1 and 4 become 3, the end.
                liste.insert(position < 0 || position > liste.size() ? liste.size() : position,
                             name);
            } else if (art == 2) {
                QStringList& liste = modell[*wo];
                const QString name = liste.takeAt(zufall.bounded(int(liste.size())));
                QCOMPARE(tagebuch.entfernen(ids[name]), std::nullopt);
            } else if (art == 3) {
                // Taken out before the target's size is read, because the target may be the same
                // meal and the position counts without the moved entry. From a, b, c, taking a
                // leaves two foods; place 2 then gives b, c, a.
                const QString name = modell[*wo].takeAt(zufall.bounded(int(modell[*wo].size())));
                const std::pair ziel{irgendeinTag(), irgendeineMahlzeit()};
                const int position = zufall.bounded(int(modell[ziel].size()) + 1);
                // The id is not updated afterwards: an entry must keep it through a move.
                QCOMPARE(tagebuch.verschieben(ids[name], ziel.first, ziel.second, position),
                         std::nullopt);
                modell[ziel].insert(position, name);
            } else {
                const std::pair ziel{irgendeinTag(), irgendeineMahlzeit()};
                // Only the day changes, the meal stays. The target may be the source day itself,
                // which then holds the meal's foods twice.
                const auto kopie = tagebuch.mahlzeitKopieren(wo->first, wo->second, ziel.first);
                QCOMPARE(kopie.fehler, std::nullopt);
                // A copy of the list, not a reference: when source and target are the same meal,
                // the loop would otherwise run over a list that grows with each round.
                const QStringList quelle = modell[*wo];
                for (qsizetype i = 0; i < quelle.size(); ++i) {
                    // Keeps the names unique: food 12 copied in step 40 becomes 12'40 in the
                    // model.
                    const QString name = quelle[i] + "'" + QString::number(schritt);
                    modell[{ziel.first, wo->second}] << name;
                    ids[name] = kopie.wert[i];
                }
            }
        }
        // Compared by id, since the diary keeps the plain food name for a copy, and the model's
        // 12'40 would never match it.
        Tage gelesen;
        for (const Tagebucheintrag& e : tagebuch.eintraege(montag, montag.addDays(2))) {
            QCOMPARE(e.position, int(gelesen[std::pair(e.datum, e.mahlzeit)].size()));
            gelesen[{e.datum, e.mahlzeit}] << QString::number(e.id);
        }
        // The lists read from the diary exist only where there is an entry, so the model's empty
        // ones have to go before the comparison.
        std::erase_if(modell, [](const auto& paar) { return paar.second.isEmpty(); });
        for (auto& [wo, liste] : modell)
            for (QString& name : liste)
                name = QString::number(ids[name]);
        QCOMPARE(gelesen, modell);
    }

    // Each row spoils one of the three values and leaves the other two valid, so a refusal can
    // only come from that one.
    void falscheEingabeAendertNichts_data() {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("lebensmittel");
        QTest::addColumn<float>("menge");
        QTest::newRow("negative amount") << montag << "Brot" << -1.0f;
        QTest::newRow("not a number")
            << montag << "Brot" << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite") << montag << "Brot" << std::numeric_limits<float>::infinity();
        QTest::newRow("no date") << QDate() << "Brot" << 10.0f;
        QTest::newRow("no food") << montag << "" << 10.0f;
    }
    // The bad value is tried on an insert and, where it applies, on an entry that already exists;
    // neither may change the entry or send a signal.
    void falscheEingabeAendertNichts() {
        QFETCH(QDate, datum);
        QFETCH(QString, lebensmittel);
        QFETCH(float, menge);
        Testheim heim;
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        const qint64 id = tagebuch.einfuegen(montag, Mahlzeit::Mittagessen, 0, "Reis", 90).wert;
        QSignalSpy geaendert(&tagebuch, &Tagebuch::geaendert);
        QVERIFY(tagebuch.einfuegen(datum, Mahlzeit::Mittagessen, 0, lebensmittel, menge).fehler);
        // Both checks are needed: a comparison with NaN is false, so menge < 0 alone would miss
        // it, and -1 is finite.
        if (!std::isfinite(menge) || menge < 0)
            QVERIFY(tagebuch.mengeSetzen(id, menge));
        if (!datum.isValid())
            QVERIFY(tagebuch.verschieben(id, datum, Mahlzeit::Abendessen, 0));
        QVERIFY(geaendert.isEmpty());
        QCOMPARE(namen(tagebuch.eintraege(montag)), QStringList{"Reis"});
        QCOMPARE(tagebuch.eintraege(montag).first().menge, 90.0f);
    }

    // Writes everything the diary keeps besides meals, closes it, and checks on a second diary
    // what was read back.
    void gewichteRezeptePortionenFavoriten() {
        Testheim heim;
        const Tagebuch::Rezept eintopf{"Eintopf", 4, 1800.5f, {{"Linsen", 250}, {"Möhre", 120}}};
        {
            Tagebuch tagebuch;
            tagebuch.oeffnen();
            QSignalSpy gewichte(&tagebuch, &Tagebuch::gewichteGeaendert);
            QCOMPARE(tagebuch.gewichtSetzen(montag, 80.3f), std::nullopt);
            // A day has one weight: the second value replaces 80.3, and only 80.1 is read back.
            QCOMPARE(tagebuch.gewichtSetzen(montag, 80.1f), std::nullopt);
            QCOMPARE(tagebuch.gewichtSetzen(montag.addDays(7), 79.6f), std::nullopt);
            QCOMPARE(tagebuch.gewichtSetzen(montag.addDays(9), 79.0f), std::nullopt);
            QVERIFY(tagebuch.gewichtSetzen(montag, 0));
            QCOMPARE(tagebuch.gewichtEntfernen(montag.addDays(9)), std::nullopt);
            // Four weights set and one removed; the refused weight of 0 sends nothing.
            QCOMPARE(gewichte.size(), 5);
            QCOMPARE(tagebuch.rezeptSetzen({"Eintopf", 2, {}, {{"Erbsen", 1}}}), std::nullopt);
            // Same name as the recipe before, so it replaces it: the list later shows Eintopf
            // once, with these values. The refused Brei must not appear there.
            QCOMPARE(tagebuch.rezeptSetzen(eintopf), std::nullopt);
            QVERIFY(tagebuch.rezeptSetzen({"Brei", 0, {}, {}}));
            QCOMPARE(tagebuch.portionSetzen("Brot", {"Scheibe", 45}), std::nullopt);
            QCOMPARE(tagebuch.portionSetzen("Brot", {"Laib", 750}), std::nullopt);
            QCOMPARE(tagebuch.favoritSetzen("Apfel", true), std::nullopt);
            QCOMPARE(tagebuch.favoritSetzen("Birne", true), std::nullopt);
            QCOMPARE(tagebuch.favoritSetzen("Apfel", false), std::nullopt);
            tagebuch.einfuegen(montag, Mahlzeit::Fruehstueck, 0, "Brot", 45, "Scheibe");
            // The two inserts need different times, because the list of recently used foods is
            // expected to begin with the later one, Apfel.
            QTest::qWait(2);
            tagebuch.einfuegen(montag, Mahlzeit::Fruehstueck, 0, "Apfel", 100);
        }
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        QCOMPARE(tagebuch.gewichte(montag, montag.addDays(9)),
                 QList<Tagebuch::Gewicht>({{montag, 80.1f}, {montag.addDays(7), 79.6f}}));
        QCOMPARE(tagebuch.gewicht(montag.addDays(9)), std::nullopt);
        QCOMPARE(tagebuch.rezepte(), QStringList{"Eintopf"});
        QCOMPARE(tagebuch.rezept("Eintopf"), eintopf);
        // Laib comes first although Scheibe was set before it.
        QCOMPARE(tagebuch.portionen("Brot"),
                 QList<Tagebuch::Portion>({{"Laib", 750}, {"Scheibe", 45}}));
        QCOMPARE(tagebuch.favoriten(), QStringList{"Birne"});
        const auto zuletzt = tagebuch.zuletztBenutzt(5);
        // Asking for five gives two, as no more foods were entered.
        QCOMPARE(zuletzt.size(), 2);
        QCOMPARE(zuletzt[0].lebensmittel, QString("Apfel"));
        QCOMPARE(tagebuch.rezeptEntfernen("Eintopf"), std::nullopt);
        QCOMPARE(tagebuch.rezept("Eintopf"), std::nullopt);
    }

    // A full disk: the change is refused with the reason, the diary stays as it was and works
    // again once there is room.
    void volleFestplatte() {
        // Asks for a small file system of its own, so that filling it up leaves the real disk
        // alone; where that is not possible the test is skipped.
        Testheim heim(4 * 1024 * 1024);
        if (!heim.eigenesDateisystem())
            QSKIP("needs a file system of its own (tmpfs)");
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        const qint64 id = tagebuch.einfuegen(montag, Mahlzeit::Mittagessen, 0, "Reis", 90).wert;
        QVERIFY(heim.fuellen());
        // Starts after Reis was entered and so counts just the inserts that follow.
        QSignalSpy geaendert(&tagebuch, &Tagebuch::geaendert);
        // Until one does not fit into what the file has spare.
        std::optional<QString> fehler;
        // Long names use up the spare room quickly; the loop ends at the first refusal, and the
        // limit of 200 keeps it from running on if none comes.
        for (int i = 0; i < 200 && !fehler; ++i)
            fehler =
                tagebuch.einfuegen(montag, Mahlzeit::Mittagessen, 0, QString(2000, 'x'), 1).fehler;
        QVERIFY(fehler);
        QVERIFY2(fehler->contains("Kein Speicherplatz mehr"), qPrintable(*fehler));
        heim.leeren();
        // What went before the failure is there, what failed is not.
        const QList<Tagebucheintrag> jetzt = tagebuch.eintraege(montag);
        // Every later insert went to place 0, so Reis, the first entry, has been pushed to the
        // end.
        QCOMPARE(jetzt.last().id, id);
        // One signal for each insert that went through: if three did before the failure, there are
        // four entries and three signals.
        QCOMPARE(jetzt.size() - 1, geaendert.size());
        // The same diary object is used on, without opening it again.
        QCOMPARE(tagebuch.mengeSetzen(id, 5), std::nullopt);
        QCOMPARE(tagebuch.eintraege(montag).last().menge, 5.0f);
    }

    // A diary on a disk that cannot be written: it is not set aside, and changes are refused.
    void schreibgeschuetzt() {
        // The first diary is closed before the folder becomes read-only, so the second one meets a
        // finished file.
        Testheim heim(4 * 1024 * 1024);
        {
            Tagebuch tagebuch;
            tagebuch.oeffnen();
            tagebuch.einfuegen(montag, Mahlzeit::Mittagessen, 0, "Reis", 90);
        }
        if (!heim.schreibschuetzen(Datenordner::ordner()))
            QSKIP("cannot make the folder read-only here");
        Tagebuch tagebuch;
        const std::optional<QString> meldung = tagebuch.oeffnen();
        // Opening may succeed or report a problem, and both are accepted; what must not happen is
        // that the file is renamed as unreadable.
        QVERIFY(!meldung || !meldung->contains(".unlesbar-"));
        QVERIFY(tagebuch.einfuegen(montag, Mahlzeit::Mittagessen, 0, "Brot", 50).fehler);
        // The folder holds the diary's file alone: no renamed copy and no helper file left behind.
        QCOMPARE(QDir(Datenordner::ordner()).entryList(QDir::Files), {"tagebuch.sqlite"});
        if (!meldung)
            QCOMPARE(namen(tagebuch.eintraege(montag)), {"Reis"});
    }
};

// Runs without a graphical application, so no display is needed.
QTEST_GUILESS_MAIN(Tagebuchtest)
#include "tst_tagebuch.moc"
