#include "Namensindex.h"

#include "Muster.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Namenssuche {

namespace {

// The bytes of one UTF-16 unit written on its own as UTF-8.
qsizetype bytes(char16_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

qsizetype bytes(QStringView text) {
    qsizetype n = 0;
    for (const QChar c : text)
        n += bytes(c.unicode());
    return n;
}

char* schreiben(QStringView text, char* ziel) {
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        if (c < 0x80) {
            *ziel++ = char(c);
        } else if (c < 0x800) {
            *ziel++ = char(0xC0 | (c >> 6));
            *ziel++ = char(0x80 | (c & 0x3F));
        } else {
            *ziel++ = char(0xE0 | (c >> 12));
            *ziel++ = char(0x80 | ((c >> 6) & 0x3F));
            *ziel++ = char(0x80 | (c & 0x3F));
        }
    }
    return ziel;
}

QByteArray kodiert(QStringView text) {
    QByteArray k(bytes(text), Qt::Uninitialized);
    schreiben(text, k.data());
    return k;
}

// Whether a word begins at the byte `stelle` inside a name: the unit before it is no letter or
// digit.
bool wortanfang(const char* text, qsizetype stelle) {
    qsizetype i = stelle - 1;
    while ((uchar(text[i]) & 0xC0) == 0x80)
        --i;
    const uchar erstes = uchar(text[i]);
    char32_t c = 0;
    if (erstes < 0x80)
        c = erstes;
    else if (erstes < 0xE0)
        c = char32_t(erstes & 0x1F) << 6 | (uchar(text[i + 1]) & 0x3F);
    else
        c = char32_t(erstes & 0x0F) << 12 | char32_t(uchar(text[i + 1]) & 0x3F) << 6 |
            (uchar(text[i + 2]) & 0x3F);
    return !QChar::isLetterOrNumber(c);
}

// The best rank of a name that holds the text first at `fund`; `name` ends where the name ends.
Rang rang(QByteArrayView name, qsizetype anfang, qsizetype fund, const Muster& muster) {
    if (fund == anfang)
        return Rang::Anfang;
    for (qsizetype stelle = fund; stelle >= 0; stelle = muster.finden(name, stelle + 1))
        if (wortanfang(name.data(), stelle))
            return Rang::Wortanfang;
    return Rang::Teil;
}

struct Fund {
    quint32 platz; // in the order within a rank
    Rang rang;
};

// The names from `erster` to before `ende` that hold the text, with their ranks. One pass from
// each hit on to the next name; a hit that runs past the end of its name is none, and no later
// one in that name can end inside it.
template <typename Formen>
void durchsuchen(const Formen& formen, const Muster& muster, qsizetype erster, qsizetype ende,
                 std::vector<Fund>& funde) {
    if (erster >= ende)
        return;
    const auto& anfang = formen.anfang;
    const QByteArrayView alle = QByteArrayView(formen.text).first(anfang[size_t(ende)]);
    qsizetype naechster = erster;
    while (naechster < ende) {
        const qsizetype fund = muster.finden(alle, anfang[size_t(naechster)]);
        if (fund < 0)
            return;
        const qsizetype name = nameBei(anfang, naechster, ende, fund);
        const qsizetype nameEnde = anfang[size_t(name) + 1];
        if (fund + muster.size() <= nameEnde) {
            const quint32 platz = formen.platz.empty() ? quint32(name) : formen.platz[size_t(name)];
            funde.push_back(
                {platz, rang(alle.first(nameEnde), anfang[size_t(name)], fund, muster)});
        }
        naechster = name + 1;
    }
}

// Both forms' hits, each in the order within a rank, sorted into the ranks; a name found in both
// counts at its better rank.
void einordnen(const std::vector<Fund>& erste, const std::vector<Fund>& zweite,
               std::array<std::vector<quint32>, 3>& nachRang) {
    auto e = erste.begin();
    auto z = zweite.begin();
    while (e != erste.end() || z != zweite.end()) {
        Fund f;
        if (z == zweite.end() || (e != erste.end() && e->platz < z->platz)) {
            f = *e++;
        } else if (e == erste.end() || z->platz < e->platz) {
            f = *z++;
        } else {
            f = {e->platz, std::min(e->rang, z->rang)};
            ++e;
            ++z;
        }
        nachRang[size_t(f.rang)].push_back(f.platz);
    }
}

// A key's hash for the table of keys: the UTF-16 units four at a time.
size_t streuwert(QStringView schluessel) {
    constexpr quint64 faktor = 0x9E3779B97F4A7C15;
    const char16_t* const z = schluessel.utf16();
    const qsizetype n = schluessel.size();
    quint64 h = quint64(n) * faktor;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 vier;
        std::memcpy(&vier, z + i, sizeof vier);
        h = (h ^ vier) * faktor;
        h ^= h >> 29;
    }
    quint64 rest = 0;
    if (i < n)
        std::memcpy(&rest, z + i, size_t(n - i) * sizeof(char16_t));
    h = (h ^ rest) * faktor;
    return size_t(h ^ h >> 32);
}

// How many names are searched before the walk asks whether it has enough of the best hits.
constexpr qsizetype block = 4096;

} // namespace

Namensindex::Namensindex(QList<Eintrag> eintraege) : m_eintraege(std::move(eintraege)) {
    const QList<Eintrag>& alle = m_eintraege;
    const qsizetype anzahl = alle.size();
    // Every grundform, followed by its zusammengezogen form where that differs, in UTF-16 in the
    // entries' order, for sorting; then written in the order within a rank.
    QString formen;
    qsizetype laengen = 0;
    for (const Eintrag& e : alle)
        laengen += e.angezeigt.size();
    // Room for the grundformen and some zusammengezogen forms.
    formen.reserve(laengen + laengen / 4);
    std::vector<quint32> grundform(size_t(anzahl) + 1);
    std::vector<size_t> hashes(static_cast<size_t>(anzahl));
    std::vector<quint32> zusammengezogen(static_cast<size_t>(anzahl));
    for (qsizetype i = 0; i < anzahl; ++i) {
        grundform[size_t(i)] = quint32(formen.size());
        const qsizetype laenge = Namensfaltung::anhaengen(alle[i].angezeigt, formen);
        // The key is mostly the shown name, read just now.
        hashes[size_t(i)] = streuwert(alle[i].schluessel);
        zusammengezogen[size_t(i)] = grundform[size_t(i)] + quint32(laenge);
    }
    grundform[size_t(anzahl)] = quint32(formen.size());
    const auto grundformVon = [&](qsizetype i) {
        return QStringView(formen).sliced(grundform[size_t(i)],
                                          zusammengezogen[size_t(i)] - grundform[size_t(i)]);
    };
    const auto zusammengezogenVon = [&](qsizetype i) {
        const quint32 beginn = zusammengezogen[size_t(i)];
        const quint32 ende = grundform[size_t(i) + 1];
        return beginn == ende ? grundformVon(i) : QStringView(formen).sliced(beginn, ende - beginn);
    };
    const auto eigeneGrundform = [&](qsizetype i) {
        return zusammengezogen[size_t(i)] != grundform[size_t(i) + 1];
    };

    // Most comparisons are decided by the shown name's length and the grundform's first three
    // units, packed so that a smaller number sorts first; longer names share one number.
    struct Sortiert {
        quint64 vorab;
        quint32 stelle;
    };
    std::vector<Sortiert> sortiert(static_cast<size_t>(anzahl));
    for (qsizetype i = 0; i < anzahl; ++i) {
        const qsizetype laenge = alle[i].angezeigt.size();
        quint64 vorab = 0xFFFF;
        if (laenge < 0xFFFF) {
            vorab = quint64(laenge);
            const QStringView g = grundformVon(i);
            for (qsizetype k = 0; k < 3; ++k)
                vorab = vorab << 16 | (k < g.size() ? g[k].unicode() : 0);
        } else {
            vorab <<= 48;
        }
        sortiert[size_t(i)] = {vorab, quint32(i)};
    }
    std::stable_sort(sortiert.begin(), sortiert.end(), [&](const Sortiert& a, const Sortiert& b) {
        if (a.vorab != b.vorab)
            return a.vorab < b.vorab;
        const Eintrag& ea = alle[a.stelle];
        const Eintrag& eb = alle[b.stelle];
        if (ea.angezeigt.size() != eb.angezeigt.size())
            return ea.angezeigt.size() < eb.angezeigt.size();
        if (const int c = grundformVon(a.stelle).compare(grundformVon(b.stelle)))
            return c < 0;
        if (const int c = ea.angezeigt.compare(eb.angezeigt))
            return c < 0;
        return ea.eigenes && !eb.eigenes;
    });
    m_geordnet.reserve(size_t(anzahl));
    for (const Sortiert& s : sortiert)
        m_geordnet.push_back(s.stelle);

    qsizetype laengeZusammengezogen = 0;
    qsizetype laengeGrundformen = 0;
    qsizetype eigeneGrundformen = 0;
    for (qsizetype i = 0; i < anzahl; ++i) {
        laengeZusammengezogen += bytes(zusammengezogenVon(i));
        if (eigeneGrundform(i)) {
            laengeGrundformen += bytes(grundformVon(i));
            ++eigeneGrundformen;
        }
    }
    m_zusammengezogen.text.resize(laengeZusammengezogen);
    m_zusammengezogen.anfang.reserve(size_t(anzahl) + 1);
    m_grundformen.text.resize(laengeGrundformen);
    m_grundformen.anfang.reserve(size_t(eigeneGrundformen) + 1);
    m_grundformen.platz.reserve(size_t(eigeneGrundformen));
    char* const zBeginn = m_zusammengezogen.text.data();
    char* const gBeginn = m_grundformen.text.data();
    char* z = zBeginn;
    char* g = gBeginn;
    for (qsizetype platz = 0; platz < anzahl; ++platz) {
        const qsizetype i = m_geordnet[size_t(platz)];
        m_zusammengezogen.anfang.push_back(quint32(z - zBeginn));
        z = schreiben(zusammengezogenVon(i), z);
        if (eigeneGrundform(i)) {
            m_grundformen.anfang.push_back(quint32(g - gBeginn));
            m_grundformen.platz.push_back(quint32(platz));
            g = schreiben(grundformVon(i), g);
        }
    }
    m_zusammengezogen.anfang.push_back(quint32(z - zBeginn));
    m_grundformen.anfang.push_back(quint32(g - gBeginn));

    schluesselEintragen(hashes);
}

void Namensindex::schluesselEintragen(const std::vector<size_t>& hashes) {
    const QList<Eintrag>& alle = m_eintraege;
    size_t groesse = 1;
    while (groesse < 2 * size_t(alle.size()))
        groesse *= 2;
    m_nachSchluessel.assign(groesse, 0);
    const size_t maske = groesse - 1;
    // Entered by their first slot, so that the table is written from front to back rather than
    // all over; an equal key keeps the order of the entries.
    struct Zuerst {
        size_t hash;
        quint32 stelle;
    };
    std::vector<Zuerst> reihe(size_t(alle.size()));
    for (qsizetype i = 0; i < alle.size(); ++i)
        reihe[size_t(i)] = {hashes[size_t(i)], quint32(i)};
    std::stable_sort(reihe.begin(), reihe.end(), [maske](const Zuerst& a, const Zuerst& b) {
        return (a.hash & maske) < (b.hash & maske);
    });
    for (const auto& [hash, i] : reihe) {
        const Eintrag& e = alle[i];
        for (size_t s = hash & maske;; s = (s + 1) & maske) {
            quint64& slot = m_nachSchluessel[s];
            if (slot == 0) {
                slot = belegung(hash, i);
                break;
            }
            if (passt(slot, hash, e.schluessel)) {
                // The database food wins over an own food of that name.
                if (alle[qsizetype(quint32(slot)) - 1].eigenes && !e.eigenes)
                    slot = belegung(hash, i);
                break;
            }
        }
    }
}

quint64 Namensindex::belegung(size_t hash, qsizetype stelle) {
    return quint64(quint32(hash >> 32 ^ hash)) << 32 | quint64(stelle + 1);
}

bool Namensindex::passt(quint64 slot, size_t hash, const QString& schluessel) const {
    return slot >> 32 == quint32(hash >> 32 ^ hash) &&
           m_eintraege[qsizetype(quint32(slot)) - 1].schluessel == schluessel;
}

std::optional<qsizetype> Namensindex::stelle(const QString& schluessel) const {
    if (m_nachSchluessel.empty())
        return std::nullopt;
    const size_t maske = m_nachSchluessel.size() - 1;
    const size_t hash = streuwert(schluessel);
    for (size_t s = hash & maske;; s = (s + 1) & maske) {
        const quint64 slot = m_nachSchluessel[s];
        if (slot == 0)
            return std::nullopt;
        if (passt(slot, hash, schluessel))
            return qsizetype(quint32(slot)) - 1;
    }
}

Namensfaltung::Faltung Namensindex::faltung(qsizetype stelle) const {
    return Namensfaltung::falten(m_eintraege[stelle].angezeigt.simplified());
}

std::vector<Treffer> Namensindex::suchen(const QString& text, qsizetype hoechstens) const {
    const Namensfaltung::Faltung gesucht = Namensfaltung::falten(text.simplified());
    if (gesucht.grundform.isEmpty() || hoechstens <= 0)
        return {};
    // A name's rank is the better of its zusammengezogen form holding the text's and its
    // grundform holding the text's. Where a name has no zusammengezogen form of its own that is
    // its grundform; a text that has one holds "ae", "oe" or "ue", which such a name lacks.
    const QByteArray grundform = kodiert(gesucht.grundform);
    const QByteArray zusammengezogen = kodiert(gesucht.zusammengezogen);
    const Muster inZusammengezogenen(zusammengezogen);
    const Muster inGrundformen(grundform);

    // The names are searched in the order within a rank, so each rank's hits come sorted.
    std::array<std::vector<quint32>, 3> nachRang;
    std::vector<Fund> ausZusammengezogenen;
    std::vector<Fund> ausGrundformen;
    const qsizetype anzahl = size();
    const auto& platz = m_grundformen.platz;
    // Every later hit ranks below enough hits at the start.
    for (qsizetype von = 0; von < anzahl && qsizetype(nachRang[0].size()) < hoechstens;
         von += block) {
        const qsizetype bis = std::min(anzahl, von + block);
        ausZusammengezogenen.clear();
        ausGrundformen.clear();
        durchsuchen(m_zusammengezogen, inZusammengezogenen, von, bis, ausZusammengezogenen);
        durchsuchen(m_grundformen, inGrundformen,
                    std::lower_bound(platz.begin(), platz.end(), quint32(von)) - platz.begin(),
                    std::lower_bound(platz.begin(), platz.end(), quint32(bis)) - platz.begin(),
                    ausGrundformen);
        einordnen(ausZusammengezogenen, ausGrundformen, nachRang);
    }

    std::vector<Treffer> treffer;
    treffer.reserve(size_t(std::min(
        hoechstens, qsizetype(nachRang[0].size() + nachRang[1].size() + nachRang[2].size()))));
    for (size_t r = 0; r < nachRang.size(); ++r)
        for (const quint32 p : nachRang[r]) {
            if (qsizetype(treffer.size()) >= hoechstens)
                return treffer;
            treffer.push_back({qsizetype(m_geordnet[p]), Rang(r)});
        }
    return treffer;
}

} // namespace Namenssuche
