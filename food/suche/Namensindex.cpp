#include "Namensindex.h"

#include <algorithm>
#include <array>

namespace Namenssuche {

namespace {

bool wortanfang(const QString& name, qsizetype stelle) {
    return stelle == 0 || !name[stelle - 1].isLetterOrNumber();
}

// The best rank at which the folded name holds the folded text, or none.
std::optional<Rang> rang(const QString& name, const QString& text) {
    qsizetype stelle = name.indexOf(text, 0, Qt::CaseSensitive);
    if (stelle < 0)
        return std::nullopt;
    if (stelle == 0)
        return Rang::Anfang;
    while (stelle >= 0) {
        if (wortanfang(name, stelle))
            return Rang::Wortanfang;
        stelle = name.indexOf(text, stelle + 1, Qt::CaseSensitive);
    }
    return Rang::Teil;
}

std::optional<Rang> besser(std::optional<Rang> a, std::optional<Rang> b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

} // namespace

Namensindex::Namensindex(QList<Eintrag> eintraege) : m_eintraege(std::move(eintraege)) {
    const size_t anzahl = size_t(m_eintraege.size());
    m_faltungen.reserve(anzahl);
    for (const Eintrag& e : std::as_const(m_eintraege))
        m_faltungen.push_back(Namensfaltung::falten(e.angezeigt.simplified()));

    m_geordnet.resize(anzahl);
    for (size_t i = 0; i < anzahl; ++i)
        m_geordnet[i] = qsizetype(i);
    std::stable_sort(m_geordnet.begin(), m_geordnet.end(), [this](qsizetype a, qsizetype b) {
        const Eintrag& ea = m_eintraege[a];
        const Eintrag& eb = m_eintraege[b];
        if (ea.angezeigt.size() != eb.angezeigt.size())
            return ea.angezeigt.size() < eb.angezeigt.size();
        if (const int c =
                m_faltungen[size_t(a)].grundform.compare(m_faltungen[size_t(b)].grundform))
            return c < 0;
        if (const int c = ea.angezeigt.compare(eb.angezeigt))
            return c < 0;
        return ea.eigenes && !eb.eigenes;
    });

    m_nachSchluessel.reserve(qsizetype(anzahl));
    for (qsizetype i = 0; i < m_eintraege.size(); ++i) {
        const Eintrag& e = m_eintraege[i];
        const auto it = m_nachSchluessel.constFind(e.schluessel);
        if (it == m_nachSchluessel.constEnd() || (m_eintraege[*it].eigenes && !e.eigenes))
            m_nachSchluessel.insert(e.schluessel, i);
    }
}

std::optional<qsizetype> Namensindex::stelle(const QString& schluessel) const {
    const auto it = m_nachSchluessel.constFind(schluessel);
    if (it == m_nachSchluessel.constEnd())
        return std::nullopt;
    return *it;
}

std::vector<Treffer> Namensindex::suchen(const QString& text, qsizetype hoechstens) const {
    const Namensfaltung::Faltung gesucht = Namensfaltung::falten(text.simplified());
    if (gesucht.grundform.isEmpty() || hoechstens <= 0)
        return {};
    const bool gesuchtZusammengezogen = gesucht.zusammengezogen != gesucht.grundform;

    // The entries are walked in the order used within a rank, so each rank's hits come sorted.
    std::array<std::vector<qsizetype>, 3> nachRang;
    for (const qsizetype i : m_geordnet) {
        const Namensfaltung::Faltung& name = m_faltungen[size_t(i)];
        std::optional<Rang> r = rang(name.grundform, gesucht.grundform);
        const bool zweiteForm = gesuchtZusammengezogen ||
                                name.zusammengezogen.constData() != name.grundform.constData();
        if (zweiteForm && r != Rang::Anfang)
            r = besser(r, rang(name.zusammengezogen, gesucht.zusammengezogen));
        if (!r)
            continue;
        std::vector<qsizetype>& liste = nachRang[size_t(*r)];
        liste.push_back(i);
        // Every later hit ranks below these.
        if (*r == Rang::Anfang && qsizetype(liste.size()) >= hoechstens)
            break;
    }

    std::vector<Treffer> treffer;
    for (size_t r = 0; r < nachRang.size(); ++r)
        for (const qsizetype i : nachRang[r]) {
            if (qsizetype(treffer.size()) >= hoechstens)
                return treffer;
            treffer.push_back({i, Rang(r)});
        }
    return treffer;
}

} // namespace Namenssuche
