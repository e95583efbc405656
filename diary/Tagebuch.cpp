/*
 * Keeps a food diary in an SQLite file and tells listeners by signals what changed. Changes go
 * through aendern(), which opens or makes the file if needed, runs the caller's lambda in one
 * transaction and, after the commit, hands the collected Geaendert to melden(). Reads go through
 * lesen(), which does not open anything: until oeffnen() or a change has brought m_zustand to
 * Offen, they return empty values. Within a day's meal the positions run 0, 1, 2 … without gaps,
 * and the methods that insert, move or remove entries rely on this and restore it.
 */
#include "Tagebuch.h"

#include "Beiseitelegen.h"
#include "Sql.h"
#include "Tagebuchdatei.h"
#include "Tagebuchschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Qt registers connections by name for the whole process, so two diaries sharing a name would take
// over each other's connection. The counter is atomic and is raised before use: the first name is
// tagebuch-1.
QString neueVerbindung() {
    static std::atomic<int> zaehler = 0;
    return QStringLiteral("tagebuch-%1").arg(++zaehler);
}

// Dates are stored as Julian day numbers, so that comparing, sorting and BETWEEN on plain integers
// follow the calendar: 2000-01-01 is 2451545 and the next day 2451546. An invalid date also yields
// a number, which is why the methods that store a date run datumPruefen() first.
QVariant tag(QDate datum) {
    return datum.toJulianDay();
}

// A missing value becomes an invalid QVariant, which is bound as NULL; eintrag() turns NULL back
// into a missing value.
QVariant text(const std::optional<QString>& wert) {
    return wert ? QVariant(*wert) : QVariant();
}

// REAL is a double, which holds every float exactly.
QVariant zahl(float wert) {
    return double(wert);
}

// eintrag() reads these columns by index, 0 to 6, so a change to the order here must be made there
// too.
const QString spaltenEintrag =
    QStringLiteral("id, datum, mahlzeit, position, lebensmittel, menge, portion");

// Reads the row the query stands on; next() must have returned true before. The query must have
// selected spaltenEintrag.
Tagebucheintrag eintrag(const QSqlQuery& q) {
    Tagebucheintrag e;
    e.id = q.value(0).toLongLong();
    e.datum = QDate::fromJulianDay(q.value(1).toLongLong());
    // A meal number that mahlzeitAusZahl() does not know is shown as Fruehstueck, so the entry is
    // not lost from the list.
    e.mahlzeit = mahlzeitAusZahl(q.value(2).toInt()).value_or(Mahlzeit::Fruehstueck);
    e.position = q.value(3).toInt();
    e.lebensmittel = q.value(4).toString();
    e.menge = float(q.value(5).toDouble());
    if (!q.value(6).isNull())
        e.portion = q.value(6).toString();
    return e;
}

// Expects a query just run and not yet stepped, since next() moves to the first row. The order is
// the one the query asked for, and no rows give an empty list.
QList<Tagebucheintrag> eintraegeAus(QSqlQuery q) {
    QList<Tagebucheintrag> liste;
    while (q.next())
        liste << eintrag(q);
    return liste;
}

// What is given is checked before the file is touched, so that a change refused does not make
// the file.
using Pruefung = std::optional<QString>;

// Returns the first complaint in list order. The arguments are evaluated before the call, so every
// check runs even when an earlier one has failed; none may depend on another having passed.
Pruefung erstes(std::initializer_list<Pruefung> pruefungen) {
    for (const Pruefung& p : pruefungen)
        if (p)
            return p;
    return std::nullopt;
}

Pruefung datumPruefen(QDate datum) {
    if (!datum.isValid())
        return QCoreApplication::translate("Tafelrat", "Das Datum ist ungültig.");
    return std::nullopt;
}

// NaN needs the isfinite() test, since NaN < 0 is false and would pass; infinity is refused too. A
// quantity of 0 is allowed, unlike the values tested by positiv().
Pruefung mengePruefen(float menge) {
    if (!std::isfinite(menge) || menge < 0)
        return QCoreApplication::translate("Tafelrat",
                                           "Die Menge muss eine Zahl von 0 an aufwärts sein.");
    return std::nullopt;
}

// For values where 0 makes no sense: body weight, the portions and cooked weight of a recipe, the
// grams of a portion.
bool positiv(float wert) {
    return std::isfinite(wert) && wert > 0;
}

// rezeptSetzen() puts the name of a recipe through this check as well, not only its ingredients.
Pruefung lebensmittelPruefen(const QString& lebensmittel) {
    if (lebensmittel.isEmpty())
        return QCoreApplication::translate("Tafelrat", "Es ist kein Lebensmittel angegeben.");
    return std::nullopt;
}

// Used both when a row is missing and when there is no file at all, so both cases name the same
// reason.
QString keinEintrag() {
    return QCoreApplication::translate("Tafelrat", "Der Eintrag ist nicht im Tagebuch.");
}

// Throws when the id is unknown. Inside aendern() this rolls the transaction back and becomes the
// error text, so callers need no check of their own.
Tagebucheintrag gelesen(const QSqlDatabase& db, qint64 id) {
    QSqlQuery q = Sql::run(
        db, QStringLiteral("SELECT %1 FROM eintrag WHERE id = ?").arg(spaltenEintrag), {id});
    if (!q.next())
        throw Sql::Error{keinEintrag()};
    return eintrag(q);
}

// The entries of ids, in the order they are shown; every id must be there.
QList<Tagebucheintrag> gelesen(const QSqlDatabase& db, const QList<qint64>& ids) {
    // One placeholder is made for each id, so three ids give IN (?,?,?). The callers return early
    // on an empty list.
    QVariantList werte(ids.begin(), ids.end());
    QStringList platzhalter(ids.size(), QStringLiteral("?"));
    QList<Tagebucheintrag> liste =
        eintraegeAus(Sql::run(db,
                              QStringLiteral("SELECT %1 FROM eintrag WHERE id IN (%2) "
                                             "ORDER BY datum, mahlzeit, position")
                                  .arg(spaltenEintrag, platzhalter.join(QLatin1Char(','))),
                              werte));
    // IN yields a row once even if its id was given twice, hence the comparison with the set. For
    // ids 4, 4, 7 two rows are right; if 7 is gone only one comes back, and the whole change is
    // refused instead of done in part.
    if (liste.size() != QSet<qint64>(ids.begin(), ids.end()).size())
        throw Sql::Error{keinEintrag()};
    return liste;
}

// Because positions have no gaps, this count is also the first free position at the end of the
// meal.
int anzahl(const QSqlDatabase& db, QDate datum, Mahlzeit mahlzeit) {
    return Sql::value(db,
                      QStringLiteral("SELECT count(*) FROM eintrag WHERE datum = ? AND "
                                     "mahlzeit = ?"),
                      {tag(datum), int(mahlzeit)})
        .toInt();
}

// Numbers the meal's entries 0, 1, … again in their order, after some left it or came to it.
void durchzaehlen(const QSqlDatabase& db, QDate datum, Mahlzeit mahlzeit) {
    // Equal positions are ordered by id, so that the new numbering does not depend on the order in
    // which SQLite happens to return them.
    QSqlQuery q = Sql::run(db,
                           QStringLiteral("SELECT id, position FROM eintrag WHERE datum = ? AND "
                                          "mahlzeit = ? ORDER BY position, id"),
                           {tag(datum), int(mahlzeit)});
    // The wrong rows are collected first and updated afterwards, so the SELECT is not still
    // running over rows being changed. Positions 0, 2, 5 become 0, 1, 2 with two updates; a meal
    // already in order costs none.
    QList<std::pair<qint64, int>> falsch;
    for (int position = 0; q.next(); ++position)
        if (q.value(1).toInt() != position)
            falsch.append({q.value(0).toLongLong(), position});
    for (const auto& [id, position] : falsch)
        Sql::run(db, QStringLiteral("UPDATE eintrag SET position = ? WHERE id = ?"),
                 {position, id});
}

// Copies the entries to the end of their meal (or of mahlzeit) on nach.
QList<qint64> anhaengen(const QSqlDatabase& db, const QList<Tagebucheintrag>& quellen, QDate nach,
                        std::optional<Mahlzeit> mahlzeit) {
    // Holds the next free position for each target meal, -1 meaning not yet counted. A meal is
    // counted once and then only incremented: with two entries there already, three copies get 2,
    // 3 and 4. Entries to be replaced must therefore be removed before this function runs.
    std::array<int, anzahlMahlzeiten> naechste;
    naechste.fill(-1);
    QList<qint64> ids;
    for (const Tagebucheintrag& quelle : quellen) {
        // Without a given meal each copy stays in the meal of its source, as copying a whole day
        // needs.
        const Mahlzeit ziel = mahlzeit.value_or(quelle.mahlzeit);
        int& position = naechste[size_t(ziel)];
        if (position < 0)
            position = anzahl(db, nach, ziel);
        // position is a reference into naechste, so position++ also prepares the place for the
        // next copy to the same meal.
        const QSqlQuery q = Sql::run(
            db,
            QStringLiteral("INSERT INTO eintrag (datum, mahlzeit, position, lebensmittel, menge, "
                           "portion) VALUES (?, ?, ?, ?, ?, ?)"),
            {tag(nach), int(ziel), position++, quelle.lebensmittel, zahl(quelle.menge),
             text(quelle.portion)});
        ids << q.lastInsertId().toLongLong();
    }
    return ids;
}

// Removes the entries on nach of the foods of quellen, all but those in ausser, and numbers the
// day's meals again.
void gleicheEntfernen(const QSqlDatabase& db, const QList<Tagebucheintrag>& quellen, QDate nach,
                      const QSet<qint64>& ausser = {}) {
    // Only the food decides what is equal; quantity, portion and meal play no part. A match is
    // therefore removed from any meal of the day, not just the one being copied to.
    QSet<QString> lebensmittel;
    for (const Tagebucheintrag& e : quellen)
        lebensmittel.insert(e.lebensmittel);
    QSqlQuery q = Sql::run(
        db, QStringLiteral("SELECT id, lebensmittel FROM eintrag WHERE datum = ?"), {tag(nach)});
    // Ids are gathered before anything is deleted, so that the running SELECT does not lose rows
    // under it. Sources that lie on nach themselves are matched too unless they are in ausser.
    QList<qint64> weg;
    while (q.next())
        if (const qint64 id = q.value(0).toLongLong();
            lebensmittel.contains(q.value(1).toString()) && !ausser.contains(id))
            weg << id;
    for (const qint64 id : std::as_const(weg))
        Sql::run(db, QStringLiteral("DELETE FROM eintrag WHERE id = ?"), {id});
    // The removed entries may have come from different meals, so all meals of the day are
    // renumbered. Without a removal there are no gaps to close.
    if (!weg.isEmpty())
        for (int m = 0; m < anzahlMahlzeiten; ++m)
            durchzaehlen(db, nach, Mahlzeit(m));
}

// Dates may be added more than once; melden() drops the repeats.
void tageMelden(QList<QDate>& tage, const QList<Tagebucheintrag>& eintraege) {
    for (const Tagebucheintrag& e : eintraege)
        tage << e.datum;
}

} // namespace

// Touches no file: only the path and a connection name are kept until oeffnen() or the first
// change.
Tagebuch::Tagebuch(QString pfad, QObject* parent)
    : QObject(parent), m_pfad(std::move(pfad)), m_verbindung(neueVerbindung()) {}

// Qt's registry, not this object, holds the connection, so it would outlive the diary if it were
// not removed here.
Tagebuch::~Tagebuch() {
    trennen();
}

QSqlDatabase Tagebuch::datenbank() const {
    return QSqlDatabase::database(m_verbindung, false);
}

// Registers and opens the connection and returns the error text, or nothing on success. On failure
// the connection stays registered; oeffnen() and anlegen() clear it away with trennen().
std::optional<QString> Tagebuch::verbinden() {
    {
        // SQLite makes a missing file when it opens it, so oeffnen() tests that the file exists
        // before coming here, while anlegen() depends on the file being made.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbindung);
        db.setDatabaseName(m_pfad);
        if (!db.open())
            return db.lastError().text();
    }
    try {
        const QSqlDatabase db = datenbank();
        // Every commit reaches the disk before it returns, so that not even a power cut loses
        // a change that was reported done.
        Sql::run(db, QStringLiteral("PRAGMA synchronous = FULL"));
        // This holds for one connection only and is not stored in the file, so it must be set on
        // each connect. It has no effect inside a transaction and must therefore come before any
        // BEGIN.
        Sql::run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    } catch (const Sql::Error& e) {
        return e.text;
    }
    return std::nullopt;
}

// Set only on a file known to be the diary: it writes to the file. The file keeps it; a
// read-only one keeps the journal it has.
void Tagebuch::walEinschalten() {
    // Run through a plain QSqlQuery instead of Sql::run(), with the result ignored: if the switch
    // fails, the diary goes on working with its present journal.
    QSqlQuery(datenbank()).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
}

// May be called at any time and more than once: after a failed open, for example, the destructor
// calls it again and finds nothing to do.
void Tagebuch::trennen() {
    if (QSqlDatabase::contains(m_verbindung)) {
        // The handle returned here is a temporary that ends with the statement, before
        // removeDatabase() is called; Qt warns when a connection is removed while handles to it
        // exist.
        datenbank().close();
        QSqlDatabase::removeDatabase(m_verbindung);
    }
}

// Acts only in state Zu and leaves it for good, to OhneDatei, Gesperrt or Offen. A returned text
// does not always mean that the diary is unusable: after an unreadable file was put aside the
// state is OhneDatei, and the next change can start a new file.
std::optional<QString> Tagebuch::oeffnen() {
    if (m_zustand != Zustand::Zu)
        return std::nullopt;
    if (!QFileInfo::exists(m_pfad)) {
        m_zustand = Zustand::OhneDatei;
        return std::nullopt;
    }
    // unlesbar carries the reason why the file cannot be used as a diary. Each later step runs
    // only while it is empty, so the first reason found is the one reported, and the file is
    // checked before SQLite opens it.
    std::optional<QString> unlesbar = Tagebuchdatei::pruefen(m_pfad);
    if (!unlesbar)
        unlesbar = verbinden();
    if (!unlesbar) {
        try {
            const QSqlDatabase db = datenbank();
            const Tagebuchschema::Befund befund = Tagebuchschema::pruefen(db);
            unlesbar = befund.fremd;
            // A file at version 0 is not checked for its tables yet, because they are made just
            // below; the check for it follows after that.
            if (!unlesbar && befund.version > 0)
                unlesbar = Tagebuchschema::tabellenPruefen(db, befund.version);
            if (!unlesbar && befund.version < Tagebuchschema::version) {
                // IMMEDIATE takes the write lock at once, so a lock held by another program shows
                // before the first step of the upgrade and not in the middle of it.
                Sql::run(db, QStringLiteral("BEGIN IMMEDIATE"));
                try {
                    Tagebuchschema::aktualisieren(db, befund.version);
                    Sql::run(db, QStringLiteral("COMMIT"));
                } catch (const Sql::Error& e) {
                    // Goes through a plain query because SQLite may have ended the transaction
                    // already; an error from ROLLBACK must not hide the one being reported.
                    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                    // The file is whole, only this program cannot use it as it is.
                    m_zustand = Zustand::Gesperrt;
                    m_sperrgrund =
                        QCoreApplication::translate(
                            "Tafelrat", "Das Tagebuch %1 ließ sich nicht auf den Stand dieses "
                                        "Programms bringen: %2")
                            .arg(m_pfad, e.text);
                    trennen();
                    // Returns before the part that puts files aside, so the diary stays in its
                    // place with its old contents.
                    return m_sperrgrund;
                }
            }
            // befund.version is still the number found before the upgrade, so 0 here means that
            // the tables have just been made and are now checked for the first time.
            if (!unlesbar && befund.version == 0)
                unlesbar = Tagebuchschema::tabellenPruefen(db);
        } catch (const Sql::Error& e) {
            // Decides what happens to the file: an error that Sql::unlesbar() does not count as
            // unreadable locks the diary but leaves the file alone. The lock lasts as long as this
            // object, since nothing sets the state back to Zu.
            if (!Sql::unlesbar(e)) {
                // Locked by another program, or the disk fails: the file may well be whole.
                m_zustand = Zustand::Gesperrt;
                m_sperrgrund = QCoreApplication::translate(
                                   "Tafelrat", "Das Tagebuch %1 ließ sich nicht öffnen: %2. "
                                               "Änderungen werden bis zum nächsten Start nicht "
                                               "gesichert.")
                                   .arg(m_pfad, e.text);
                trennen();
                return m_sperrgrund;
            }
            // From here the file is treated as unreadable, as if one of the checks had refused it,
            // and is put aside below.
            unlesbar = e.text;
        }
    }
    if (!unlesbar) {
        walEinschalten();
        m_zustand = Zustand::Offen;
        return std::nullopt;
    }
    // The connection must be closed before the move, or SQLite would still hold the file and what
    // lies beside it while they are renamed.
    trennen();
    const Beiseitelegen::Ergebnis verbleib =
        Beiseitelegen::verschieben(m_pfad, Tagebuchdatei::begleiter);
    // If the file was moved, its path is free and a later change may make a new diary there. If
    // not, Gesperrt makes aendern() refuse with m_sperrgrund, so nothing is written over the old
    // file.
    if (verbleib.nach) {
        m_zustand = Zustand::OhneDatei;
    } else {
        m_zustand = Zustand::Gesperrt;
        m_sperrgrund =
            QCoreApplication::translate("Tafelrat", "Die vorhandene Datei ließ sich nicht lesen "
                                                    "und nicht beiseitelegen; sie wird nicht "
                                                    "überschrieben.");
    }
    return QCoreApplication::translate("Tafelrat", "Das Tagebuch %1 ließ sich nicht lesen: %2")
               .arg(m_pfad, *unlesbar) +
           QLatin1Char('\n') + Beiseitelegen::verbleib(m_pfad, verbleib);
}

// The file is made with its first change. What SQLite keeps beside a database cannot belong to
// this one: it is kept aside, so that SQLite does not take it for this file's journal.
std::optional<QString> Tagebuch::anlegen() {
    // Called by aendern() in state OhneDatei. The tables are not made here but in the transaction
    // of the first change, so both are committed together. On failure the state stays OhneDatei
    // and the next change tries again.
    const QString ordner = QFileInfo(m_pfad).path();
    if (!QDir().mkpath(ordner))
        return QCoreApplication::translate("Tafelrat", "Der Ordner %1 ist nicht beschreibbar")
            .arg(ordner);
    // A leftover that cannot be moved stops the creation here, before SQLite has opened anything
    // at this path.
    for (const QString& begleiter : Tagebuchdatei::begleiter)
        if (QFileInfo::exists(m_pfad + begleiter))
            if (const auto e = Beiseitelegen::verschieben(m_pfad + begleiter);
                e.nichtBeiseitegelegt)
                return Beiseitelegen::verbleib(m_pfad + begleiter, e);
    if (auto fehler = verbinden()) {
        // Removes the half-made connection, so that the next attempt can register the same name
        // afresh.
        trennen();
        return fehler;
    }
    walEinschalten();
    m_zustand = Zustand::Offen;
    return std::nullopt;
}

// The one path for writing. The lambda does its work on db, notes in geaendert what listeners must
// hear and throws Sql::Error to call everything off. That is the only exception caught here, so
// errors in a lambda have to arrive as one. Returns nothing on success, otherwise the text for the
// user.
std::optional<QString> Tagebuch::aendern(const Aenderung& aenderung, OhneDatei ohneDatei) {
    if (m_zustand == Zustand::Zu)
        oeffnen();
    if (m_zustand == Zustand::Gesperrt)
        return m_sperrgrund;
    if (m_zustand == Zustand::OhneDatei) {
        // Without a file the caller's choice decides. Nichts: there is nothing to delete, so this
        // counts as success. KeinEintrag: an id cannot exist without a file. With the remaining
        // choice the file is made and the change goes on.
        if (ohneDatei == OhneDatei::Nichts)
            return std::nullopt;
        if (ohneDatei == OhneDatei::KeinEintrag)
            return keinEintrag();
        if (auto fehler = anlegen())
            return fehler;
    }
    const QSqlDatabase db = datenbank();
    Geaendert geaendert;
    try {
        // The write lock is taken before the lambda reads, so that counts and positions it looks
        // up cannot be changed by another program before it writes.
        Sql::run(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // The file made by the first change, or one left empty by a creation cut short.
            if (const int version = Sql::value(db, QStringLiteral("PRAGMA user_version")).toInt();
                version == 0)
                Tagebuchschema::aktualisieren(db, 0);
            aenderung(db, geaendert);
            Sql::run(db, QStringLiteral("COMMIT"));
        } catch (const Sql::Error&) {
            // SQLite may have rolled back already, after a full disk for one.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            // Passed on to the outer handler, which builds the message. A failing BEGIN reaches
            // that handler directly, without a ROLLBACK, as no transaction was started.
            throw;
        }
    } catch (const Sql::Error& e) {
        return QCoreApplication::translate("Tafelrat", "Das Tagebuch wurde nicht geändert: %1")
            .arg(e.text);
    }
    // Signals go out only after the commit and outside the transaction, so a slot that reads sees
    // the new state, and one that makes another change can begin its own transaction.
    melden(std::move(geaendert));
    return std::nullopt;
}

void Tagebuch::melden(Geaendert geaendert) {
    // unique() drops only neighbours that are equal, so the days are sorted first: 5 May, 4 May, 5
    // May becomes 4 May, 5 May, and listeners hear of each day once.
    std::sort(geaendert.tage.begin(), geaendert.tage.end());
    geaendert.tage.erase(std::unique(geaendert.tage.begin(), geaendert.tage.end()),
                         geaendert.tage.end());
    // The parameter hides the signal of the same name, hence this->.
    for (const QDate& t : std::as_const(geaendert.tage))
        emit this->geaendert(t);
    if (geaendert.gewichte)
        emit gewichteGeaendert();
    if (geaendert.rezepte)
        emit rezepteGeaendert();
    geaendert.portionen.removeDuplicates();
    for (const QString& lebensmittel : std::as_const(geaendert.portionen))
        emit portionenGeaendert(lebensmittel);
    if (geaendert.favoriten)
        emit favoritenGeaendert();
    if (geaendert.zuletzt)
        emit zuletztBenutztGeaendert();
}

// T{} is the answer for no data: an empty list or no value. A failed read returns the same and
// differs only by the signal lesenFehlgeschlagen, so callers cannot tell the two apart by the
// result. T has to be named at the call, as it cannot be deduced.
template <typename T, typename Lesen> T Tagebuch::lesen(Lesen&& lesen) const {
    if (m_zustand != Zustand::Offen)
        return T{};
    try {
        return lesen(datenbank());
    } catch (const Sql::Error& e) {
        emit lesenFehlgeschlagen(
            QCoreApplication::translate("Tafelrat", "Das Tagebuch ließ sich nicht lesen: %1")
                .arg(e.text));
        return T{};
    }
}

QList<Tagebucheintrag> Tagebuch::eintraege(QDate tag) const {
    return eintraege(tag, tag);
}

// Both ends belong to the range. If von is after bis, BETWEEN matches nothing and the list is
// empty.
QList<Tagebucheintrag> Tagebuch::eintraege(QDate von, QDate bis) const {
    return lesen<QList<Tagebucheintrag>>([&](const QSqlDatabase& db) {
        return eintraegeAus(Sql::run(db,
                                     QStringLiteral("SELECT %1 FROM eintrag WHERE datum BETWEEN ? "
                                                    "AND ? ORDER BY datum, mahlzeit, position")
                                         .arg(spaltenEintrag),
                                     {::tag(von), ::tag(bis)}));
    });
}

// DISTINCT gives a day with several entries once; days without entries do not appear.
QList<QDate> Tagebuch::tageMitEintraegen(QDate von, QDate bis) const {
    return lesen<QList<QDate>>([&](const QSqlDatabase& db) {
        QSqlQuery q = Sql::run(db,
                               QStringLiteral("SELECT DISTINCT datum FROM eintrag WHERE datum "
                                              "BETWEEN ? AND ? ORDER BY datum"),
                               {::tag(von), ::tag(bis)});
        QList<QDate> tage;
        while (q.next())
            tage << QDate::fromJulianDay(q.value(0).toLongLong());
        return tage;
    });
}

// On success wert is the id of the new entry, on failure 0. A position that is negative or past
// the end means the end of the meal.
Tagebuch::Ergebnis<qint64> Tagebuch::einfuegen(QDate datum, Mahlzeit mahlzeit, int position,
                                               const QString& lebensmittel, float menge,
                                               const std::optional<QString>& portion) {
    Ergebnis<qint64> ergebnis;
    ergebnis.fehler =
        erstes({datumPruefen(datum), lebensmittelPruefen(lebensmittel), mengePruefen(menge)});
    if (ergebnis.fehler)
        return ergebnis;
    ergebnis.fehler = aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const int n = anzahl(db, datum, mahlzeit);
            // With three entries, position 1 stays 1, while -1 and 7 both become 3. In the first
            // case the entries at 1 and 2 move to 2 and 3 below; in the second the shift finds
            // nothing to move.
            const int stelle = position < 0 || position > n ? n : position;
            // Must run before the INSERT, or the new entry would be shifted along with the others.
            Sql::run(db,
                     QStringLiteral("UPDATE eintrag SET position = position + 1 WHERE datum = ? "
                                    "AND mahlzeit = ? AND position >= ?"),
                     {tag(datum), int(mahlzeit), stelle});
            const QSqlQuery q = Sql::run(
                db,
                QStringLiteral("INSERT INTO eintrag (datum, mahlzeit, position, lebensmittel, "
                               "menge, portion) VALUES (?, ?, ?, ?, ?, ?)"),
                {tag(datum), int(mahlzeit), stelle, lebensmittel, zahl(menge), text(portion)});
            ergebnis.wert = q.lastInsertId().toLongLong();
            // There is one row for each food, and using it again only renews the time. Only this
            // method records a use; tagSetzen() and the copying methods leave the list as it is.
            Sql::run(db,
                     QStringLiteral("INSERT INTO zuletzt (lebensmittel, zeitpunkt) VALUES (?, ?) "
                                    "ON CONFLICT (lebensmittel) DO UPDATE SET zeitpunkt = "
                                    "excluded.zeitpunkt"),
                     {lebensmittel, QDateTime::currentMSecsSinceEpoch()});
            geaendert.tage << datum;
            geaendert.zuletzt = true;
        },
        OhneDatei::Anlegen);
    // The id was set inside the lambda, before the commit. If the commit fails the row does not
    // exist, so the id must not get out.
    if (ergebnis.fehler)
        ergebnis.wert = 0;
    return ergebnis;
}

// Quantity and portion are set together: calling without a portion clears the one stored.
std::optional<QString> Tagebuch::mengeSetzen(qint64 id, float menge,
                                             const std::optional<QString>& portion) {
    if (auto fehler = mengePruefen(menge))
        return fehler;
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            // Supplies the day to report and makes an unknown id an error; an UPDATE that matches
            // no row would pass unnoticed.
            const Tagebucheintrag e = gelesen(db, id);
            Sql::run(db, QStringLiteral("UPDATE eintrag SET menge = ?, portion = ? WHERE id = ?"),
                     {zahl(menge), text(portion), id});
            geaendert.tage << e.datum;
        },
        OhneDatei::KeinEintrag);
}

std::optional<QString> Tagebuch::entfernen(qint64 id) {
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            // Read before the deletion, because meal and position are needed afterwards to close
            // the gap.
            const Tagebucheintrag e = gelesen(db, id);
            Sql::run(db, QStringLiteral("DELETE FROM eintrag WHERE id = ?"), {id});
            // Of the positions 0, 1, 2, 3 with 1 removed, 2 and 3 become 1 and 2.
            Sql::run(db,
                     QStringLiteral("UPDATE eintrag SET position = position - 1 WHERE datum = ? "
                                    "AND mahlzeit = ? AND position > ?"),
                     {tag(e.datum), int(e.mahlzeit), e.position});
            geaendert.tage << e.datum;
        },
        OhneDatei::KeinEintrag);
}

// Replaces everything on the day, so an empty list clears it. Date, id and position inside the
// given entries are ignored: the day is datum, and the rows get new ids, so ids kept from before
// no longer hold.
std::optional<QString> Tagebuch::tagSetzen(QDate datum, const QList<Tagebucheintrag>& eintraege) {
    std::optional<QString> fehler = datumPruefen(datum);
    // Everything is checked before the first write; once a fault is found the remaining entries
    // are passed over, so the first one is reported.
    for (const Tagebucheintrag& e : eintraege)
        if (!fehler)
            fehler = erstes({lebensmittelPruefen(e.lebensmittel), mengePruefen(e.menge)});
    if (fehler)
        return fehler;
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            Sql::run(db, QStringLiteral("DELETE FROM eintrag WHERE datum = ?"), {tag(datum)});
            // Counts separately for each meal, starting at 0, so the list may mix meals:
            // breakfast, lunch, breakfast gives the positions 0, 0, 1.
            std::array<int, anzahlMahlzeiten> positionen{};
            for (const Tagebucheintrag& e : eintraege)
                Sql::run(db,
                         QStringLiteral("INSERT INTO eintrag (datum, mahlzeit, position, "
                                        "lebensmittel, menge, portion) VALUES (?, ?, ?, ?, ?, ?)"),
                         {tag(datum), int(e.mahlzeit), positionen[size_t(e.mahlzeit)]++,
                          e.lebensmittel, zahl(e.menge), text(e.portion)});
            geaendert.tage << datum;
        },
        OhneDatei::Anlegen);
}

// position counts in the target meal without the moved entry; negative or too large means the end.
// The entry keeps its id.
std::optional<QString> Tagebuch::verschieben(qint64 id, QDate datum, Mahlzeit mahlzeit,
                                             int position) {
    if (auto fehler = datumPruefen(datum))
        return fehler;
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const Tagebucheintrag e = gelesen(db, id);
            // Closes the gap as if the entry had already left. Its own row still stands at the old
            // place until the last UPDATE, which is why the statements in between exclude its id.
            Sql::run(db,
                     QStringLiteral("UPDATE eintrag SET position = position - 1 WHERE datum = ? "
                                    "AND mahlzeit = ? AND position > ?"),
                     {tag(e.datum), int(e.mahlzeit), e.position});
            const int n = Sql::value(db,
                                     QStringLiteral("SELECT count(*) FROM eintrag WHERE datum = "
                                                    "? AND mahlzeit = ? AND id <> ?"),
                                     {tag(datum), int(mahlzeit), id})
                              .toInt();
            // Moving A to 2 within A, B, C, D: the gap closes to B 0, C 1, D 2, and n is 3. D then
            // moves to 3 and A takes 2, giving B, C, A, D.
            const int stelle = position < 0 || position > n ? n : position;
            Sql::run(db,
                     QStringLiteral("UPDATE eintrag SET position = position + 1 WHERE datum = ? "
                                    "AND mahlzeit = ? AND position >= ? AND id <> ?"),
                     {tag(datum), int(mahlzeit), stelle, id});
            Sql::run(db,
                     QStringLiteral("UPDATE eintrag SET datum = ?, mahlzeit = ?, position = ? "
                                    "WHERE id = ?"),
                     {tag(datum), int(mahlzeit), stelle, id});
            geaendert.tage << e.datum << datum;
        },
        OhneDatei::KeinEintrag);
}

// Looks up the ids and leaves the rest to kopieren(). The lookup is outside the transaction; if an
// entry is gone by then, kopieren() reports it. A meal without entries gives an empty result and
// no error when nach is valid.
Tagebuch::Ergebnis<QList<qint64>> Tagebuch::mahlzeitKopieren(QDate von, Mahlzeit mahlzeit,
                                                             QDate nach, Gleiche gleiche) {
    QList<qint64> ids;
    for (const Tagebucheintrag& e : eintraege(von))
        if (e.mahlzeit == mahlzeit)
            ids << e.id;
    return kopieren(ids, nach, mahlzeit, gleiche);
}

// Copies all meals of a day, each into the same meal on nach, with the reading inside the
// transaction too. A diary without a file counts as an empty day.
Tagebuch::Ergebnis<QList<qint64>> Tagebuch::tagKopieren(QDate von, QDate nach, Gleiche gleiche) {
    Ergebnis<QList<qint64>> ergebnis;
    ergebnis.fehler = erstes({datumPruefen(von), datumPruefen(nach)});
    if (ergebnis.fehler)
        return ergebnis;
    ergebnis.fehler = aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            // The sources are held in memory before anything is removed. With von equal to nach
            // and Ersetzen the day's entries are deleted and come back with new ids.
            const QList<Tagebucheintrag> quellen = eintraegeAus(
                Sql::run(db,
                         QStringLiteral("SELECT %1 FROM eintrag WHERE datum = ? ORDER BY mahlzeit, "
                                        "position")
                             .arg(spaltenEintrag),
                         {tag(von)}));
            if (gleiche == Gleiche::Ersetzen)
                gleicheEntfernen(db, quellen, nach);
            ergebnis.wert = anhaengen(db, quellen, nach, std::nullopt);
            // An empty source day changes nothing on nach, so there is no day to report.
            if (!quellen.isEmpty())
                geaendert.tage << nach;
        },
        OhneDatei::Nichts);
    // The ids belong to rows that were rolled back and must not be handed out.
    if (ergebnis.fehler)
        ergebnis.wert.clear();
    return ergebnis;
}

// The new ids follow the order in which the sources are shown, not the order of ids, and an id
// given twice is copied once. An empty list is a success with an empty result.
Tagebuch::Ergebnis<QList<qint64>> Tagebuch::kopieren(const QList<qint64>& ids, QDate nach,
                                                     Mahlzeit mahlzeit, Gleiche gleiche) {
    Ergebnis<QList<qint64>> ergebnis;
    ergebnis.fehler = datumPruefen(nach);
    if (ids.isEmpty() || ergebnis.fehler)
        return ergebnis;
    ergebnis.fehler = aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const QList<Tagebucheintrag> quellen = gelesen(db, ids);
            if (gleiche == Gleiche::Ersetzen) {
                // Must come before anhaengen(), which counts the entries left on nach to find the
                // first free place. A source lying on nach may be deleted here; its copy is made
                // from quellen.
                gleicheEntfernen(db, quellen, nach);
                tageMelden(geaendert.tage, quellen);
            }
            ergebnis.wert = anhaengen(db, quellen, nach, mahlzeit);
            geaendert.tage << nach;
        },
        OhneDatei::KeinEintrag);
    if (ergebnis.fehler)
        ergebnis.wert.clear();
    return ergebnis;
}

// Unlike copying and deleting, this keeps the ids of the entries. One unknown id refuses the whole
// move.
std::optional<QString> Tagebuch::verschiebenNach(const QList<qint64>& ids, QDate nach,
                                                 Mahlzeit mahlzeit, Gleiche gleiche) {
    if (auto fehler = datumPruefen(nach); fehler || ids.isEmpty())
        return fehler;
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const QList<Tagebucheintrag> quellen = gelesen(db, ids);
            // The moved ids are spared, since an entry already on nach carries a food that is
            // being replaced and would be deleted before it could move.
            if (gleiche == Gleiche::Ersetzen)
                gleicheEntfernen(db, quellen, nach, QSet<qint64>(ids.begin(), ids.end()));
            // Behind every entry that stays, in their order; the numbers close up below.
            const int hinten = std::numeric_limits<int>::max() - int(quellen.size());
            for (qsizetype i = 0; i < quellen.size(); ++i)
                Sql::run(db,
                         QStringLiteral("UPDATE eintrag SET datum = ?, mahlzeit = ?, position = "
                                        "? WHERE id = ?"),
                         {tag(nach), int(mahlzeit), hinten + int(i), quellen[i].id});
            // Both the target meal and the meals left behind need new numbers. The set keeps a
            // meal shared by several sources from being renumbered more than once.
            QSet<std::pair<qint64, int>> mahlzeiten = {{nach.toJulianDay(), int(mahlzeit)}};
            for (const Tagebucheintrag& e : quellen)
                mahlzeiten.insert({e.datum.toJulianDay(), int(e.mahlzeit)});
            for (const auto& [datum, m] : mahlzeiten)
                durchzaehlen(db, QDate::fromJulianDay(datum), Mahlzeit(m));
            tageMelden(geaendert.tage, quellen);
            geaendert.tage << nach;
        },
        OhneDatei::KeinEintrag);
}

// gewichtSetzen() keeps at most one weight for a day, so the first is the only one. No value can
// also mean that the read failed.
std::optional<float> Tagebuch::gewicht(QDate tag) const {
    const QList<Gewicht> g = gewichte(tag, tag);
    if (g.isEmpty())
        return std::nullopt;
    return g.first().kg;
}

QList<Tagebuch::Gewicht> Tagebuch::gewichte(QDate von, QDate bis) const {
    return lesen<QList<Gewicht>>([&](const QSqlDatabase& db) {
        QSqlQuery q = Sql::run(db,
                               QStringLiteral("SELECT datum, kg FROM gewicht WHERE datum BETWEEN "
                                              "? AND ? ORDER BY datum"),
                               {::tag(von), ::tag(bis)});
        QList<Gewicht> liste;
        while (q.next())
            liste.append(
                {QDate::fromJulianDay(q.value(0).toLongLong()), float(q.value(1).toDouble())});
        return liste;
    });
}

std::optional<QString> Tagebuch::gewichtSetzen(QDate tag, float kg) {
    if (auto fehler = datumPruefen(tag))
        return fehler;
    if (!positiv(kg))
        return QCoreApplication::translate("Tafelrat", "Das Gewicht muss größer als 0 sein.");
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            // A second weight on the same day replaces the first. ::tag is the function at the
            // top; the parameter tag hides it here.
            Sql::run(db,
                     QStringLiteral("INSERT INTO gewicht (datum, kg) VALUES (?, ?) ON CONFLICT "
                                    "(datum) DO UPDATE SET kg = excluded.kg"),
                     {::tag(tag), zahl(kg)});
            geaendert.gewichte = true;
        },
        OhneDatei::Anlegen);
}

// The date is not checked, since one without a weight simply deletes nothing and is a success.
std::optional<QString> Tagebuch::gewichtEntfernen(QDate tag) {
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const QSqlQuery q =
                Sql::run(db, QStringLiteral("DELETE FROM gewicht WHERE datum = ?"), {::tag(tag)});
            // Listeners are told only when a row was really deleted.
            geaendert.gewichte = q.numRowsAffected() > 0;
        },
        OhneDatei::Nichts);
}

QStringList Tagebuch::rezepte() const {
    return lesen<QStringList>([](const QSqlDatabase& db) {
        QSqlQuery q = Sql::run(db, QStringLiteral("SELECT name FROM rezept ORDER BY name"));
        QStringList namen;
        while (q.next())
            namen << q.value(0).toString();
        return namen;
    });
}

// No value stands for an unknown recipe as well as for a failed read. The lambda names its return
// type because it returns both nullopt and a Rezept.
std::optional<Tagebuch::Rezept> Tagebuch::rezept(const QString& name) const {
    return lesen<std::optional<Rezept>>([&](const QSqlDatabase& db) -> std::optional<Rezept> {
        QSqlQuery q = Sql::run(
            db, QStringLiteral("SELECT portionen, gewicht_gegart FROM rezept WHERE name = ?"),
            {name});
        if (!q.next())
            return std::nullopt;
        Rezept r;
        r.name = name;
        r.portionen = float(q.value(0).toDouble());
        // NULL means that no cooked weight is known, so the field stays unset instead of becoming
        // 0.
        if (!q.value(1).isNull())
            r.gewichtNachKochen = float(q.value(1).toDouble());
        QSqlQuery z = Sql::run(db,
                               QStringLiteral("SELECT lebensmittel, menge FROM zutat WHERE "
                                              "rezept = ? ORDER BY position"),
                               {name});
        while (z.next())
            r.zutaten.append({z.value(0).toString(), float(z.value(1).toDouble())});
        return r;
    });
}

// Stores the recipe as a whole under its name, replacing one already there. The name is the key,
// so saving under a changed name adds a second recipe and leaves the old one.
std::optional<QString> Tagebuch::rezeptSetzen(const Rezept& rezept) {
    if (auto fehler = lebensmittelPruefen(rezept.name))
        return fehler;
    // The cooked weight may be missing, but if given it must be above 0.
    if (!positiv(rezept.portionen) ||
        (rezept.gewichtNachKochen && !positiv(*rezept.gewichtNachKochen)))
        return QCoreApplication::translate(
            "Tafelrat", "Portionen und Gewicht eines Rezepts müssen größer als 0 sein.");
    for (const Zutat& z : rezept.zutaten)
        if (auto fehler = erstes({lebensmittelPruefen(z.lebensmittel), mengePruefen(z.menge)}))
            return fehler;
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            // An existing row is updated in place, not deleted and inserted again. A missing
            // cooked weight writes NULL and so clears an earlier one.
            Sql::run(db,
                     QStringLiteral("INSERT INTO rezept (name, portionen, gewicht_gegart) VALUES "
                                    "(?, ?, ?) ON CONFLICT (name) DO UPDATE SET portionen = "
                                    "excluded.portionen, gewicht_gegart = excluded.gewicht_gegart"),
                     {rezept.name, zahl(rezept.portionen),
                      rezept.gewichtNachKochen ? zahl(*rezept.gewichtNachKochen) : QVariant()});
            // All old ingredients go first; otherwise a shorter list would leave some of them
            // behind. The index in the list becomes the position by which rezept() sorts.
            Sql::run(db, QStringLiteral("DELETE FROM zutat WHERE rezept = ?"), {rezept.name});
            for (qsizetype i = 0; i < rezept.zutaten.size(); ++i)
                Sql::run(db,
                         QStringLiteral("INSERT INTO zutat (rezept, position, lebensmittel, "
                                        "menge) VALUES (?, ?, ?, ?)"),
                         {rezept.name, int(i), rezept.zutaten[i].lebensmittel,
                          zahl(rezept.zutaten[i].menge)});
            geaendert.rezepte = true;
        },
        OhneDatei::Anlegen);
}

std::optional<QString> Tagebuch::rezeptEntfernen(const QString& name) {
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const QSqlQuery q =
                Sql::run(db, QStringLiteral("DELETE FROM rezept WHERE name = ?"), {name});
            // Removing a name that is not there is a success without a signal.
            geaendert.rezepte = q.numRowsAffected() > 0;
        },
        OhneDatei::Nichts);
}

QList<Tagebuch::Portion> Tagebuch::portionen(const QString& lebensmittel) const {
    return lesen<QList<Portion>>([&](const QSqlDatabase& db) {
        QSqlQuery q = Sql::run(db,
                               QStringLiteral("SELECT name, gramm FROM portion WHERE "
                                              "lebensmittel = ? ORDER BY name"),
                               {lebensmittel});
        QList<Portion> liste;
        while (q.next())
            liste.append({q.value(0).toString(), float(q.value(1).toDouble())});
        return liste;
    });
}

// Food and portion name together are the key: the same name again changes the grams, and another
// food may use that name for a weight of its own.
std::optional<QString> Tagebuch::portionSetzen(const QString& lebensmittel,
                                               const Portion& portion) {
    if (auto fehler = lebensmittelPruefen(lebensmittel))
        return fehler;
    if (portion.name.isEmpty())
        return QCoreApplication::translate("Tafelrat", "Die Portion hat keinen Namen.");
    if (!positiv(portion.gramm))
        return QCoreApplication::translate("Tafelrat", "Eine Portion muss mehr als 0 g wiegen.");
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            Sql::run(db,
                     QStringLiteral("INSERT INTO portion (lebensmittel, name, gramm) VALUES (?, "
                                    "?, ?) ON CONFLICT (lebensmittel, name) DO UPDATE SET gramm "
                                    "= excluded.gramm"),
                     {lebensmittel, portion.name, zahl(portion.gramm)});
            // Portions are reported by food and not by a flag, so a listener needs to reload only
            // the food concerned.
            geaendert.portionen << lebensmittel;
        },
        OhneDatei::Anlegen);
}

std::optional<QString> Tagebuch::portionEntfernen(const QString& lebensmittel,
                                                  const QString& name) {
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const QSqlQuery q = Sql::run(
                db, QStringLiteral("DELETE FROM portion WHERE lebensmittel = ? AND name = ?"),
                {lebensmittel, name});
            if (q.numRowsAffected() > 0)
                geaendert.portionen << lebensmittel;
        },
        OhneDatei::Nichts);
}

QStringList Tagebuch::favoriten() const {
    return lesen<QStringList>([](const QSqlDatabase& db) {
        QSqlQuery q =
            Sql::run(db, QStringLiteral("SELECT lebensmittel FROM favorit ORDER BY lebensmittel"));
        QStringList liste;
        while (q.next())
            liste << q.value(0).toString();
        return liste;
    });
}

// May be repeated safely with the same value: adding a favourite twice or removing one that is not
// there is a success. Only adding can make the file.
std::optional<QString> Tagebuch::favoritSetzen(const QString& lebensmittel, bool favorit) {
    if (auto fehler = lebensmittelPruefen(lebensmittel))
        return fehler;
    return aendern(
        [&](const QSqlDatabase& db, Geaendert& geaendert) {
            const QSqlQuery q =
                favorit ? Sql::run(db,
                                   QStringLiteral("INSERT INTO favorit (lebensmittel) VALUES (?) "
                                                  "ON CONFLICT DO NOTHING"),
                                   {lebensmittel})
                        : Sql::run(db, QStringLiteral("DELETE FROM favorit WHERE lebensmittel = ?"),
                                   {lebensmittel});
            // ON CONFLICT DO NOTHING affects no row if the food is a favourite already, so the
            // signal comes only when the list has changed.
            geaendert.favoriten = q.numRowsAffected() > 0;
        },
        favorit ? OhneDatei::Anlegen : OhneDatei::Nichts);
}

// Newest first; foods with the same time are ordered by name, so that the result is stable. A
// negative hoechstens lifts the limit, as SQLite defines it for LIMIT.
QList<Tagebuch::Benutzung> Tagebuch::zuletztBenutzt(int hoechstens) const {
    return lesen<QList<Benutzung>>([&](const QSqlDatabase& db) {
        QSqlQuery q = Sql::run(db,
                               QStringLiteral("SELECT lebensmittel, zeitpunkt FROM zuletzt ORDER "
                                              "BY zeitpunkt DESC, lebensmittel LIMIT ?"),
                               {hoechstens});
        QList<Benutzung> liste;
        while (q.next())
            liste.append({q.value(0).toString(),
                          QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC)});
        return liste;
    });
}

// A name never set gives no value, which differs from one set to an empty text.
std::optional<QString> Tagebuch::merkmal(const QString& name) const {
    return lesen<std::optional<QString>>([&](const QSqlDatabase& db) -> std::optional<QString> {
        QSqlQuery q =
            Sql::run(db, QStringLiteral("SELECT wert FROM merkmal WHERE name = ?"), {name});
        if (!q.next())
            return std::nullopt;
        return q.value(0).toString();
    });
}

// Without a diary file the value is dropped and success returned, so a merkmal alone does not make
// the file. Nothing is entered in Geaendert, hence no signal follows.
std::optional<QString> Tagebuch::merkmalSetzen(const QString& name, const QString& wert) {
    return aendern(
        [&](const QSqlDatabase& db, Geaendert&) {
            Sql::run(db,
                     QStringLiteral("INSERT INTO merkmal (name, wert) VALUES (?, ?) ON CONFLICT "
                                    "(name) DO UPDATE SET wert = excluded.wert"),
                     {name, wert});
        },
        OhneDatei::Nichts);
}
