/*
 * Draws the diary of a period from top to bottom onto a printer: title, one table per day with
 * entries, averages, chart. The entries are read once, and that one list feeds both the
 * calculation and the tables, so that the two cannot differ. All drawing goes through one Seite,
 * whose y is the shared position: a function asks it for room, draws at y and then moves y on, in
 * that order. The PDF is first drawn into a temporary folder, and only its finished bytes go to
 * the target path; the CSV skips the drawing and is built in memory.
 */
#include "Tagebuchbericht.h"

#include "AtomicSave.h"
#include "Druckschrift.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Mengenrechnung.h"
#include "Tagebuch.h"
#include "Tagebuchdiagramme.h"
#include "Tagebuchexport.h"
#include "Uebersichtsmodell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <span>

namespace Tagebuchbericht {
namespace {

QFont schrift(qreal groesse, bool fett = false) {
    QFont f = druckschrift();
    f.setPointSizeF(groesse);
    f.setBold(fett);
    return f;
}

// Every array of values here is indexed by the number of a Datenmodul::Feld, so a further field
// gives a further column and narrows all the others.
constexpr int anzahlWerte = Datenmodul::AnzahlFelder;
// In points, as are all lengths here; a row of 11 holds text of 6.5.
constexpr qreal zeilenhoehe = 11;
constexpr qreal spalteName = 150;
constexpr qreal spalteMenge = 36;

// The page in points (the printer at 72 dpi, so that a font's points are the page's), origin top
// left of the printable area; a new page where the rest of it is too short.
class Seite {
public:
    // The page's size is read once, here, so paper, orientation and margins must be set on the
    // printer before a Seite is made. Both references must outlive it.
    Seite(QPrinter& drucker, QPainter& painter) : m_drucker(drucker), m_painter(painter) {
        const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Point);
        m_breite = flaeche.width();
        m_hoehe = flaeche.height();
    }
    qreal breite() const { return m_breite; }
    qreal y() const { return m_y; }
    // Does not look for the page's end; whoever draws asks platz first.
    void weiter(qreal hoehe) { m_y += hoehe; }
    // True when a new page was begun.
    bool platz(qreal hoehe) {
        // At the top of a page the answer is no even when the block is too tall, since a new page
        // would offer no more room and leave an empty one behind. On a page 535 high, a row of 11
        // at y = 530 would end at 541 and so goes to the next page.
        if (m_y + hoehe <= m_hoehe || m_y == 0)
            return false;
        m_drucker.newPage();
        m_y = 0;
        return true;
    }
    QPainter& painter() { return m_painter; }

private:
    QPrinter& m_drucker;
    QPainter& m_painter;
    qreal m_breite = 0;
    qreal m_hoehe = 0;
    qreal m_y = 0;
};

// What the name and the amount leave over is shared evenly: on a page 782 wide, 782 - 150 - 36 =
// 596 points for all values together.
qreal wertbreite(const Seite& seite) {
    return (seite.breite() - spalteName - spalteMenge) / anzahlWerte;
}

// Lies at the current y, so it has to be taken before weiter moves on.
QRectF zelle(const Seite& seite, int wert, qreal hoehe = zeilenhoehe) {
    const qreal b = wertbreite(seite);
    return QRectF(spalteName + spalteMenge + wert * b, seite.y(), b, hoehe);
}

QString zahl(double wert, int stellen = 1) {
    return QLocale().toString(wert, 'f', stellen);
}

// The values' heading: name and unit of each, the names set small enough to fit their column.
void kopf(Seite& seite) {
    // No room is asked for here: ueberschrift has already kept it free, and zeile comes here only
    // at the top of a new page.
    QPainter& p = seite.painter();
    qreal breitester = 0;
    const QFont probe = schrift(6);
    for (int f = 0; f < anzahlWerte; ++f)
        breitester = std::max(breitester, QFontMetricsF(probe).horizontalAdvance(
                                              Tagebuchexport::wertname(Datenmodul::Feld(f))));
    // One size for all names, set by the widest and never above 6. A column 20 wide leaves 18; a
    // widest name of 27 at size 6 gives 6 * 18 / 27 = 4.
    const qreal groesse = std::min(6.0, 6.0 * (wertbreite(seite) - 2) / breitester);
    p.setFont(schrift(6.5, true));
    p.drawText(QRectF(0, seite.y(), spalteName, 2 * zeilenhoehe), Qt::AlignLeft | Qt::AlignBottom,
               QCoreApplication::translate("Tafelrat", "Lebensmittel"));
    p.drawText(QRectF(spalteName, seite.y(), spalteMenge, 2 * zeilenhoehe),
               Qt::AlignRight | Qt::AlignBottom,
               QCoreApplication::translate("Tafelrat", "Menge") + QStringLiteral("\ng"));
    for (int f = 0; f < anzahlWerte; ++f) {
        const QRectF r = zelle(seite, f, zeilenhoehe);
        p.setFont(schrift(groesse, true));
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom,
                   Tagebuchexport::wertname(Datenmodul::Feld(f)));
        p.setFont(schrift(6.5));
        p.drawText(r.translated(0, zeilenhoehe), Qt::AlignRight | Qt::AlignBottom,
                   Tagebuchexport::einheit(Datenmodul::Feld(f)));
    }
    // The two points beyond the two rows make room for the line, which is drawn one point above
    // the first row.
    seite.weiter(2 * zeilenhoehe + 2);
    p.drawLine(QPointF(0, seite.y() - 1), QPointF(seite.breite(), seite.y() - 1));
}

// A row of the day's table; the heading comes again on top of a new page.
void zeile(Seite& seite, const QString& name, const QString& menge,
           const std::array<QString, anzahlWerte>& werte,
           const std::array<std::optional<int>, anzahlWerte>& farben = {}, bool fett = false) {
    // Must come before any drawing and before y is read, or parts of one row would land on two
    // pages.
    if (seite.platz(zeilenhoehe))
        kopf(seite);
    QPainter& p = seite.painter();
    // Set after the heading, which leaves its own font in the painter.
    p.setFont(schrift(6.5, fett));
    p.drawText(QRectF(0, seite.y(), spalteName - 4, zeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(p.font()).elidedText(name, Qt::ElideRight, spalteName - 4));
    p.drawText(QRectF(spalteName, seite.y(), spalteMenge, zeilenhoehe),
               Qt::AlignRight | Qt::AlignVCenter, menge);
    for (int f = 0; f < anzahlWerte; ++f) {
        const QRectF r = zelle(seite, f);
        // The fill comes before the text, which it would otherwise cover. It is drawn slightly
        // smaller than the cell so that neighbouring colours stay apart; without a valid colour
        // the cell stays plain.
        const QColor farbe = farbeVonCode(farben[size_t(f)]);
        if (farbe.isValid())
            p.fillRect(r.adjusted(1, 0.5, 0, -0.5), farbe);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, werte[size_t(f)]);
    }
    seite.weiter(zeilenhoehe);
}

void ueberschrift(Seite& seite, const QString& text, qreal groesse) {
    // A heading of size 10 takes 18 points, so 18 + 66 = 84 must be free. After the heading with
    // its gap (21) and the table's heading (24), 39 points remain, enough for three rows.
    const qreal hoehe = groesse * 1.8;
    // A day's heading stays with its table's heading and first rows.
    seite.platz(hoehe + 6 * zeilenhoehe);
    seite.painter().setFont(schrift(groesse, true));
    seite.painter().drawText(QRectF(0, seite.y(), seite.breite(), hoehe),
                             Qt::AlignLeft | Qt::AlignBottom, text);
    seite.weiter(hoehe + 3);
}

// prozente is called with the field's number, so that the day's shares and the averages can use
// the same text. The cast to qint64 would cut a fraction off, not round it.
std::array<QString, anzahlWerte> anteile(const auto& prozente) {
    std::array<QString, anzahlWerte> texte;
    for (int f = 0; f < anzahlWerte; ++f)
        texte[size_t(f)] = QLocale().toString(qint64(prozente(f))) + QStringLiteral(" %");
    return texte;
}

void tag(Seite& seite, const Tagebuchquellen& quellen, const Uebersichtsrechnung::Tag& tag,
         std::span<const Tagebucheintrag> eintraege) {
    const QLocale locale;
    ueberschrift(seite, locale.toString(tag.datum, QLocale::LongFormat), 10);
    kopf(seite);
    // Summed as double over the day's entries, though each value is a float.
    std::array<double, anzahlWerte> summe{};
    // Empty at first, so that the first entry already differs and brings its meal's title. The
    // entries must be grouped by meal, as the diary returns them; otherwise a title would appear
    // again at every change.
    std::optional<Mahlzeit> mahlzeit;
    for (const Tagebucheintrag& e : eintraege) {
        if (e.mahlzeit != mahlzeit) {
            mahlzeit = e.mahlzeit;
            zeile(seite, mahlzeitName(e.mahlzeit), {}, {}, {}, true);
        }
        // Null when the food is not found. The row then still shows name and amount, but its value
        // cells stay empty and it adds nothing to the totals.
        const Datenmodul* d = quellen.lebensmittel.lebensmittel(e.lebensmittel);
        std::array<QString, anzahlWerte> werte;
        for (int f = 0; d && f < anzahlWerte; ++f) {
            // As the plan and the export scale a value.
            const float wert = d->wert(Datenmodul::Feld(f)) * (e.menge / 100.0f);
            // The unrounded value is added, so the total can differ from the sum of the printed
            // numbers: two values of 0.04 are each printed as 0.0, their total as 0.1.
            summe[size_t(f)] += wert;
            werte[size_t(f)] = zahl(wert, f == Datenmodul::Kal ? 0 : 1);
        }
        zeile(seite, QStringLiteral("   ") + quellen.anzeigename(e.lebensmittel), zahl(e.menge, 0),
              werte);
    }
    std::array<QString, anzahlWerte> summen;
    for (int f = 0; f < anzahlWerte; ++f)
        summen[size_t(f)] = zahl(summe[size_t(f)], f == Datenmodul::Kal ? 0 : 1);
    seite.painter().drawLine(QPointF(0, seite.y()), QPointF(seite.breite(), seite.y()));
    zeile(seite, QCoreApplication::translate("Tafelrat", "Summe"), {}, summen, {}, true);
    // Only the shares are coloured; the rows of entries and the totals pass no colours.
    std::array<std::optional<int>, anzahlWerte> farben;
    for (int f = 0; f < anzahlWerte; ++f)
        farben[size_t(f)] =
            Planbewertung::farbcodeVon(tag.bewertung.anteile[size_t(f)].balken.stufe);
    zeile(seite,
          QCoreApplication::translate("Tafelrat", "Anteil am Tagesbedarf (Energie: am Ziel)"), {},
          anteile([&](int f) { return tag.bewertung.anteile[size_t(f)].prozent; }), farben);
    zeile(seite,
          QCoreApplication::translate("Tafelrat", "Bewertung: %1 (%2 Punkte)")
              .arg(gesichtsname(gesichtsnummer(tag.bewertung.urteil)))
              .arg(tag.bewertung.punkte),
          {}, {});
    // An empty row before the next day's heading.
    seite.weiter(zeilenhoehe);
}

void durchschnitt(Seite& seite, const Uebersichtsrechnung::Uebersicht& u) {
    const Uebersichtsrechnung::Durchschnitt& d = u.durchschnitt;
    ueberschrift(seite, QCoreApplication::translate("Tafelrat", "Durchschnitt des Zeitraums"), 11);
    seite.painter().setFont(schrift(8));
    seite.painter().drawText(
        QRectF(0, seite.y(), seite.breite(), 2 * zeilenhoehe), Qt::AlignLeft | Qt::AlignTop,
        QCoreApplication::translate("Tafelrat", "%1 Tage mit Einträgen; Energie im Durchschnitt "
                                                "%2 kcal am Tag, Ziel %3 kcal, Summe %4 kcal")
            .arg(d.tage)
            .arg(QLocale().toString(d.kalorienerrechnet))
            .arg(QLocale().toString(u.energieziel))
            .arg(QLocale().toString(qint64(d.energieSumme))));
    // Moves on before the early return below, so that the chart begins under the text even when
    // there is no table.
    seite.weiter(2 * zeilenhoehe);
    if (d.tage == 0)
        return;
    kopf(seite);
    std::array<std::optional<int>, anzahlWerte> farben;
    // The averages already carry a colour code, whereas a day's shares carry a level that tag
    // turns into one.
    for (int f = 0; f < anzahlWerte; ++f)
        farben[size_t(f)] = d.anteile[size_t(f)].farbcode;
    zeile(seite,
          QCoreApplication::translate("Tafelrat", "Anteil am Tagesbedarf (Energie: am Ziel)"), {},
          anteile([&](int f) { return d.anteile[size_t(f)].prozent; }), farben, true);
    seite.weiter(zeilenhoehe);
}

} // namespace

void zeichnen(QPrinter& drucker, const Tagebuchquellen& quellen, QDate von, QDate bis) {
    // Has to come before the painter is made, since a printer's resolution cannot be changed while
    // it is being painted on.
    drucker.setResolution(72);
    QPainter painter(&drucker);
    Seite seite(drucker, painter);
    const QList<Tagebucheintrag> eintraege = quellen.tagebuch.eintraege(von, bis);
    const Uebersichtsrechnung::Uebersicht u = Uebersichtsrechnung::berechnen(
        von, bis, eintraege, quellen.nachschlagen(), quellen.koerper.ziel());

    painter.setFont(schrift(16, true));
    painter.drawText(QRectF(0, 0, seite.breite(), 22), Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("Tafelrat", "Ernährungstagebuch"));
    seite.weiter(24);
    const QLocale locale;
    painter.setFont(schrift(10));
    painter.drawText(QRectF(0, seite.y(), seite.breite(), 14), Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("Tafelrat", "Zeitraum: %1 bis %2")
                         .arg(locale.toString(von, QLocale::LongFormat),
                              locale.toString(bis, QLocale::LongFormat)));
    seite.weiter(22);

    // The entries come by day; each day's run is its table.
    qsizetype anfang = 0;
    // Days and entries are walked side by side, so both must be in date order and every date with
    // entries must occur among the days; at a missing one anfang would stay put and all later days
    // would get no table. Entries of the 1st, 1st and 3rd give the days 1 to 3 the runs [0, 2),
    // [2, 2) and [2, 3); the empty run of the 2nd draws nothing.
    for (const Uebersichtsrechnung::Tag& t : u.tage) {
        qsizetype ende = anfang;
        while (ende < eintraege.size() && eintraege[ende].datum == t.datum)
            ++ende;
        if (ende > anfang)
            tag(seite, quellen, t,
                std::span<const Tagebucheintrag>(eintraege.constData() + anfang,
                                                 size_t(ende - anfang)));
        anfang = ende;
    }

    durchschnitt(seite, u);
    constexpr qreal diagrammhoehe = 180;
    // Keeps the chart on one page.
    seite.platz(diagrammhoehe + 20);
    // The chart sets no font of its own, so its labels take this one.
    painter.setFont(schrift(7));
    Tagebuchdiagramme::energieZeichnen(painter, QRectF(0, seite.y(), seite.breite(), diagrammhoehe),
                                       u);
}

std::optional<QString> pdfSchreiben(const QString& pfad, const Tagebuchquellen& quellen, QDate von,
                                    QDate bis) {
    // Removes itself with its contents at the end of the function, on every way out, so it must
    // live until the report has been read back.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return QCoreApplication::translate("Tafelrat",
                                           "Es ließ sich kein vorläufiger Ordner anlegen: %1")
            .arg(ordner.errorString());
    const QString vorlaeufig = ordner.filePath(QStringLiteral("bericht.pdf"));
    {
        // The inner block ends the printer's life, and the painter's ends within zeichnen, so that
        // the PDF is complete and closed before it is read.
        QPrinter drucker;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(vorlaeufig);
        // Landscape A4 is 842 by 595 points; margins of 30 on each side leave the 782 by 535 that
        // Seite works with.
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(QPageLayout::Landscape);
        drucker.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Point);
        drucker.setDocName(QCoreApplication::translate("Tafelrat", "Ernährungstagebuch"));
        drucker.setCreator(QStringLiteral("Tafelrat"));
        zeichnen(drucker, quellen, von, bis);
    }
    // When printing has produced no file, this fails and the target path has not been touched yet.
    QFile datei(vorlaeufig);
    if (!datei.open(QIODevice::ReadOnly))
        return datei.errorString();
    return AtomicSave::write(pfad, datei.readAll());
}

std::optional<QString> csvSchreiben(const QString& pfad, const Tagebuchquellen& quellen, QDate von,
                                    QDate bis, QChar trenner) {
    // The export gets the foods and their display names through lookups by key, and the entries in
    // the diary's own order.
    const QByteArray csv = Tagebuchexport::csv(
        quellen.tagebuch.eintraege(von, bis),
        [&](const QString& k) { return quellen.lebensmittel.lebensmittel(k); },
        [&](const QString& k) { return quellen.anzeigename(k); }, QLocale(), trenner);
    return AtomicSave::write(pfad, csv);
}

} // namespace Tagebuchbericht
