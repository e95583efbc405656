/*
 * Collects food records in compact rows and writes them, sorted by key, as an archive or as a list
 * of English names. aufnehmen() copies the texts into large blocks and replaces labels by numbers
 * into a shared list, so rows and the key set hold only views and numbers. Both outputs walk the
 * rows through reihenfolge().
 */
#include "Importbestand.h"

#include "Lebensmittelarchiv.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype blockgroesse = 512 * 1024; // UTF-16 units

} // namespace

// Blocks are not resized, so views into them stay valid when further blocks are added. A text that
// does not fit starts a new block and leaves the old rest unused; one longer than 524288 units
// gets a block of its own size.
QStringView Importbestand::ablegen(QStringView text) {
    if (text.isEmpty())
        return {};
    if (text.size() > m_frei) {
        const qsizetype groesse = std::max(blockgroesse, text.size());
        m_bloecke.push_back(std::make_unique<char16_t[]>(size_t(groesse)));
        m_naechstes = m_bloecke.back().get();
        m_frei = groesse;
    }
    char16_t* ort = m_naechstes;
    std::memcpy(ort, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    m_naechstes += text.size();
    m_frei -= text.size();
    return QStringView(ort, text.size());
}

// Equal labels share one number, and an absent label has one too. The search is linear and the
// number has 16 bits, so this relies on few different labels.
quint16 Importbestand::kennzeichenNummer(const Datenmodul::Text& kennzeichen) {
    qsizetype i = m_kennzeichen.indexOf(kennzeichen);
    if (i < 0) {
        i = m_kennzeichen.size();
        m_kennzeichen.push_back(kennzeichen);
    }
    return quint16(i);
}

void Importbestand::aufnehmen(QStringView schluessel, const Datenmodul& d, QStringView englisch) {
    // Since the name equals the key, only the key is stored, and archiv() writes it as both.
    Q_ASSERT(!enthaelt(schluessel) && d.name() && *d.name() == schluessel);
    Zeile z;
    z.schluessel = ablegen(schluessel);
    z.englisch = ablegen(englisch);
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        z.werte[size_t(f)] = d.wert(Datenmodul::Feld(f));
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        z.kennzeichen[size_t(k)] = kennzeichenNummer(d.kennzeichen(Datenmodul::Kennzeichen(k)));
    m_zeilen.push_back(z);
    // The set must get the stored view; the caller's text may not live as long.
    m_schluessel.insert(z.schluessel);
}

const std::vector<quint32>& Importbestand::reihenfolge() const {
    // Rows added since the last sort show as a difference in size.
    if (m_reihenfolge.size() == m_zeilen.size())
        return m_reihenfolge;
    // The keys beside their rows' numbers, so that comparing does not go through the rows.
    struct Schluessel {
        QStringView text;
        quint32 zeile;
    };
    std::vector<Schluessel> schluessel;
    schluessel.reserve(m_zeilen.size());
    for (const Zeile& z : m_zeilen)
        schluessel.push_back({z.schluessel, quint32(schluessel.size())});
    // Compares UTF-16 units, so "Zucker" comes before "apfel". Keys are unique, so the unstable
    // sort has one result.
    std::sort(schluessel.begin(), schluessel.end(),
              [](const Schluessel& a, const Schluessel& b) { return a.text < b.text; });
    m_reihenfolge.clear();
    m_reihenfolge.reserve(schluessel.size());
    for (const Schluessel& s : schluessel)
        m_reihenfolge.push_back(s.zeile);
    return m_reihenfolge;
}

QByteArray Importbestand::archiv() const {
    qsizetype erwartet = 0;
    for (const Zeile& z : m_zeilen)
        erwartet += 110 + z.schluessel.size();
    Lebensmittelarchiv::Archivschreiber schreiber(size(), erwartet);
    Lebensmittelarchiv::Archivschreiber::Eintrag e;
    for (const quint32 i : reihenfolge()) {
        const Zeile& z = m_zeilen[i];
        e.name = z.schluessel;
        e.werte = z.werte;
        for (size_t k = 0; k < z.kennzeichen.size(); ++k) {
            const Datenmodul::Text& m = m_kennzeichen[z.kennzeichen[k]];
            // Set for every label, absent ones included, because e still holds the previous row's
            // values.
            e.kennzeichen[k] = m ? std::optional<QStringView>(*m) : std::nullopt;
        }
        schreiber.eintrag(z.schluessel, e);
    }
    return schreiber.beenden();
}

QByteArray Importbestand::namensdatei() const {
    QByteArray text;
    for (const quint32 i : reihenfolge()) {
        const Zeile& z = m_zeilen[i];
        if (z.englisch.isEmpty())
            continue;
        text += z.schluessel.toUtf8();
        text += '\t';
        text += z.englisch.toUtf8();
        text += '\n';
    }
    return text;
}
