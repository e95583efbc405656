#pragma once

#include "Datenmodul.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringView>

#include <array>
#include <deque>
#include <memory>
#include <vector>

// The foods of an import as they are read, held compactly: keys and English names in blocks of
// text, values and marks in plain rows, so that a million foods take a fraction of what a
// dictionary of records would. Written out in the dictionary's order, as the food file and the
// names file, the same bytes as for that dictionary.
class Importbestand {
public:
    bool enthaelt(QStringView schluessel) const { return m_schluessel.contains(schluessel); }
    // A food under a key not taken yet; its record's name is the key. An empty English name is
    // none.
    void aufnehmen(QStringView schluessel, const Datenmodul& d, QStringView englisch);
    qsizetype size() const { return qsizetype(m_zeilen.size()); }

    // The food file's bytes.
    QByteArray archiv() const;
    // One "key<TAB>name" a line for every food with an English name, as
    // Importinstallation::namensdatei writes it.
    QByteArray namensdatei() const;

private:
    struct Zeile {
        QStringView schluessel;
        QStringView englisch;
        std::array<float, Datenmodul::AnzahlFelder> werte;
        std::array<quint16, Datenmodul::AnzahlKennzeichen> kennzeichen;
    };

    QStringView ablegen(QStringView text);
    quint16 kennzeichenNummer(const Datenmodul::Text& kennzeichen);
    // The rows by key, ascending as the dictionary orders its keys; sorted once.
    const std::vector<quint32>& reihenfolge() const;

    std::deque<Zeile> m_zeilen;
    // Texts never move once placed, so that the rows and the set can point into them.
    std::vector<std::unique_ptr<char16_t[]>> m_bloecke;
    qsizetype m_frei = 0;
    char16_t* m_naechstes = nullptr;
    QSet<QStringView> m_schluessel;
    // The few distinct marks, each held once.
    QList<Datenmodul::Text> m_kennzeichen;
    mutable std::vector<quint32> m_reihenfolge;
};
