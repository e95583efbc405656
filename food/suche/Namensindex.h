#pragma once

#include "Namensfaltung.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <vector>

// The foods an add field offers, database and own foods together, with their names folded once
// (Namensfaltung), so that a keystroke only compares.
namespace Namenssuche {

struct Eintrag {
    QString schluessel; // the database key or the own food's name
    QString angezeigt;  // the name the user sees and types
    bool eigenes = false;
};

// How well a name meets the text: it starts with it, one of its words starts with it, or it
// holds it anywhere.
enum class Rang { Anfang, Wortanfang, Teil };

struct Treffer {
    qsizetype stelle; // the entry's place in the index
    Rang rang;
};

inline constexpr qsizetype unbegrenzt = std::numeric_limits<qsizetype>::max();

class Namensindex {
public:
    Namensindex() = default;
    // Folds every shown name; the entries keep their places.
    explicit Namensindex(QList<Eintrag> eintraege);

    qsizetype size() const { return m_eintraege.size(); }
    const Eintrag& eintrag(qsizetype stelle) const { return m_eintraege[stelle]; }

    // The database food under that key, else the own food of that name (as the plan finds its
    // entries); none for an unknown key.
    std::optional<qsizetype> stelle(const QString& schluessel) const;

    // The entries whose shown name holds the text, forgiving as Namensfaltung folds, blanks at
    // either end and doubled inside ignored. Ranked by Rang; within a rank shorter names come
    // first, then the names in the order of their grundform (case, accents and umlaut dots
    // ignored), then own foods before database foods. An empty text holds nothing. At most
    // `hoechstens` hits, the best ones.
    std::vector<Treffer> suchen(const QString& text, qsizetype hoechstens = unbegrenzt) const;

    // The entry's shown name folded as the search folds it, made anew on each call.
    Namensfaltung::Faltung faltung(qsizetype stelle) const;

private:
    // Folded names one after the other in one text, so that a search runs through them in one
    // pass: each UTF-16 unit as UTF-8 on its own (a surrogate in three bytes), so that a text is
    // found in the bytes exactly where it is found in the UTF-16.
    struct Formen {
        QByteArray text;
        // Where each name begins in text, and after the last its end.
        std::vector<quint32> anfang;
        // The place in m_geordnet of each name; empty where name k is place k.
        std::vector<quint32> platz;
    };

    // hashes: the hash of each entry's key.
    void schluesselEintragen(const std::vector<size_t>& hashes);
    // A slot holds the entry's place plus one, and above it 32 bits of its key's hash that spare
    // most comparisons of keys.
    static quint64 belegung(size_t hash, qsizetype stelle);
    bool passt(quint64 slot, size_t hash, const QString& schluessel) const;

    QList<Eintrag> m_eintraege;
    // The places of the entries in the order used within a rank.
    std::vector<quint32> m_geordnet;
    // In that order: every entry's zusammengezogen form, and its grundform only where the two
    // differ (elsewhere the zusammengezogen form is the grundform).
    Formen m_zusammengezogen;
    Formen m_grundformen;
    // The entries by key, open addressing; 0 for a free slot.
    std::vector<quint64> m_nachSchluessel;
};

} // namespace Namenssuche
