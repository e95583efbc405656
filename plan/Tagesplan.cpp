/*
 * Keeps the entries of one day in memory and in step with two places: the diary, which holds all
 * days with meals, order and portions, and the plan store, a file with only the foods and amounts
 * of the day shown. A change alters the list, then the diary, then re-reads the day from it, and
 * at last saves the store and sends the signals. laden comes first and settles which of the two is
 * believed, by a fingerprint of the store kept in the diary. If the diary can't be written, the
 * list and the store carry on alone for the one day. The list must stay sorted by meal, as the row
 * arithmetic depends on it.
 */
#include "Tagesplan.h"

#include "Datenmodul.h"
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Mengeneingabe.h"
#include "Tagebuch.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcTagesplan, "tafelrat.plan")

namespace {

// The plan store holds one record per entry under the food's key, the amount as its energy.
Datenmodul planspeicher(const Planeintrag& eintrag) {
    Datenmodul r;
    r.setName(eintrag.schluessel);
    r.setkal(eintrag.menge);
    return r;
}

// What the diary keeps of the plan store it wrote last, to know it again at the next start.
const QString planspeicherMerkmal = QStringLiteral("planspeicher");

// The SHA-256 of the file's bytes in hex, or nothing if the file can't be opened, as when there is
// none yet. laden then has no store to compare.
std::optional<QString> fingerabdruck(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex());
}

// The same foods with the same amounts, as the plan store tells them.
bool gleich(const QList<Planeintrag>& eins, const QList<Planeintrag>& zwei) {
    // Maps leave out order, meals and portions, which the store doesn't hold either.
    QMap<QString, float> links;
    QMap<QString, float> rechts;
    for (const Planeintrag& e : eins)
        links.insert(e.schluessel, e.menge);
    for (const Planeintrag& e : zwei)
        rechts.insert(e.schluessel, e.menge);
    return links == rechts;
}

} // namespace

// Starts with today and the meal of the current time but without entries; these come with laden.
Tagesplan::Tagesplan(Tagebuch& tagebuch, QObject* parent)
    : QObject(parent), m_tagebuch(tagebuch), m_tag(QDate::currentDate()),
      m_mahlzeit(mahlzeitZurZeit(QTime::currentTime())) {
    connect(&m_tagebuch, &Tagebuch::geaendert, this, &Tagesplan::vonAussenGeaendert);
}

namespace {

QString warumAusgelassen(Mengeneingabe::Fehler fehler) {
    switch (fehler) {
    case Mengeneingabe::Fehler::KeineZahl:
        return QCoreApplication::translate("Tafelrat", "keine Zahl");
    case Mengeneingabe::Fehler::Negativ:
        return QCoreApplication::translate("Tafelrat", "negativ");
    case Mengeneingabe::Fehler::ZuGross:
        return QCoreApplication::translate("Tafelrat", "mehr als %1 g")
            .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
    }
    return QString();
}

} // namespace

// Reads the store, leaves out entries with bad amounts, opens the diary and takes the store in if
// something other than the last save wrote it. Today's entries then come from the diary. Returns
// what the user should be told, or nothing; the signals are sent on every path, so the window is
// filled after a failure too.
std::optional<QString> Tagesplan::laden() {
    const QString datei = Datenordner::plan();
    // Time and fingerprint are taken before anything below can set the file aside or rewrite it,
    // as they must describe the store as it was found.
    const QDateTime stand = QFileInfo(datei).lastModified();
    const std::optional<QString> abdruck = fingerabdruck(datei);
    // Amounts are checked here, one entry at a time, so that one bad amount costs only its entry.
    Lebensmittelspeicher::Ladung plan = Lebensmittelspeicher::ladenOhneWertpruefung(datei);
    std::optional<QString> meldung;
    if (plan.fehler) {
        Lebensmittelspeicher::beiseitelegen(datei, plan);
        qCWarning(lcTagesplan) << "plan:" << *plan.fehler;
        if (!plan.schonGemeldet)
            meldung = QCoreApplication::translate("Tafelrat",
                                                  "Der Tagesplan konnte nicht gelesen werden.") +
                      QLatin1Char(' ') + Lebensmittelspeicher::verbleib(datei, plan) +
                      QLatin1Char('\n') + *plan.fehler;
    }
    QList<Planeintrag> gelesen;
    QStringList ausgelassen;
    // The store keeps no order: by name, case-insensitive, as the own foods are listed.
    for (const QString& schluessel : Lebensmittelspeicher::eigeneReihenfolge(plan.daten.keys())) {
        const Datenmodul& eintrag = plan.daten[schluessel];
        const float menge = eintrag.kal();
        std::optional<Mengeneingabe::Fehler> fehler = Mengeneingabe::pruefen(menge);
        // A value that is no number anywhere in the record means it was damaged.
        for (int f = 0; f < Datenmodul::AnzahlFelder && !fehler; ++f)
            if (!std::isfinite(eintrag.wert(Datenmodul::Feld(f))))
                fehler = Mengeneingabe::Fehler::KeineZahl;
        if (fehler) {
            ausgelassen << QStringLiteral("„%1“ (%2)").arg(schluessel, warumAusgelassen(*fehler));
            continue;
        }
        // The store knows no meal, so the current one is put in. The id 0 means that the diary has
        // no such entry yet.
        gelesen << Planeintrag{schluessel, menge, m_mahlzeit, 0};
    }
    if (!ausgelassen.isEmpty()) {
        // The file is kept whole aside; the plan file then holds what was read, so the next
        // start reads it without a word.
        Lebensmittelspeicher::beiseitelegen(datei, plan);
        qCWarning(lcTagesplan) << "plan entries left out:" << ausgelassen;
        meldung =
            QCoreApplication::translate("Tafelrat", "Einige Einträge des Tagesplans haben keine "
                                                    "gültige Menge und wurden ausgelassen: %1.")
                .arg(ausgelassen.join(QStringLiteral(", "))) +
            QLatin1Char(' ') + Lebensmittelspeicher::verbleib(datei, plan);
    }
    // Set again because midnight may have passed since the object was made.
    m_tag = QDate::currentDate();
    // Opened here unless the program did so already, which then told what it found.
    if (const auto tagebuchmeldung = m_tagebuch.oeffnen())
        meldung = meldung ? *tagebuchmeldung + QLatin1Char('\n') + *meldung : tagebuchmeldung;
    if (!m_tagebuch.beschreibbar()) {
        // Without the diary the plan is the store's, as it was before there was a diary.
        m_eintraege = gelesen;
        // Saved only if the damaged file was set aside. Otherwise saving would overwrite the only
        // copy of the entries left out.
        if (!ausgelassen.isEmpty() && plan.beiseitegelegtNach)
            speichern();
        emit tagGewechselt(m_tag);
        emit eintraegeGeaendert();
        emit geaendert();
        return meldung;
    }
    // The store is foreign if its fingerprint is not the one noted at the last save, which
    // includes a diary with no note yet. An empty store has nothing to take in.
    const bool fremd =
        abdruck && !gelesen.isEmpty() && abdruck != m_tagebuch.merkmal(planspeicherMerkmal);
    if (fremd)
        if (const auto fehler = uebernehmen(gelesen, stand)) {
            const QString text =
                QCoreApplication::translate("Tafelrat", "Der Tagesplan ließ sich nicht ins "
                                                        "Tagebuch übernehmen: %1")
                    .arg(*fehler);
            meldung = meldung ? *meldung + QLatin1Char('\n') + text : text;
            // Kept for today, so that the store is not overwritten with less.
            m_eintraege = gelesen;
            emit tagGewechselt(m_tag);
            emit eintraegeGeaendert();
            emit geaendert();
            return meldung;
        }
    // Today's plan comes from the diary even after a takeover, which may have gone to another day.
    // A store last written yesterday fills yesterday; today's list may then be empty, and the
    // store is rewritten to match.
    lesen();
    // A store that holds today's plan already is left as it is, byte for byte.
    if (!ausgelassen.isEmpty() || !gleich(gelesen, m_eintraege))
        speichern();
    else if (abdruck && abdruck != m_tagebuch.merkmal(planspeicherMerkmal))
        m_tagebuch.merkmalSetzen(planspeicherMerkmal, *abdruck);
    emit tagGewechselt(m_tag);
    emit eintraegeGeaendert();
    emit geaendert();
    return meldung;
}

// Files the store's entries under the day the file was last written, or today if it has no valid
// time. Stops at the first failure and returns it; entries taken in before that are not undone
// here.
std::optional<QString> Tagesplan::uebernehmen(const QList<Planeintrag>& gelesen,
                                              const QDateTime& stand) {
    const QDate tag = stand.date().isValid() ? stand.date() : QDate::currentDate();
    const Mahlzeit mahlzeit = mahlzeitZurZeit(stand.time());
    const QList<Tagebucheintrag> vorhanden = m_tagebuch.eintraege(tag);
    m_aendernd = true;
    std::optional<QString> fehler;
    // A food the day has already gets the store's amount; one it has not joins the meal of the
    // time the store was written. Taken twice (a start cut short), the day stays the same.
    for (const Planeintrag& e : gelesen) {
        // An entry with the right amount is still written if it has a portion: the store tells
        // only grams, so the portion is dropped. An entry that already matches is left alone.
        const auto da =
            std::find_if(vorhanden.cbegin(), vorhanden.cend(),
                         [&](const Tagebucheintrag& t) { return t.lebensmittel == e.schluessel; });
        if (da == vorhanden.cend())
            fehler = m_tagebuch.einfuegen(tag, mahlzeit, -1, e.schluessel, e.menge).fehler;
        else if (da->menge != e.menge || da->portion)
            fehler = m_tagebuch.mengeSetzen(da->id, e.menge);
        if (fehler)
            break;
    }
    m_aendernd = false;
    return fehler;
}

// False means the day was refused and nothing changed. Without a writable diary there is only the
// day already shown, so asking for that one succeeds and any other fails.
bool Tagesplan::tagZeigen(QDate tag) {
    if (!tag.isValid())
        return false;
    if (!m_tagebuch.beschreibbar())
        return tag == m_tag;
    m_tag = tag;
    lesen();
    // This also writes the new day into the store, which therefore holds the day last shown and
    // not always today. The fingerprint noted with it keeps the next start from taking those
    // entries for foreign ones.
    nachAenderung();
    emit tagGewechselt(m_tag);
    return true;
}

// The early return also ends the circle between the plan and the window's meal box, each of which
// sets the other.
void Tagesplan::setMahlzeit(Mahlzeit mahlzeit) {
    if (mahlzeit == m_mahlzeit)
        return;
    m_mahlzeit = mahlzeit;
    emit mahlzeitGewechselt(mahlzeit);
}

// Replaces the whole list, so rows and ids held from before are out of date afterwards. anfang
// needs the diary to give the entries in the order of the meals.
void Tagesplan::lesen() {
    m_eintraege.clear();
    for (const Tagebucheintrag& e : m_tagebuch.eintraege(m_tag))
        m_eintraege << Planeintrag{e.lebensmittel, e.menge, e.mahlzeit, e.id, e.portion};
}

QList<Planeintrag> Tagesplan::eintraege(QDate tag) const {
    // The day shown comes from memory, which is also right when the diary can't be written and the
    // list is all there is.
    if (tag == m_tag)
        return m_eintraege;
    QList<Planeintrag> liste;
    for (const Tagebucheintrag& e : m_tagebuch.eintraege(tag))
        liste << Planeintrag{e.lebensmittel, e.menge, e.mahlzeit, e.id, e.portion};
    return liste;
}

// Replaces all entries of a day. The ids of the given entries are not handed on, so the day shown
// is read again to learn the ones the diary gives.
bool Tagesplan::tagSetzen(QDate tag, const QList<Planeintrag>& eintraege) {
    if (!m_tagebuch.beschreibbar())
        return false;
    QList<Tagebucheintrag> liste;
    for (const Planeintrag& e : eintraege) {
        Tagebucheintrag eintrag;
        eintrag.datum = tag;
        eintrag.mahlzeit = e.mahlzeit;
        eintrag.lebensmittel = e.schluessel;
        eintrag.menge = e.menge;
        eintrag.portion = e.portion;
        liste << eintrag;
    }
    m_aendernd = true;
    const auto fehler = m_tagebuch.tagSetzen(tag, liste);
    m_aendernd = false;
    if (fehler) {
        // Nothing in memory has changed; the error is only noted here, and speichern reports it.
        tagebuchFolgen(fehler);
        speichern();
        return false;
    }
    if (tag == m_tag) {
        lesen();
        nachAenderung();
    }
    return true;
}

// m_aendernd is set around this class's own diary writes. Without it the diary's signal would
// re-read the list in the middle of a change and save and announce it twice.
void Tagesplan::vonAussenGeaendert(QDate tag) {
    if (m_aendernd || tag != m_tag)
        return;
    lesen();
    nachAenderung();
}

// Called after a diary write and before nachAenderung. On success the re-read gives new entries
// their real ids. On failure the list keeps the change made in memory, so the user's input is not
// lost and still reaches the store.
void Tagesplan::tagebuchFolgen(const std::optional<QString>& fehler) {
    if (!fehler) {
        lesen();
        return;
    }
    // A diary that cannot be written was told at start; what else fails is told with the
    // store, once for the change.
    if (m_tagebuch.beschreibbar()) {
        qCWarning(lcTagesplan) << "diary:" << *fehler;
        m_tagebuchfehler = fehler;
    }
}

// The first row of the meal or, if it has no entries, the row where it would begin. With meals 0,
// 0, 2 in the list, meal 1 begins at row 2 and meal 3 at row 3, the end. This works only while the
// list is sorted by meal.
int Tagesplan::anfang(Mahlzeit mahlzeit) const {
    return int(std::find_if(m_eintraege.cbegin(), m_eintraege.cend(),
                            [&](const Planeintrag& e) { return e.mahlzeit >= mahlzeit; }) -
               m_eintraege.cbegin());
}

int Tagesplan::anzahl(Mahlzeit mahlzeit) const {
    return int(std::count_if(m_eintraege.cbegin(), m_eintraege.cend(),
                             [&](const Planeintrag& e) { return e.mahlzeit == mahlzeit; }));
}

// The first row with this food, or -1. Adding a food takes its earlier entry out, so it is looked
// up here first.
qsizetype Tagesplan::zeileVon(const QString& schluessel) const {
    const auto it = std::find_if(m_eintraege.cbegin(), m_eintraege.cend(),
                                 [&](const Planeintrag& e) { return e.schluessel == schluessel; });
    return it == m_eintraege.cend() ? -1 : it - m_eintraege.cbegin();
}

// Turns a gap between rows into a meal and a place in it. A gap between two meals belongs to both,
// and the chosen meal wins. With two entries each in meals 0 and 1, gap 2 is place 0 of meal 1 if
// that is chosen, and place 2 of meal 0 otherwise, after the row above.
Tagesplan::Stelle Tagesplan::stelleVor(int zeile) const {
    zeile = std::clamp(zeile, 0, int(m_eintraege.size()));
    const int gewaehlt = anfang(m_mahlzeit);
    if (zeile >= gewaehlt && zeile <= gewaehlt + anzahl(m_mahlzeit))
        return {m_mahlzeit, zeile - gewaehlt};
    if (zeile > 0) {
        const Mahlzeit oben = m_eintraege[zeile - 1].mahlzeit;
        return {oben, zeile - anfang(oben)};
    }
    // Only gap 0 gets here, and only with entries in the list: in an empty plan the chosen meal
    // begins at 0 too, and the first test has returned.
    return {m_eintraege.front().mahlzeit, 0};
}

void Tagesplan::einfuegen(const QString& schluessel, int zeile) {
    const Stelle stelle = stelleVor(zeile);
    einfuegen(schluessel, stelle.mahlzeit, stelle.position);
}

// Puts the food in with the default amount. If the day has it already, that entry moves here
// instead of a second one appearing, and its old amount and portion are given up.
void Tagesplan::einfuegen(const QString& schluessel, Mahlzeit mahlzeit, int position) {
    position = std::clamp(position, 0, anzahl(mahlzeit));
    const qsizetype frueher = zeileVon(schluessel);
    Planeintrag neu{schluessel, standardmenge, mahlzeit, 0};
    // With A, B, C in a meal and A dropped at place 2, before C, A stands in front of that place.
    // Its removal shifts the place to 1, and the result is B, A, C. An entry from another meal or
    // from further down shifts nothing.
    if (frueher >= 0) {
        neu.id = m_eintraege[frueher].id;
        // Counted without the earlier entry, as it leaves its place.
        if (m_eintraege[frueher].mahlzeit == mahlzeit && frueher - anfang(mahlzeit) < position)
            --position;
        m_eintraege.removeAt(frueher);
    }
    // The meal's start is worked out anew, since the removal above may have moved it up by one.
    m_eintraege.insert(anfang(mahlzeit) + position, neu);
    m_aendernd = true;
    std::optional<QString> fehler;
    // An entry the diary knows is moved and not written anew, so it keeps its id. Its amount is
    // set only once the move has succeeded.
    if (neu.id == 0) {
        fehler = m_tagebuch.einfuegen(m_tag, mahlzeit, position, schluessel, standardmenge).fehler;
    } else {
        fehler = m_tagebuch.verschieben(neu.id, m_tag, mahlzeit, position);
        if (!fehler)
            fehler = m_tagebuch.mengeSetzen(neu.id, standardmenge);
    }
    m_aendernd = false;
    tagebuchFolgen(fehler);
    nachAenderung();
}

void Tagesplan::anhaengen(const QString& schluessel) {
    hinzufuegen(schluessel, standardmenge);
}

// Adds at the end of the chosen meal and returns the new row, or nothing if the amount is not
// allowed. A food the day already has is moved there with the new amount.
std::optional<int> Tagesplan::hinzufuegen(const QString& schluessel, float menge) {
    if (Mengeneingabe::pruefen(menge))
        return std::nullopt;
    Planeintrag neu{schluessel, menge, m_mahlzeit, 0};
    if (const qsizetype frueher = zeileVon(schluessel); frueher >= 0) {
        neu.id = m_eintraege[frueher].id;
        m_eintraege.removeAt(frueher);
    }
    // Counted after the removal: if the meal begins at row 2 and has three entries, a new food
    // gets row 5, but one of those three gets row 4. The diary is given -1 for the end of the
    // meal.
    const int zeile = anfang(m_mahlzeit) + anzahl(m_mahlzeit);
    m_eintraege.insert(zeile, neu);
    m_aendernd = true;
    std::optional<QString> fehler;
    if (neu.id == 0) {
        fehler = m_tagebuch.einfuegen(m_tag, m_mahlzeit, -1, schluessel, menge).fehler;
    } else {
        fehler = m_tagebuch.verschieben(neu.id, m_tag, m_mahlzeit, -1);
        if (!fehler)
            fehler = m_tagebuch.mengeSetzen(neu.id, menge);
    }
    m_aendernd = false;
    tagebuchFolgen(fehler);
    nachAenderung();
    return zeile;
}

// menge is in grams even if portion is set; the portion only remembers how the amount was given.
// False means that the row or the amount was refused and nothing changed.
bool Tagesplan::mengeSetzen(int zeile, float menge, const std::optional<QString>& portion) {
    if (zeile < 0 || zeile >= m_eintraege.size() || Mengeneingabe::pruefen(menge))
        return false;
    m_eintraege[zeile].menge = menge;
    m_eintraege[zeile].portion = portion;
    m_aendernd = true;
    const auto fehler = m_tagebuch.mengeSetzen(m_eintraege[zeile].id, menge, portion);
    m_aendernd = false;
    tagebuchFolgen(fehler);
    // Passing the row makes this a change of amount, so the table refreshes that row and keeps its
    // selection.
    nachAenderung(zeile);
    return true;
}

void Tagesplan::entfernen(int zeile) {
    if (zeile < 0 || zeile >= m_eintraege.size())
        return;
    // The id is taken together with the entry, as the row number means another entry once it is
    // gone.
    const qint64 id = m_eintraege.takeAt(zeile).id;
    m_aendernd = true;
    const auto fehler = m_tagebuch.entfernen(id);
    m_aendernd = false;
    tagebuchFolgen(fehler);
    nachAenderung();
}

void Tagesplan::lebensmittelEntfernen(const QString& schluessel) {
    if (const qsizetype zeile = zeileVon(schluessel); zeile >= 0)
        entfernen(int(zeile));
}

// Rows outside the list are skipped, so the result can be shorter than the input.
QList<qint64> Tagesplan::ids(const QList<int>& zeilen) const {
    QList<qint64> liste;
    for (const int zeile : zeilen)
        if (zeile >= 0 && zeile < m_eintraege.size())
            liste << m_eintraege[zeile].id;
    return liste;
}

namespace {

QString tagebuchGesperrt() {
    return QCoreApplication::translate("Tafelrat",
                                       "Das Tagebuch kann in diesem Lauf nicht geändert werden.");
}

} // namespace

// A meal's entries stand together in the sorted list, so its rows are one run. The copies go to
// the same meal of the other day.
std::optional<QString> Tagesplan::mahlzeitKopieren(Mahlzeit mahlzeit, QDate nach) {
    QList<int> zeilen;
    for (int zeile = anfang(mahlzeit); zeile < anfang(mahlzeit) + anzahl(mahlzeit); ++zeile)
        zeilen << zeile;
    return auswahlKopieren(zeilen, nach, mahlzeit);
}

// Unlike adding, copying is refused without a writable diary, since other days exist only there.
// The list is re-read only if the target is the day shown. An error goes back to the caller and
// not through speichernFehlgeschlagen.
std::optional<QString> Tagesplan::tagKopieren(QDate nach) {
    if (!m_tagebuch.beschreibbar())
        return tagebuchGesperrt();
    m_aendernd = true;
    const auto fehler = m_tagebuch.tagKopieren(m_tag, nach, Tagebuch::Gleiche::Ersetzen).fehler;
    m_aendernd = false;
    if (!fehler && nach == m_tag) {
        lesen();
        nachAenderung();
    }
    return fehler;
}

std::optional<QString> Tagesplan::auswahlKopieren(const QList<int>& zeilen, QDate nach,
                                                  Mahlzeit mahlzeit) {
    if (!m_tagebuch.beschreibbar())
        return tagebuchGesperrt();
    m_aendernd = true;
    // The diary works with ids, which is why the rows are translated while the list still matches
    // them.
    const auto fehler =
        m_tagebuch.kopieren(ids(zeilen), nach, mahlzeit, Tagebuch::Gleiche::Ersetzen).fehler;
    m_aendernd = false;
    if (!fehler && nach == m_tag) {
        lesen();
        nachAenderung();
    }
    return fehler;
}

std::optional<QString> Tagesplan::auswahlVerschieben(const QList<int>& zeilen, QDate nach,
                                                     Mahlzeit mahlzeit) {
    if (!m_tagebuch.beschreibbar())
        return tagebuchGesperrt();
    m_aendernd = true;
    const auto fehler =
        m_tagebuch.verschiebenNach(ids(zeilen), nach, mahlzeit, Tagebuch::Gleiche::Ersetzen);
    m_aendernd = false;
    // Read again whatever the target day is: moved entries either leave the day shown or change
    // their place in it.
    if (!fehler) {
        lesen();
        nachAenderung();
    }
    return fehler;
}

// Saves before it signals, so listeners find the store already written. With a row, only that
// row's amount has changed; without one, rows may have come, gone or moved, and the table resets
// itself.
void Tagesplan::nachAenderung(std::optional<int> mengenzeile) {
    speichern();
    if (mengenzeile)
        emit mengeGeaendert(*mengenzeile);
    else
        emit eintraegeGeaendert();
    emit geaendert();
}

void Tagesplan::speichern() {
    // An emptied plan is still written if the file exists; otherwise the old entries would stay in
    // the store.
    const QString datei = Datenordner::plan();
    // A user who never planned a day gets no store.
    if (m_eintraege.isEmpty() && !QFileInfo::exists(datei)) {
        if (const auto fehler = std::exchange(m_tagebuchfehler, std::nullopt))
            emit speichernFehlgeschlagen(m_tagebuch.pfad(), *fehler);
        return;
    }
    Lebensmittelverzeichnis daten;
    for (const Planeintrag& e : std::as_const(m_eintraege))
        daten.insert(e.schluessel, planspeicher(e));
    // Taken out before saving, so that a diary error is not told again at the next change. If the
    // store fails as well, only that failure is reported.
    const std::optional<QString> tagebuchfehler = std::exchange(m_tagebuchfehler, std::nullopt);
    if (const auto warum = Lebensmittelspeicher::speichern(daten, datei)) {
        qCWarning(lcTagesplan) << "saving the plan:" << datei << *warum;
        emit speichernFehlgeschlagen(datei, *warum);
        return;
    }
    if (tagebuchfehler)
        emit speichernFehlgeschlagen(m_tagebuch.pfad(), *tagebuchfehler);
    // Should this not reach the diary, the next start takes the store in again: the same day
    // with the same amounts.
    if (const auto abdruck = fingerabdruck(datei); abdruck && m_tagebuch.beschreibbar())
        m_tagebuch.merkmalSetzen(planspeicherMerkmal, *abdruck);
}
