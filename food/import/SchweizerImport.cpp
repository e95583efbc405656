#include "SchweizerImport.h"

#include "CsvReader.h"
#include "Dezimalzahl.h"
#include "Importbestand.h"
#include "Importinstallation.h"
#include "Kennzeichenregeln.h"
#include "Lebensmittelgrenzen.h"
#include "Lokalisierung.h"
#include "Schweizerkategorien.h"
#include "Schweizerspalten.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SchweizerImport {
namespace {

using namespace Schweizerspalten;

const QString pro100g = QStringLiteral("per 100g edible portion");
const QString pro100ml = QStringLiteral("per 100ml food volume");

// Plain decimals as the export writes them: digits, optionally a point and more digits.
std::optional<double> zahl(const QString& zelle) {
    const qsizetype punkt = zelle.indexOf(u'.');
    const qsizetype ende = punkt < 0 ? zelle.size() : punkt;
    if (ende == 0 || (punkt >= 0 && punkt + 1 == zelle.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < zelle.size(); ++i) {
        if (i != punkt && !(zelle[i] >= u'0' && zelle[i] <= u'9'))
            return std::nullopt;
    }
    // The cell is plain ASCII: std::from_chars, as exact as QString::toDouble and many times
    // quicker, reads it from a copy in bytes, on the stack for every cell the real file has. A
    // value too small to hold is 0; one too large is infinite, which no food can have.
    char puffer[64];
    std::string lang;
    char* ziffern = puffer;
    if (zelle.size() > qsizetype(sizeof puffer)) {
        lang.resize(size_t(zelle.size()));
        ziffern = lang.data();
    }
    for (qsizetype i = 0; i < zelle.size(); ++i)
        ziffern[i] = char(zelle[i].unicode());
    return dezimalzahl(std::string_view(ziffern, size_t(zelle.size())));
}

// More than this per 100 g cannot be: a unit cell that does not fit its values. The margin on
// the mass allows for rounding in the source and for the specific gravity.
constexpr double hoechsteEnergie = Lebensmittelgrenzen::hoechsteEnergie; // kcal
constexpr double hoechsteMasse = Lebensmittelgrenzen::hoechsteMasse + 5; // g

// Our record's first values are the components of the same name, in the same order.
static_assert(int(Energie) == Datenmodul::Kal && int(Phosphor) == Datenmodul::Ph &&
              int(Magnesium) == Datenmodul::Ma && int(VitaminC) == Datenmodul::Vitc);

// Vitamin A in µg retinol equivalents with beta-carotene at a sixth (docs/lebensmitteldaten.md);
// the file's activity counts it at a twelfth. Its beta-carotene activity includes the other
// carotenoids at half. Where the retinol cell is empty, the retinol is the activity less its
// carotene part; an empty carotene cell is none.
float vitaminA(std::optional<float> retinol, std::optional<float> betaCarotin, float aktivitaet) {
    const float carotin = betaCarotin.value_or(0);
    const float retinolAnteil = retinol ? *retinol : std::max(0.0f, aktivitaet - carotin / 12);
    return retinolAnteil + carotin / 6;
}

// Where the foods go: a dictionary, or compactly for installing them.
struct Verzeichnisziel {
    Ergebnis& ergebnis;
    bool enthaelt(const QString& key) const { return ergebnis.daten.contains(key); }
    void aufnehmen(const QString& key, const Datenmodul& d, const QString& englisch) {
        ergebnis.daten.insert(key, d);
        if (!englisch.isEmpty())
            ergebnis.englisch.insert(key, englisch);
    }
};

struct Bestandsziel {
    Importbestand& bestand;
    bool enthaelt(const QString& key) const { return bestand.enthaelt(key); }
    void aufnehmen(const QString& key, const Datenmodul& d, const QString& englisch) {
        bestand.aufnehmen(key, d, englisch);
    }
};

template <typename Ziel> class Zeilenleser {
public:
    Zeilenleser(const Spaltenplan& plan, const CsvRecord& zeile, Bericht& ergebnis, Ziel& ziel)
        : m_plan(plan), m_zeile(zeile), m_ergebnis(ergebnis), m_ziel(ziel) {}

    void lesen() {
        const QStringList& f = m_zeile.fields;
        if (f.size() != m_plan.anzahl)
            throw Importfehler(QCoreApplication::translate("Tafelrat",
                                                           "Die Zeile hat %1 Felder, die "
                                                           "Kopfzeile %2")
                                   .arg(f.size())
                                   .arg(m_plan.anzahl),
                               m_zeile.line);
        const QString& name = f[m_plan.nameDeutsch];
        const QString& englisch = f[m_plan.nameEnglisch];
        if (name.isEmpty())
            fehler(m_plan.nameDeutsch,
                   QCoreApplication::translate("Tafelrat", "Der deutsche Name fehlt"));
        pruefeName(m_plan.nameDeutsch);
        pruefeName(m_plan.nameEnglisch);
        dichteLesen();

        std::array<float, AnzahlBestandteile> werte{};
        for (int b = 0; b < ersterAnteil; ++b)
            werte[size_t(b)] = wert(Bestandteil(b));
        const float vita =
            vitaminA(zellwert(Retinol), zellwert(BetaCarotinAktivitaet), werte[VitaminA]);
        if (m_proMilliliter)
            ++m_ergebnis.proMilliliter;

        Datenmodul d;
        for (int b = 0; b < Datenmodul::AnzahlFelder; ++b)
            d.setWert(Datenmodul::Feld(b), werte[size_t(b)]);
        d.setvita(vita);
        kennzeichnen(d, werte, name);
        const QString key = eindeutigerKey(name);
        d.setName(key);
        m_ziel.aufnehmen(key, d, englisch);
        ++m_ergebnis.anzahl;
    }

private:
    [[noreturn]] void fehler(qsizetype spalte, const QString& text) const {
        throw Importfehler(text, m_zeile.line, spalte + 1);
    }

    // Names are shown in lists and go into the names file, one a line with a tab between key and
    // name: the rule of every name a user enters.
    void pruefeName(qsizetype spalte) const {
        if (const auto warum = Lebensmittelgrenzen::namensfehler(m_zeile.fields[spalte]))
            fehler(spalte, *warum);
    }

    void dichteLesen() {
        const QString& zelle = m_zeile.fields[m_plan.dichte];
        if (zelle.isEmpty())
            return;
        const auto d = zahl(zelle);
        if (!d)
            fehler(m_plan.dichte,
                   QCoreApplication::translate("Tafelrat", "„%1“ ist keine Zahl").arg(zelle));
        if (*d <= 0)
            fehler(m_plan.dichte,
                   QCoreApplication::translate("Tafelrat",
                                               "Das spezifische Gewicht muss grösser als 0 sein"));
        m_dichte = *d;
    }

    // An empty value cell counts as 0 and is reported.
    float wert(Bestandteil b) {
        if (const auto v = zellwert(b))
            return *v;
        ++m_ergebnis.fehlendeWerte;
        ++m_ergebnis.fehlendNachSpalte[QString::fromUtf8(bestandteile[size_t(b)].kopf)];
        return 0;
    }

    // The value in our unit per 100 g; none for an empty cell.
    std::optional<float> zellwert(Bestandteil b) {
        const Komponente& k = m_plan.komponenten[size_t(b)];
        const QStringList& f = m_zeile.fields;
        const QString& zelle = f[k.wert];
        const auto kopf = [b] { return QString::fromUtf8(bestandteile[size_t(b)].kopf); };
        if (zelle.isEmpty())
            return std::nullopt;
        const auto v = zahl(zelle);
        if (!v)
            fehler(k.wert, QCoreApplication::translate("Tafelrat", "„%1“ ist keine Zahl (%2)")
                               .arg(zelle, kopf()));
        const auto einheit = Einheiten::ausSchweizerText(f[k.einheit]);
        if (!einheit)
            fehler(k.einheit,
                   QCoreApplication::translate("Tafelrat", "Unbekannte Einheit „%1“ (%2)")
                       .arg(f[k.einheit], kopf()));
        auto umgerechnet = Einheiten::umrechnen(*v, *einheit, bestandteile[size_t(b)].ziel);
        if (!umgerechnet)
            fehler(k.einheit,
                   QCoreApplication::translate("Tafelrat", "Die Einheit „%1“ passt nicht zu %2")
                       .arg(f[k.einheit], kopf()));
        if (f[k.bezug] == pro100ml) {
            if (!m_dichte)
                fehler(m_plan.dichte,
                       QCoreApplication::translate(
                           "Tafelrat",
                           "Werte je 100 ml ohne spezifisches Gewicht lassen sich nicht auf "
                           "100 g umrechnen"));
            *umgerechnet /= *m_dichte;
            m_proMilliliter = true;
        } else if (f[k.bezug] != pro100g) {
            fehler(k.bezug,
                   QCoreApplication::translate("Tafelrat", "Unbekannte Bezugsgrösse „%1“ (%2)")
                       .arg(f[k.bezug], kopf()));
        }
        const Einheiten::Einheit ziel = bestandteile[size_t(b)].ziel;
        const double grenze =
            ziel.groesse == Einheiten::Groesse::Energie ? hoechsteEnergie : hoechsteMasse;
        if (*umgerechnet * ziel.faktor > grenze)
            fehler(k.wert,
                   QCoreApplication::translate("Tafelrat", "%1 %2 sind für 100 g unmöglich (%3)")
                       .arg(zelle, f[k.einheit], kopf()));
        return float(*umgerechnet);
    }

    void kennzeichnen(Datenmodul& d, const std::array<float, AnzahlBestandteile>& w,
                      const QString& name) const {
        Kennzeichenregeln::Grundlage g;
        g.gruppe = Schweizerkategorien::gruppe(m_zeile.fields[m_plan.kategorieDeutsch], name);
        g.name = name;
        g.kal = w[Energie];
        g.protein = w[Protein];
        g.fett = w[Fett];
        g.kh = w[Kohlenhydrate];
        g.zucker = w[Zucker];
        g.gesaettigteFettsaeuren = w[GesaettigteFettsaeuren];
        g.alkohol = w[Alkohol];
        g.bs = w[Ballaststoffe];
        g.chol = w[Cholesterin];
        g.na = w[Natrium];
        const Kennzeichenregeln::Ergebnis k = Kennzeichenregeln::anwenden(g);
        d.setuebergewicht(k.uebergewicht);
        d.setdiabetes(k.diabetes);
        d.setgicht(k.gicht);
        d.sethkk(k.hkk);
    }

    // The first food of a name keeps it, so that plans referring to it stay valid when a later
    // release adds a namesake; every later one is told apart by its ID, which is stable.
    QString eindeutigerKey(const QString& name) const {
        if (!m_ziel.enthaelt(name))
            return name;
        const QString& id = m_zeile.fields[m_plan.id];
        pruefeName(m_plan.id);
        const QString key = QStringLiteral("%1 (ID %2)").arg(name, id);
        if (id.isEmpty() || m_ziel.enthaelt(key))
            fehler(m_plan.nameDeutsch,
                   QCoreApplication::translate("Tafelrat",
                                               "Der Name „%1“ kommt mehrmals vor und lässt sich "
                                               "nicht durch die ID unterscheiden")
                       .arg(name));
        m_ergebnis.umbenannt.push_back(key);
        return key;
    }

    const Spaltenplan& m_plan;
    const CsvRecord& m_zeile;
    Bericht& m_ergebnis;
    Ziel& m_ziel;
    std::optional<double> m_dichte;
    bool m_proMilliliter = false;
};

QString keineSchweizerTabelle(const QString& grund) {
    return QCoreApplication::translate("Tafelrat",
                                       "Die Datei ist keine Tabelle der Schweizer "
                                       "Nährwertdatenbank (generische Lebensmittel): %1")
        .arg(grund);
}

} // namespace

namespace {

template <typename Ziel> void lesen(CsvReader& csv, Bericht& ergebnis, Ziel& ziel) {
    std::optional<CsvRecord> kopf;
    try {
        kopf = csv.next();
    } catch (const CsvError& e) {
        throw Importfehler(keineSchweizerTabelle(e.message()), e.line(), e.column());
    }
    if (!kopf)
        throw Importfehler(
            keineSchweizerTabelle(QCoreApplication::translate("Tafelrat", "sie ist leer")));
    const Spaltenplan plan = ausKopfzeile(kopf->fields);
    csv.nurSpalten(benutzteSpalten(plan));
    // One record at a time, its strings used again for the next.
    CsvRecord zeile;
    while (csv.next(zeile))
        Zeilenleser<Ziel>(plan, zeile, ergebnis, ziel).lesen();
    if (ergebnis.anzahl == 0)
        throw Importfehler(
            QCoreApplication::translate("Tafelrat", "Die Datei enthält keine Lebensmittel"));
}

template <typename Ziel> void lesen(QIODevice& device, Bericht& ergebnis, Ziel& ziel) {
    if (!device.isReadable())
        throw Importfehler(
            QCoreApplication::translate("Tafelrat", "Die Datei ist nicht zum Lesen geöffnet"));
    try {
        CsvReader csv(device);
        lesen(csv, ergebnis, ziel);
    } catch (const CsvError& e) {
        throw Importfehler(e.message(), e.line(), e.column());
    }
}

// A regular file only: from a FIFO or a device the import would wait for ever or read without
// end. Opened without waiting and then looked at, so that nothing else can take its place in
// between.
void oeffnen(const QString& pfad, QFile& datei) {
    const auto nichtZuOeffnen = [](const QString& grund) {
        return Importfehler(
            QCoreApplication::translate("Tafelrat", "Die Datei lässt sich nicht öffnen: %1")
                .arg(grund));
    };
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw nichtZuOeffnen(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw nichtZuOeffnen(
            S_ISDIR(info.st_mode)
                ? QCoreApplication::translate("Tafelrat", "Das ist ein Ordner")
                : QCoreApplication::translate("Tafelrat", "Das ist keine gewöhnliche Datei"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw nichtZuOeffnen(datei.errorString());
    }
}

} // namespace

Ergebnis lesen(QByteArrayView text) {
    Ergebnis ergebnis;
    Verzeichnisziel ziel{ergebnis};
    try {
        CsvReader csv(text);
        lesen(csv, ergebnis, ziel);
    } catch (const CsvError& e) {
        throw Importfehler(e.message(), e.line(), e.column());
    }
    return ergebnis;
}

Ergebnis lesen(QIODevice& device) {
    Ergebnis ergebnis;
    Verzeichnisziel ziel{ergebnis};
    lesen(device, ergebnis, ziel);
    return ergebnis;
}

Ergebnis dateiEinrichten(const QString& pfad) {
    QFile datei;
    oeffnen(pfad, datei);
    Ergebnis ergebnis = lesen(datei);
    if (const auto grund = Importinstallation::einrichten(ergebnis.daten, ergebnis.englisch))
        throw Importfehler(*grund);
    return ergebnis;
}

Bericht einrichten(const QString& pfad) {
    QFile datei;
    oeffnen(pfad, datei);
    Bericht bericht;
    Importbestand bestand;
    Bestandsziel ziel{bestand};
    lesen(datei, bericht, ziel);
    datei.close();
    if (const auto grund = Importinstallation::einrichten(bestand))
        throw Importfehler(*grund);
    return bericht;
}

} // namespace SchweizerImport
