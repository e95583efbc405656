#pragma once

#include "Datenmodul.h"
#include "Lebensmittelspeicher.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The foods: the database and the user's own foods. Loaded once at start and saved by this class
// alone; every change of the own foods is announced, and the windows show what it holds.
class Lebensmittelbestand : public QObject {
    Q_OBJECT
public:
    // A file that could not be read at start, for the user: what happened and why.
    struct Startmeldung {
        QString text;
        QString einzelheiten;
    };

    explicit Lebensmittelbestand(QObject* parent = nullptr);
    ~Lebensmittelbestand() override;

    // Reads the database (an imported one while it can be read, else the built-in one) and the
    // own foods. English names are read only for an English session.
    void laden(bool englisch);
    // The same from records at hand, for a food database that is not in a file.
    void setzen(Lebensmittelverzeichnis datenbank, Lebensmittelverzeichnis eigene = {});

    const Naehrwerttafel& datenbank() const { return m_datenbank; }
    const Lebensmittelverzeichnis& eigene() const { return m_eigene; }
    // The database keys in display order with their shown names.
    const Lebensmittelspeicher::Datenbankliste& datenbankliste() const { return m_liste; }
    // The own foods in their listed order: by name at start, new ones at the end.
    const QStringList& eigeneliste() const { return m_eigeneliste; }
    // What went wrong at start, to be told once the window is up.
    const QList<Startmeldung>& startmeldungen() const { return m_startmeldungen; }

    // A food by its key: from the database, else from the own foods, else none. What is returned
    // stays valid as long as the foods are not loaded anew.
    const Datenmodul* lebensmittel(const QString& schluessel) const;
    // A food of the database alone.
    const Datenmodul* ausDatenbank(const QString& schluessel) const;
    const Datenmodul* eigenes(const QString& name) const;
    bool istEigenes(const QString& name) const { return m_eigene.contains(name); }

    // Takes an own food, new or changed, under its name and writes the own-food store. Returns
    // why writing failed; the food stays in memory either way.
    std::optional<QString> eigenesSichern(const Datenmodul& lebensmittel);
    // Removes an own food and writes the store; the same on failure.
    std::optional<QString> eigenesLoeschen(const QString& name);

    // The file of the own foods.
    static QString eigeneDatei();

signals:
    // An own food was added or changed (hinzugefuegt tells which).
    void eigenesGeaendert(const QString& name, bool hinzugefuegt);
    void eigenesEntfernt(const QString& name);

private:
    std::optional<QString> eigeneSpeichern();
    void datenbankSetzen(Naehrwerttafel datenbank, Namensspalte englisch);

    Naehrwerttafel m_datenbank;
    Namensspalte m_englisch;
    // The database's foods asked for so far, as records: the table holds none.
    mutable std::map<QString, Datenmodul> m_abgerufen;

    Lebensmittelspeicher::Datenbankliste m_liste;
    Lebensmittelverzeichnis m_eigene;
    QStringList m_eigeneliste;
    QList<Startmeldung> m_startmeldungen;
};
