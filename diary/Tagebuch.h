#pragma once

#include "Datenordner.h"
#include "Mahlzeit.h"
#include "Tagebucheintrag.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSqlDatabase;

// The one owner of the diary: the foods eaten day by day, the measured weights, recipes, named
// portions, favourite and recently used foods, in an SQLite database. Every change is one
// transaction that reaches the disk before the call returns, so that a crash or a kill loses at
// most the change being made; a change that fails leaves the diary as it was and returns why.
class Tagebuch : public QObject {
    Q_OBJECT
public:
    // What a change gives back: its result, or why it failed (nothing was changed then).
    template <typename T> struct Ergebnis {
        T wert{};
        std::optional<QString> fehler;
    };
    struct Gewicht {
        QDate datum;
        float kg = 0;
        bool operator==(const Gewicht&) const = default;
    };
    struct Zutat {
        QString lebensmittel;
        float menge = 0; // g
        bool operator==(const Zutat&) const = default;
    };
    // A dish made of foods; its name is the key of the own food it stands for.
    struct Rezept {
        QString name;
        float portionen = 1;
        std::optional<float> gewichtNachKochen; // g
        QList<Zutat> zutaten;
        bool operator==(const Rezept&) const = default;
    };
    struct Portion {
        QString name; // "Scheibe"
        float gramm = 0;
        bool operator==(const Portion&) const = default;
    };
    struct Benutzung {
        QString lebensmittel;
        QDateTime zuletzt;
    };

    explicit Tagebuch(QString pfad = Datenordner::tagebuch(), QObject* parent = nullptr);
    ~Tagebuch() override;
    Tagebuch(const Tagebuch&) = delete;
    Tagebuch& operator=(const Tagebuch&) = delete;

    // Opens the database once, at start. A missing file is an empty diary; the file is made with
    // the first change. A file that cannot be the diary (not a database, damaged, a foreign
    // database, one of a later version) is moved aside and the diary starts empty; the returned
    // text says so, for the user. When it cannot be moved either, it is kept as it is and no
    // change of this run is saved.
    std::optional<QString> oeffnen();
    const QString& pfad() const { return m_pfad; }
    // False when the file could be neither opened nor set aside: no change of this run is saved.
    bool beschreibbar() const { return m_zustand != Zustand::Gesperrt; }

    // A day's entries, by meal, then by their position. A read that fails gives none and emits
    // lesenFehlgeschlagen.
    QList<Tagebucheintrag> eintraege(QDate tag) const;
    // The entries of the days von to bis, both included, by day, meal and position.
    QList<Tagebucheintrag> eintraege(QDate von, QDate bis) const;
    QList<QDate> tageMitEintraegen(QDate von, QDate bis) const;

    // Puts a food at position (0 first; -1 or beyond the last appends) of the day's meal; the
    // entries from there on move one down. Marks the food as used now. Gives the new entry's id.
    Ergebnis<qint64> einfuegen(QDate datum, Mahlzeit mahlzeit, int position,
                               const QString& lebensmittel, float menge,
                               const std::optional<QString>& portion = std::nullopt);
    // The amount, and the portion it was given in (none for an amount in grams).
    std::optional<QString> mengeSetzen(qint64 id, float menge,
                                       const std::optional<QString>& portion = std::nullopt);
    std::optional<QString> entfernen(qint64 id);
    // The day holds exactly these entries afterwards, in this order within each meal (their ids
    // and positions are not read): what the day held goes, the entries get new ids.
    std::optional<QString> tagSetzen(QDate datum, const QList<Tagebucheintrag>& eintraege);
    // To position (as einfuegen) of the meal on datum, within a meal, to another or another day.
    std::optional<QString> verschieben(qint64 id, QDate datum, Mahlzeit mahlzeit, int position);
    // What a copy or a move does with the entries of the same foods on the day it goes to: keeps
    // them, or removes them in the same transaction (for a day that holds one entry per food).
    enum class Gleiche { Behalten, Ersetzen };
    // Copies append to the meal they go to, in the order the entries are shown; they give the new
    // ids in that order.
    Ergebnis<QList<qint64>> mahlzeitKopieren(QDate von, Mahlzeit mahlzeit, QDate nach,
                                             Gleiche gleiche = Gleiche::Behalten);
    Ergebnis<QList<qint64>> tagKopieren(QDate von, QDate nach, Gleiche gleiche = Gleiche::Behalten);
    Ergebnis<QList<qint64>> kopieren(const QList<qint64>& ids, QDate nach, Mahlzeit mahlzeit,
                                     Gleiche gleiche = Gleiche::Behalten);
    // Moves the entries to the end of the meal on nach, in the order they are shown.
    std::optional<QString> verschiebenNach(const QList<qint64>& ids, QDate nach, Mahlzeit mahlzeit,
                                           Gleiche gleiche = Gleiche::Behalten);

    std::optional<float> gewicht(QDate tag) const;
    QList<Gewicht> gewichte(QDate von, QDate bis) const;
    std::optional<QString> gewichtSetzen(QDate tag, float kg);
    std::optional<QString> gewichtEntfernen(QDate tag);

    QStringList rezepte() const;
    std::optional<Rezept> rezept(const QString& name) const;
    // Adds the recipe or replaces the one of that name.
    std::optional<QString> rezeptSetzen(const Rezept& rezept);
    std::optional<QString> rezeptEntfernen(const QString& name);

    QList<Portion> portionen(const QString& lebensmittel) const;
    std::optional<QString> portionSetzen(const QString& lebensmittel, const Portion& portion);
    std::optional<QString> portionEntfernen(const QString& lebensmittel, const QString& name);

    QStringList favoriten() const;
    std::optional<QString> favoritSetzen(const QString& lebensmittel, bool favorit);
    // The foods last used, the latest first.
    QList<Benutzung> zuletztBenutzt(int hoechstens) const;

    // A small fact the program keeps about itself under a name, or none. Setting one while the
    // diary has no file does nothing: it describes what the diary holds.
    std::optional<QString> merkmal(const QString& name) const;
    std::optional<QString> merkmalSetzen(const QString& name, const QString& wert);

signals:
    // Once per change for every day whose entries it changed.
    void geaendert(QDate tag);
    void gewichteGeaendert();
    void rezepteGeaendert();
    void portionenGeaendert(const QString& lebensmittel);
    void favoritenGeaendert();
    void zuletztBenutztGeaendert();
    void lesenFehlgeschlagen(const QString& grund) const;

private:
    enum class Zustand { Zu, OhneDatei, Offen, Gesperrt };
    // What a change changed, told once it is done.
    struct Geaendert {
        QList<QDate> tage;
        bool gewichte = false;
        bool rezepte = false;
        QStringList portionen;
        bool favoriten = false;
        bool zuletzt = false;
    };
    // What a change that only touches what is there does while there is no file yet.
    enum class OhneDatei { Anlegen, Nichts, KeinEintrag };
    using Aenderung = std::function<void(const QSqlDatabase& db, Geaendert& geaendert)>;

    QSqlDatabase datenbank() const;
    std::optional<QString> verbinden();
    void walEinschalten();
    void trennen();
    std::optional<QString> anlegen();
    std::optional<QString> aendern(const Aenderung& aenderung, OhneDatei ohneDatei);
    void melden(Geaendert geaendert);
    template <typename T, typename Lesen> T lesen(Lesen&& lesen) const;

    QString m_pfad;
    QString m_verbindung;
    Zustand m_zustand = Zustand::Zu;
    QString m_sperrgrund;
};
