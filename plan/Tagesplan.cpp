#include "Tagesplan.h"

#include "Datenmodul.h"
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Mengeneingabe.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcTagesplan, "tafelrat.plan")

namespace {

// The plan store holds one record per entry under the food's key, the amount as its energy.
Lebensmittelverzeichnis planspeicher(const QList<Planeintrag>& eintraege) {
    Lebensmittelverzeichnis daten;
    for (const Planeintrag& e : eintraege) {
        Datenmodul r;
        r.setName(e.schluessel);
        r.setkal(e.menge);
        daten.insert(e.schluessel, r);
    }
    return daten;
}

} // namespace

Tagesplan::Tagesplan(QObject* parent) : QObject(parent) {}

namespace {

QString warumAusgelassen(Mengeneingabe::Fehler fehler) {
    switch (fehler) {
    case Mengeneingabe::Fehler::KeineZahl:
        return QCoreApplication::translate("Tafelrat", "keine Zahl");
    case Mengeneingabe::Fehler::Negativ:
        return QCoreApplication::translate("Tafelrat", "negativ");
    case Mengeneingabe::Fehler::ZuGross:
        return QCoreApplication::translate("Tafelrat", "mehr als %1 g")
            .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
    }
    return QString();
}

} // namespace

std::optional<QString> Tagesplan::laden() {
    const QString datei = Datenordner::plan();
    // Amounts are checked here, one entry at a time, so that one bad amount costs only its entry.
    Lebensmittelspeicher::Ladung plan = Lebensmittelspeicher::ladenOhneWertpruefung(datei);
    std::optional<QString> meldung;
    if (plan.fehler) {
        Lebensmittelspeicher::beiseitelegen(datei, plan);
        qCWarning(lcTagesplan) << "plan:" << *plan.fehler;
        if (!plan.schonGemeldet)
            meldung = QCoreApplication::translate("Tafelrat",
                                                  "Der Tagesplan konnte nicht gelesen werden.") +
                      QLatin1Char(' ') + Lebensmittelspeicher::verbleib(datei, plan) +
                      QLatin1Char('\n') + *plan.fehler;
    }
    m_eintraege.clear();
    QStringList ausgelassen;
    // The store keeps no order: by name, case-insensitive, as the own foods are listed.
    for (const QString& schluessel : Lebensmittelspeicher::eigeneReihenfolge(plan.daten.keys())) {
        const Datenmodul& eintrag = plan.daten[schluessel];
        const float menge = eintrag.kal();
        std::optional<Mengeneingabe::Fehler> fehler = Mengeneingabe::pruefen(menge);
        // A value that is no number anywhere in the record means it was damaged.
        for (int f = 0; f < Datenmodul::AnzahlFelder && !fehler; ++f)
            if (!std::isfinite(eintrag.wert(Datenmodul::Feld(f))))
                fehler = Mengeneingabe::Fehler::KeineZahl;
        if (fehler) {
            ausgelassen << QStringLiteral("„%1“ (%2)").arg(schluessel, warumAusgelassen(*fehler));
            continue;
        }
        m_eintraege << Planeintrag{schluessel, menge};
    }
    if (!ausgelassen.isEmpty()) {
        // The file is kept whole aside; the plan file then holds what was read, so the next
        // start reads it without a word.
        Lebensmittelspeicher::beiseitelegen(datei, plan);
        qCWarning(lcTagesplan) << "plan entries left out:" << ausgelassen;
        meldung =
            QCoreApplication::translate("Tafelrat", "Einige Einträge des Tagesplans haben keine "
                                                    "gültige Menge und wurden ausgelassen: %1.")
                .arg(ausgelassen.join(QStringLiteral(", "))) +
            QLatin1Char(' ') + Lebensmittelspeicher::verbleib(datei, plan);
        if (plan.beiseitegelegtNach)
            speichern();
    }
    emit eintraegeGeaendert();
    emit geaendert();
    return meldung;
}

qsizetype Tagesplan::zeileVon(const QString& schluessel) const {
    const auto it = std::find_if(m_eintraege.cbegin(), m_eintraege.cend(),
                                 [&](const Planeintrag& e) { return e.schluessel == schluessel; });
    return it == m_eintraege.cend() ? -1 : it - m_eintraege.cbegin();
}

void Tagesplan::einfuegen(const QString& schluessel, int zeile) {
    zeile = std::clamp(zeile, 0, int(m_eintraege.size()));
    const qsizetype frueher = zeileVon(schluessel);
    m_eintraege.insert(zeile, Planeintrag{schluessel, standardmenge});
    if (frueher >= 0)
        m_eintraege.removeAt(frueher >= zeile ? frueher + 1 : frueher);
    nachAenderung();
}

void Tagesplan::anhaengen(const QString& schluessel) {
    hinzufuegen(schluessel, standardmenge);
}

std::optional<int> Tagesplan::hinzufuegen(const QString& schluessel, float menge) {
    if (Mengeneingabe::pruefen(menge))
        return std::nullopt;
    if (const qsizetype frueher = zeileVon(schluessel); frueher >= 0)
        m_eintraege.removeAt(frueher);
    m_eintraege << Planeintrag{schluessel, menge};
    nachAenderung();
    return int(m_eintraege.size()) - 1;
}

bool Tagesplan::mengeSetzen(int zeile, float menge) {
    if (zeile < 0 || zeile >= m_eintraege.size() || Mengeneingabe::pruefen(menge))
        return false;
    m_eintraege[zeile].menge = menge;
    nachAenderung(zeile);
    return true;
}

void Tagesplan::entfernen(int zeile) {
    if (zeile < 0 || zeile >= m_eintraege.size())
        return;
    m_eintraege.removeAt(zeile);
    nachAenderung();
}

void Tagesplan::lebensmittelEntfernen(const QString& schluessel) {
    if (zeileVon(schluessel) < 0)
        return;
    m_eintraege.removeIf([&](const Planeintrag& e) { return e.schluessel == schluessel; });
    nachAenderung();
}

void Tagesplan::nachAenderung(std::optional<int> mengenzeile) {
    speichern();
    if (mengenzeile)
        emit mengeGeaendert(*mengenzeile);
    else
        emit eintraegeGeaendert();
    emit geaendert();
}

void Tagesplan::speichern() {
    const QString datei = Datenordner::plan();
    if (const auto warum = Lebensmittelspeicher::speichern(planspeicher(m_eintraege), datei)) {
        qCWarning(lcTagesplan) << "saving the plan:" << datei << *warum;
        emit speichernFehlgeschlagen(datei, *warum);
    }
}
