/*
 * Holds the food database and the user's own foods, builds their display lists and hands out
 * records by key. A database food becomes a record when first asked for and is then cached, while
 * own foods are held as records throughout. Own foods are changed in memory first, then written to
 * the file, then announced. For English sessions this object can also serve as the program's
 * source of food names, which ties that source to its lifetime.
 */
#include "Lebensmittelbestand.h"

#include "Datenordner.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBestand, "tafelrat.lebensmittel")

Lebensmittelbestand::Lebensmittelbestand(QObject* parent) : QObject(parent) {}

Lebensmittelbestand::~Lebensmittelbestand() {
    // The registered function captures this, so it has to be withdrawn before the members go.
    // English names present are the sign that it may have been registered.
    if (!m_englisch.isEmpty())
        setLebensmittelnamensquelle(nullptr);
}

void Lebensmittelbestand::datenbankSetzen(Naehrwerttafel datenbank, Namensspalte englisch) {
    m_datenbank = std::move(datenbank);
    m_englisch = std::move(englisch);
    // The cached records belong to the previous table; clearing them ends the validity of pointers
    // handed out earlier.
    m_abgerufen.clear();
}

void Lebensmittelbestand::laden(bool englisch) {
    m_startmeldungen.clear();
    Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden(englisch);
    if (db.fehler)
        qCWarning(lcBestand) << "food database:" << *db.fehler;
    if (db.importFehler) {
        qCWarning(lcBestand) << "imported food database:" << *db.importFehler;
        m_startmeldungen << Startmeldung{
            QCoreApplication::translate("Tafelrat",
                                        "Die importierte Datenbank konnte nicht gelesen werden. "
                                        "Die eingebaute Datenbank wird verwendet."),
            *db.importFehler};
    }
    // Built from db while it is still whole: the next statement moves its data and names away.
    m_liste = Lebensmittelspeicher::datenbankliste(
        db, englisch ? std::function<QString(const QString&)>(lokalisiert) : nullptr);
    datenbankSetzen(std::move(db.daten), std::move(db.englischeNamen));
    // Set after datenbankSetzen because the function reads m_datenbank and m_englisch, on each
    // call anew.
    if (englisch && !m_englisch.isEmpty())
        setLebensmittelnamensquelle([this](const QString& schluessel) {
            return m_englisch.name(m_datenbank.stelle(schluessel));
        });
    else if (englisch)
        setLebensmittelnamensquelle(nullptr);

    const QString datei = eigeneDatei();
    Lebensmittelspeicher::Ladung l = Lebensmittelspeicher::ladenOderBeiseitelegen(datei);
    if (l.fehler) {
        qCWarning(lcBestand) << "own foods:" << *l.fehler;
        // The log gets the fault in any case; the user is spared a message already given.
        if (!l.schonGemeldet)
            m_startmeldungen << Startmeldung{
                QCoreApplication::translate(
                    "Tafelrat", "Die eigenen Lebensmittel konnten nicht gelesen werden.") +
                    QLatin1Char(' ') + Lebensmittelspeicher::verbleib(datei, l),
                *l.fehler};
    }
    m_eigene = std::move(l.daten);
    m_eigeneliste = Lebensmittelspeicher::eigeneReihenfolge(m_eigene.keys());
}

void Lebensmittelbestand::setzen(Lebensmittelverzeichnis datenbank,
                                 Lebensmittelverzeichnis eigene) {
    datenbankSetzen(Naehrwerttafel(datenbank), {});
    // Here the keys come from m_datenbank, so the table must be set first, the reverse of the
    // order in laden.
    m_liste = Lebensmittelspeicher::datenbankliste(m_datenbank.bleibendeSchluessel(), lokalisiert);
    m_eigene = std::move(eigene);
    m_eigeneliste = Lebensmittelspeicher::eigeneReihenfolge(m_eigene.keys());
}

const Datenmodul* Lebensmittelbestand::lebensmittel(const QString& schluessel) const {
    // The database goes first, so an own food with the same key is reached only through eigenes.
    if (const Datenmodul* d = ausDatenbank(schluessel))
        return d;
    return eigenes(schluessel);
}

const Datenmodul* Lebensmittelbestand::ausDatenbank(const QString& schluessel) const {
    if (const auto it = m_abgerufen.find(schluessel); it != m_abgerufen.end())
        return &it->second;
    const qsizetype stelle = m_datenbank.stelle(schluessel);
    if (stelle < 0)
        return nullptr;
    // Elements of a std::map stay in place when others are added, so earlier pointers survive this
    // insertion. The cache is written although the method is const.
    return &m_abgerufen.emplace(schluessel, m_datenbank.lebensmittel(stelle)).first->second;
}

const Datenmodul* Lebensmittelbestand::eigenes(const QString& name) const {
    const auto it = m_eigene.constFind(name);
    return it == m_eigene.constEnd() ? nullptr : &*it;
}

std::optional<QString> Lebensmittelbestand::eigenesSichern(const Datenmodul& lebensmittel) {
    // A food without a name is stored under the empty text.
    const QString name = lebensmittel.name().value_or(QString());
    // Asked before insert, after which the name would be present in any case; a changed food thus
    // keeps its place in the list.
    const bool neu = !m_eigene.contains(name);
    m_eigene.insert(name, lebensmittel);
    if (neu)
        m_eigeneliste << name;
    const auto warum = eigeneSpeichern();
    // Sent even if saving failed, since memory has changed and the windows show that.
    emit eigenesGeaendert(name, neu);
    return warum;
}

std::optional<QString> Lebensmittelbestand::eigenesLoeschen(const QString& name) {
    // An unknown name is no failure: nothing is written and no signal is sent.
    if (!m_eigene.remove(name))
        return std::nullopt;
    m_eigeneliste.removeOne(name);
    const auto warum = eigeneSpeichern();
    emit eigenesEntfernt(name);
    return warum;
}

QString Lebensmittelbestand::eigeneDatei() {
    return Datenordner::eigeneLebensmittel();
}

std::optional<QString> Lebensmittelbestand::eigeneSpeichern() {
    const QString datei = eigeneDatei();
    // Writes the whole set of own foods on each change, not just the one affected.
    const auto warum = Lebensmittelspeicher::eigeneSpeichern(m_eigene);
    if (warum)
        qCWarning(lcBestand) << "saving the own foods:" << datei << *warum;
    return warum;
}
