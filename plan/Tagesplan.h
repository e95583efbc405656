#pragma once

#include "Mahlzeit.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Tagebuch;

// One entry of the day's plan: a food by its key, the amount in grams, the meal it belongs to,
// the diary's entry it is (0 while the diary could not keep it) and the named portion the amount
// was given in (none for grams).
struct Planeintrag {
    QString schluessel;
    float menge = 0;
    Mahlzeit mahlzeit = Mahlzeit::Fruehstueck;
    qint64 id = 0;
    std::optional<QString> portion = std::nullopt;
    bool operator==(const Planeintrag&) const = default;
};

// The plan of the day shown: that day's entries of the diary, by meal and then in the user's
// order, one entry per food. The one owner of the shown entries: windows show them and send
// their changes here; every change goes to the diary first (one transaction), then the plan
// store is written with the day's plan, as other programs read it, then it is announced.
class Tagesplan : public QObject {
    Q_OBJECT
public:
    // The amount a new entry gets.
    static constexpr float standardmenge = 100;
    // Where a food put between rows goes: the meal and the place among its entries.
    struct Stelle {
        Mahlzeit mahlzeit = Mahlzeit::Fruehstueck;
        int position = 0;
    };

    explicit Tagesplan(Tagebuch& tagebuch, QObject* parent = nullptr);

    // Reads the plan store once, at start, and shows today. A store the diary did not write
    // (another program changed it, or an earlier version left it) is taken into the diary for
    // the day of its last change first. A store that cannot be read is set aside; the returned
    // text says so, to be told once. An entry whose amount is none a user could type is left
    // out and the others are read; the file is then set aside whole and the text names the
    // entries left out. While the diary cannot be written, the plan is the store's, for today.
    std::optional<QString> laden();

    QDate tag() const { return m_tag; }
    // Shows the day's entries and writes them to the plan store. Refused (false) while the diary
    // cannot be written: the plan then only keeps the day it shows.
    bool tagZeigen(QDate tag);
    // The meal new entries go to; at first the one of the time of day.
    Mahlzeit mahlzeit() const { return m_mahlzeit; }
    void setMahlzeit(Mahlzeit mahlzeit);

    const QList<Planeintrag>& eintraege() const { return m_eintraege; }
    // The entries the diary keeps for a day, as the plan would show them.
    QList<Planeintrag> eintraege(QDate tag) const;
    // Puts a day's entries back as they were read (the ids are not kept), in one change of the
    // diary; the day shown follows. False, and nothing changes, while the diary cannot be written
    // or refuses them.
    bool tagSetzen(QDate tag, const QList<Planeintrag>& eintraege);
    qsizetype zeileVon(const QString& schluessel) const;
    // The place between rows zeile - 1 and zeile (0 to the number of entries): in the chosen meal
    // where it borders on it, else at the end of the meal above, else at the start of the first.
    Stelle stelleVor(int zeile) const;

    // A food dropped at a row (0 to the number of entries): an earlier entry of the same food
    // on the day goes, the new one has the standard amount.
    void einfuegen(const QString& schluessel, int zeile);
    // The same at a place of a meal, the position counted among the meal's entries as shown.
    void einfuegen(const QString& schluessel, Mahlzeit mahlzeit, int position);
    // A food handed over: to the end of the chosen meal, where an earlier entry of it goes.
    void anhaengen(const QString& schluessel);
    // The same with an amount of its own; an amount Mengeneingabe::pruefen refuses adds nothing
    // and gives none; the new entry's row otherwise.
    std::optional<int> hinzufuegen(const QString& schluessel, float menge);
    // Refuses an amount that Mengeneingabe::pruefen refuses; false then, and nothing changes.
    bool mengeSetzen(int zeile, float menge, const std::optional<QString>& portion = std::nullopt);
    void entfernen(int zeile);
    // The entry of a food on the day shown, when the food itself is gone. The diary keeps the
    // other days' entries; they show as unknown.
    void lebensmittelEntfernen(const QString& schluessel);

    // Copies and moves append to the meal on the day they go to; an entry of the same food there
    // is replaced, as a day holds one entry per food. They give why they failed, or none.
    std::optional<QString> mahlzeitKopieren(Mahlzeit mahlzeit, QDate nach);
    std::optional<QString> tagKopieren(QDate nach);
    std::optional<QString> auswahlKopieren(const QList<int>& zeilen, QDate nach, Mahlzeit mahlzeit);
    std::optional<QString> auswahlVerschieben(const QList<int>& zeilen, QDate nach,
                                              Mahlzeit mahlzeit);

signals:
    // After every change of the entries, and after another day is shown.
    void geaendert();
    // Right before geaendert: the entries themselves changed (added, removed, moved, loaded,
    // another day), or only the amount of one row.
    void eintraegeGeaendert();
    void mengeGeaendert(int zeile);
    void tagGewechselt(QDate tag);
    void mahlzeitGewechselt(Mahlzeit mahlzeit);
    // The plan store or the diary could not be written: the file and why. The entries shown
    // stay.
    void speichernFehlgeschlagen(const QString& datei, const QString& warum);

private:
    int anfang(Mahlzeit mahlzeit) const;
    int anzahl(Mahlzeit mahlzeit) const;
    // Reads the day shown from the diary.
    void lesen();
    // The store's entries taken into the diary for the day of its last change.
    std::optional<QString> uebernehmen(const QList<Planeintrag>& gelesen, const QDateTime& stand);
    // Follows a change the diary reports: taken, the diary is read again; failed, it is told and
    // the entries as changed here stay.
    void tagebuchFolgen(const std::optional<QString>& fehler);
    void vonAussenGeaendert(QDate tag);
    // What follows every change: write the store, announce it; mengenzeile for a change of one
    // amount only.
    void nachAenderung(std::optional<int> mengenzeile = std::nullopt);
    void speichern();
    QList<qint64> ids(const QList<int>& zeilen) const;

    Tagebuch& m_tagebuch;
    QDate m_tag;
    Mahlzeit m_mahlzeit;
    QList<Planeintrag> m_eintraege;
    // Why the diary did not take the change being made, told with the store.
    std::optional<QString> m_tagebuchfehler;
    // While a change of the plan's own runs, the diary's reports of it are not news.
    bool m_aendernd = false;
};
