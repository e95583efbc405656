#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One entry of the day's plan: a food by its key and the amount in grams.
struct Planeintrag {
    QString schluessel;
    float menge = 0;
    bool operator==(const Planeintrag&) const = default;
};

// The day's plan: its entries in the order shown, kept in the plan store across runs. The one
// owner of the entries: windows show them and send their changes here; every change is written
// to the plan store at once and announced.
class Tagesplan : public QObject {
    Q_OBJECT
public:
    // The amount a new entry gets.
    static constexpr float standardmenge = 100;

    explicit Tagesplan(QObject* parent = nullptr);

    // Reads the plan store. A store that cannot be read is set aside; the returned text says so,
    // to be told once. An entry whose amount is none a user could type (not a number, negative,
    // above the largest) is left out and the others are read; the file is then set aside whole
    // and the entries read are written in its place, and the text names the entries left out.
    std::optional<QString> laden();

    const QList<Planeintrag>& eintraege() const { return m_eintraege; }
    qsizetype zeileVon(const QString& schluessel) const;

    // A food dropped at a row (0 to the number of entries): an earlier entry of the same food
    // goes, the new one has the standard amount.
    void einfuegen(const QString& schluessel, int zeile);
    // A food handed over: to the end, where an earlier entry of it goes.
    void anhaengen(const QString& schluessel);
    // The same with an amount of its own; an amount Mengeneingabe::pruefen refuses adds nothing
    // and gives none; the new entry's row otherwise.
    std::optional<int> hinzufuegen(const QString& schluessel, float menge);
    // Refuses an amount that Mengeneingabe::pruefen refuses; false then, and nothing changes.
    bool mengeSetzen(int zeile, float menge);
    void entfernen(int zeile);
    // Every entry of a food, when the food itself is gone.
    void lebensmittelEntfernen(const QString& schluessel);

signals:
    // After every change of the entries.
    void geaendert();
    // Right before geaendert: the entries themselves changed (added, removed, moved, loaded), or
    // only the amount of one row.
    void eintraegeGeaendert();
    void mengeGeaendert(int zeile);
    // The plan store could not be written: the file and why. The entries stay in memory.
    void speichernFehlgeschlagen(const QString& datei, const QString& warum);

private:
    // What follows every change: write the store, announce it; mengenzeile for a change of one
    // amount only.
    void nachAenderung(std::optional<int> mengenzeile = std::nullopt);
    void speichern();

    QList<Planeintrag> m_eintraege;
};
