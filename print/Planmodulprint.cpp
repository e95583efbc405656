/*
 * Lays out the plan as one tall strip of rows and paints it page by page. The constructors fix the
 * kind of list, and paginieren() the page count and row height that all later positions build on.
 * For each page, drucken() gets the slice from rectForPage(), moves the painter there and lets
 * drawRect() paint what texte() returns for it. The texts are computed anew for each slice and the
 * totals run over all entries, so a page does not depend on the ones printed before it.
 */
#include "Planmodulprint.h"

#include "Druckausgabe.h"
#include "Druckschrift.h"
#include "Ganzzahl.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <array>
#include <cmath>

namespace {

const QColor schwarz(Qt::black);
const QColor blau(Qt::blue);

// The space the detailed list leaves above its table on the first page.
constexpr double detailrand = 25;

QFont schrift(int groesse) {
    QFont f = druckschrift();
    // The painter works in points, so a pixel here is a point on paper.
    f.setPixelSize(groesse);
    return f;
}

QString leer(int n) {
    return QString(n, QLatin1Char(' '));
}

QString gramm(qint64 wert) {
    return QStringLiteral("%1 gr ").arg(wert);
}

// The rectangle moved right by dx, keeping its width.
QRectF ab(const QRectF& r, double dx) {
    return r.translated(dx, 0);
}

// The part of the row from x to x + breite.
QRectF spalte(const QRectF& zeile, double x, double breite) {
    return QRectF(x, zeile.y(), breite, zeile.height());
}

// Shared by the measuring in gekuerzt() and the painting in drawRect(). If the two used different
// flags, the lines could break differently and the measured height would no longer hold.
constexpr int umbruch = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The longest start of the text that, with an ellipsis, wraps into the rectangle.
QString gekuerzt(const QFontMetricsF& metrik, const QRectF& rechteck, const QString& text) {
    // Only the height decides, since wrapping already handles the width.
    const auto passt = [&](const QString& t) {
        return metrik.boundingRect(rechteck, umbruch, t).height() <= rechteck.height();
    };
    if (passt(text))
        return text;
    const auto mitAuslassung = [&](qsizetype laenge) {
        return text.left(laenge).trimmed() + QChar(0x2026);
    };
    // Binary search between a length taken to fit and one known to be too long. With 10 characters
    // of which 6 fit, it tries 5 (fits), 7 (too long) and 6 (fits), then stops with the bounds at
    // 6 and 7. Length 0 is not tested: if not even one character fits, the ellipsis alone is
    // returned.
    qsizetype passend = 0;
    qsizetype zuLang = text.size();
    while (zuLang - passend > 1) {
        // Both branches name variables of the same type, so the conditional yields the variable
        // itself and the assignment moves that bound.
        const qsizetype mitte = (passend + zuLang) / 2;
        (passt(mitAuslassung(mitte)) ? passend : zuLang) = mitte;
    }
    return mitAuslassung(passend);
}

} // namespace

// paginieren() has to run in the body, after the members are set: it counts m_lebensmittel, while
// the parameter has been moved from by then.
Planmodulprint::Planmodulprint(QStringList lebensmittel, QList<int> mengen, QList<int> kals,
                               int sollkal, QSizeF papier)
    : m_lebensmittel(std::move(lebensmittel)), m_mengen(std::move(mengen)), m_kals(std::move(kals)),
      m_sollkal(sollkal), m_checker(2) {
    paginieren(papier);
}

// The value 1 in m_checker makes texte() choose the detailed layout and seitenanfang() shift the
// page starts.
Planmodulprint::Planmodulprint(QStringList lebensmittel, QList<int> mengen, QList<int> kals,
                               int sollkal, Detaillisten werte, QSizeF papier)
    : m_lebensmittel(std::move(lebensmittel)), m_mengen(std::move(mengen)), m_kals(std::move(kals)),
      m_werte(std::move(werte)), m_sollkal(sollkal), m_checker(1) {
    paginieren(papier);
}

void Planmodulprint::paginieren(QSizeF papier) {
    // Nine rows beyond the entries are always reserved for titles, totals and need.
    const qsizetype zeilen = m_lebensmittel.size() + 9;
    // Division rounded up: 21 entries make 30 rows and one page, 22 make 31 rows and two pages. An
    // empty plan still has nine rows and so one page.
    m_pages = int(zeilen / peoplePerPage) + (zeilen % peoplePerPage != 0 ? 1 : 0);
    m_papier = papier;
    // Row and page positions are both multiples of this one value, so page edges fall on row edges
    // despite the rounding to float.
    m_rectHeight = float(papier.height() / peoplePerPage);
}

QRectF Planmodulprint::bounds() const {
    return QRectF(0, 0, m_papier.width(), m_papier.height() * m_pages);
}

QRectF Planmodulprint::rectForPerson(int k) const {
    return QRectF(0, k * double(m_rectHeight), m_papier.width(), m_rectHeight);
}

QRectF Planmodulprint::rectForPerson2(int k) const {
    QRectF r = rectForPerson(k);
    r.setWidth(15);
    return r;
}

double Planmodulprint::seitenanfang(int p) const {
    const double zeile = m_rectHeight;
    const double raster = (p - 1) * peoplePerPage * zeile;
    // Pages of the simple list are 30 rows each, without any shift.
    if (m_checker == 2)
        return raster;
    // A negative top leaves blank space: row 0 stays at y 0 of the strip and so lands 25 points
    // below the top of the page.
    if (p == 1)
        return -detailrand;
    // Every later page of the detailed list starts 25 points higher, moved up further to the
    // nearest row edge so that no row is cut between two pages.
    return zeile * std::floor((raster - detailrand) / zeile);
}

QRectF Planmodulprint::rectForPage(int p) const {
    const double oben = seitenanfang(p);
    // The height comes from the start of the following page, so neighbouring pages meet without
    // gap or overlap. For the last page this asks for the start of a page that is not printed.
    return QRectF(0, oben, m_papier.width(), seitenanfang(p + 1) - oben);
}

QList<Planmodulprint::Text> Planmodulprint::texte(const QRectF& bereich) const {
    return m_checker == 1 ? detaillierteListe(bereich) : einfacheListe(bereich);
}

QList<Planmodulprint::Text> Planmodulprint::einfacheListe(const QRectF& bereich) const {
    QList<Text> t;
    const int n = int(m_lebensmittel.size());
    qint64 g = 0;
    qint64 k = 0;
    for (int i = 0; i < n; ++i) {
        // Added before the visibility test, so the totals cover entries on other pages too.
        // value() gives 0 where a list is shorter than the entries, and the 64-bit sums have room
        // for many int values.
        g += m_mengen.value(i);
        k += m_kals.value(i);
        const QRectF zeile = rectForPerson(i);
        // A row that merely touches the edge of the area does not count as meeting it, so a row
        // ending where a page starts is not repeated there.
        if (!zeile.intersects(bereich))
            continue;
        // A long name keeps to its column, clear of the amounts.
        t << Text{spalte(zeile, 20, 255), lokalisiert(m_lebensmittel[i]) + QLatin1Char(' '), 12,
                  schwarz, Einpassung::kuerzen};
        t << Text{ab(zeile, 280), gramm(m_mengen.value(i)), 12, schwarz};
        // The rectangle ends at the paper's edge because this text is shrunk to the width it is
        // given; a row moved with ab() would reach 510 points beyond the paper.
        t << Text{spalte(zeile, 510, zeile.width() - 510),
                  QStringLiteral("%1 kcal ").arg(m_kals.value(i)), 12, schwarz, Einpassung::ganz};
    }
    // The column titles stand below the entries, between them and the totals.
    t << Text{rectForPerson(n + 1),
              leer(5) + QCoreApplication::translate("Tafelrat", "Lebensmittel") + leer(21) +
                  QCoreApplication::translate("Tafelrat", "Gramm") + leer(29) +
                  QCoreApplication::translate("Tafelrat", "Kalorien"),
              20, blau, Einpassung::ganz};
    // With 3 entries in rows 0 to 2, the titles stand in row 4, the totals in row 7 and the need
    // in row 8, all within the 12 rows that paginieren() counts.
    t << Text{rectForPerson(n + 4),
              leer(5) + QCoreApplication::translate("Tafelrat", "Gesamt") + leer(31) +
                  QStringLiteral("%1 gr").arg(g) + leer(29) + QStringLiteral("%1 kcal").arg(k),
              20, blau, Einpassung::ganz};
    t << Text{rectForPerson(n + 5),
              leer(5) + QCoreApplication::translate("Tafelrat", "Soll") + leer(79) +
                  QStringLiteral("%1 kcal").arg(m_sollkal),
              20, blau, Einpassung::ganz};
    return t;
}

QList<Planmodulprint::Text> Planmodulprint::detaillierteListe(const QRectF& bereich) const {
    // The sixteen nutrients in column order, from x 134 in steps of 20.
    const std::array<const QList<int>*, 15> ganzzahlig{
        &m_werte.fet, &m_werte.kh,  &m_werte.bs,  &m_werte.chol, &m_werte.na,
        &m_werte.ka,  &m_werte.ca,  &m_werte.ph,  &m_werte.ma,   &m_werte.fe,
        &m_werte.va,  &m_werte.vb1, &m_werte.vb2, &m_werte.vb6,  &m_werte.vc};
    const std::array<const QStringList*, 4> kennzeichen{&m_werte.uebergew, &m_werte.diabet,
                                                        &m_werte.gich, &m_werte.hk};
    // The titles of these four columns start slightly further left, at 469, 499, 534 and 559.
    constexpr std::array<int, 4> kennzeichenX{479, 509, 539, 569};

    QList<Text> t;
    const int n = int(m_lebensmittel.size());
    // Grams, kcal, then the sixteen nutrients.
    std::array<qint64, 18> summen{};
    for (int i = 0; i < n; ++i) {
        // Index 0 is grams, 1 kcal, 2 protein and 3 to 17 the whole-number nutrients. Index k is
        // printed at x 94 + 20 * k, in the entry rows as in the totals: fat has index 3 and stands
        // at 154, below which its title is placed too.
        std::array<qint64, 18> werte{};
        werte[0] = m_mengen.value(i);
        werte[1] = m_kals.value(i);
        // Truncated per entry before adding, so the total agrees with the printed cells: 1.9 and
        // 1.9 print as 1 and 1 and add up to 2, not 3.
        werte[2] = abschneiden(m_werte.prot.value(i));
        for (size_t j = 0; j < ganzzahlig.size(); ++j)
            werte[3 + j] = ganzzahlig[j]->value(i);
        for (size_t j = 0; j < summen.size(); ++j)
            summen[j] += werte[j];

        // Skipped only after the sums were updated; moving this test up would limit the totals to
        // the entries of the current page.
        if (!rectForPerson2(i).intersects(bereich))
            continue;
        const QRectF zeile = rectForPerson(i);
        const auto zelle = [&zeile](double x) { return QRectF(x, zeile.y(), 15, zeile.height()); };
        // The name wraps within its column, never into the amounts.
        t << Text{spalte(zeile, 12, 80), lokalisiert(m_lebensmittel[i]) + QLatin1Char(' '), 5,
                  schwarz, Einpassung::kuerzen};
        t << Text{zelle(94), gramm(werte[0]), 5, schwarz};
        t << Text{zelle(114), QStringLiteral("%1 kcal ").arg(werte[1]), 5, schwarz};
        for (int j = 0; j < 16; ++j)
            t << Text{zelle(134 + 20 * j), gramm(werte[2 + j]), 5, schwarz};
        for (size_t j = 0; j < kennzeichen.size(); ++j)
            t << Text{zelle(kennzeichenX[j]), kennzeichen[j]->value(i) + QLatin1Char(' '), 5,
                      schwarz, Einpassung::verkleinern};
    }

    const QRectF titelzeile = rectForPerson(n + 1);
    // QT_TRANSLATE_NOOP marks a text for the translation tools and leaves it unchanged. The lookup
    // happens in the loop below, so the static table holds no translated text.
    static const std::array<std::pair<const char*, int>, 23> titel{{
        {QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel"), 12},
        {QT_TRANSLATE_NOOP("Tafelrat", "Gramm"), 94},
        {QT_TRANSLATE_NOOP("Tafelrat", "Kcal"), 114},
        {QT_TRANSLATE_NOOP("Tafelrat", "Prot"), 134},
        {QT_TRANSLATE_NOOP("Tafelrat", "Fett"), 154},
        {QT_TRANSLATE_NOOP("Tafelrat", "KH"), 174},
        {QT_TRANSLATE_NOOP("Tafelrat", "BS"), 194},
        {QT_TRANSLATE_NOOP("Tafelrat", "Chol"), 214},
        {QT_TRANSLATE_NOOP("Tafelrat", "Na"), 234},
        {QT_TRANSLATE_NOOP("Tafelrat", "Ka"), 254},
        {QT_TRANSLATE_NOOP("Tafelrat", "Ca"), 274},
        {QT_TRANSLATE_NOOP("Tafelrat", "Ph"), 294},
        {QT_TRANSLATE_NOOP("Tafelrat", "Mg"), 314},
        {QT_TRANSLATE_NOOP("Tafelrat", "Fe"), 334},
        {QT_TRANSLATE_NOOP("Tafelrat", "VitA"), 354},
        {QT_TRANSLATE_NOOP("Tafelrat", "VitB1"), 374},
        {QT_TRANSLATE_NOOP("Tafelrat", "VitB2"), 394},
        {QT_TRANSLATE_NOOP("Tafelrat", "VitB6"), 414},
        {QT_TRANSLATE_NOOP("Tafelrat", "VitC"), 434},
        {QT_TRANSLATE_NOOP("Tafelrat", "Ueberg."), 469},
        {QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"), 499},
        {QT_TRANSLATE_NOOP("Tafelrat", "Gicht"), 534},
        {QT_TRANSLATE_NOOP("Tafelrat", "HKK"), 559},
    }};
    for (const auto& [schluessel, x] : titel)
        t << Text{ab(titelzeile, x),
                  lokalisiert(QString::fromLatin1(schluessel)) + QLatin1Char(' '), 5, blau};

    const QRectF summenzeile = rectForPerson(n + 3);
    t << Text{ab(summenzeile, 12),
              QCoreApplication::translate("Tafelrat", "Gesamt") + QLatin1Char(' '), 7, blau};
    for (size_t j = 0; j < summen.size(); ++j)
        t << Text{ab(summenzeile, 94 + 20 * double(j)), QStringLiteral("%1 ").arg(summen[j]), 5,
                  blau};
    return t;
}

double Planmodulprint::massstab(double breite, double platz, Einpassung einpassung) {
    if (einpassung == Einpassung::umbrechen || einpassung == Einpassung::kuerzen ||
        breite <= platz || breite <= 0)
        return 1;
    // For a width of 250 and a space of 100 this is 0.4. `ganz` uses it as it is, while
    // `verkleinern` stops at 0.6 and leaves the rest to the ellipsis in drawRect(). A width of 0
    // has already returned 1, so there is no division by zero.
    const double passend = platz / breite;
    return einpassung == Einpassung::verkleinern ? std::max(passend, kleinsterMassstab) : passend;
}

std::pair<int, int> Planmodulprint::druckseiten(int seiten, int von, int bis) {
    if (von <= 0)
        return {1, seiten};
    // Of 3 pages, the range 2 to 9 gives 2 to 3, while 5 to 9 gives 5 to 3, which drucken() takes
    // as nothing to print.
    return {von, std::min(seiten, bis)};
}

void Planmodulprint::drawRect(QPainter& painter, const QRectF& bereich) const {
    for (const Text& t : texte(bereich)) {
        const QFont f = schrift(t.groesse);
        // Measured for the device being painted on, so that the widths agree with what is drawn
        // there.
        const QFontMetricsF metrik(f, painter.device());
        painter.setFont(f);
        painter.setPen(t.farbe);
        switch (t.einpassung) {
        case Einpassung::umbrechen:
            painter.drawText(t.rechteck, umbruch, t.text);
            break;
        case Einpassung::kuerzen:
            painter.drawText(t.rechteck, umbruch, gekuerzt(metrik, t.rechteck, t.text));
            break;
        case Einpassung::ganz:
        case Einpassung::verkleinern: {
            const double platz = t.rechteck.width();
            // The blank that ends a text needs no room.
            const QString ganz = t.text.trimmed();
            const double breite = metrik.horizontalAdvance(ganz);
            const double s = massstab(breite, platz, t.einpassung);
            // Under the scale s the space holds platz / s units. A width of 250 in a space of 100
            // at scale 0.6 would take 150, so the text is shortened to 166.7 units, which come out
            // as 100 points.
            const QString text =
                breite * s > platz ? metrik.elidedText(ganz, Qt::ElideRight, platz / s) : ganz;
            painter.save();
            // Moved first, then scaled, so that the corner keeps its place in the strip and only
            // the text shrinks. The surrounding save and restore keep the scale away from the next
            // text.
            painter.translate(t.rechteck.topLeft());
            painter.scale(s, s);
            painter.drawText(QRectF(0, 0, platz / s, t.rechteck.height() / s),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
            painter.restore();
            break;
        }
        }
    }
}

void Planmodulprint::drucken(QPrinter& drucker) const {
    const bool bereich = drucker.printRange() == QPrinter::PageRange;
    // Any setting other than a page range passes 0, which druckseiten() reads as the whole list.
    const auto [erste, letzte] =
        druckseiten(m_pages, bereich ? drucker.fromPage() : 0, bereich ? drucker.toPage() : 0);
    // A range beyond the list prints nothing, not an empty page.
    if (erste > letzte)
        return;
    // Starts the print job together with its first sheet. That is why an empty range has to return
    // before this line, and why newPage() is called only between pages.
    QPainter painter(&drucker);
    for (int p = erste; p <= letzte; ++p) {
        if (p > erste)
            drucker.newPage();
        const QRectF seite = rectForPage(p);
        painter.save();
        // The translation is applied to the coordinates before the fitting, so the top of the
        // slice lands at the top of the sheet and the sheet is then fitted to the printer.
        painter.setTransform(Druckausgabe::einpassen(m_papier, drucker));
        painter.translate(-seite.topLeft());
        // Titles and totals are among the texts of every page, whatever their position; the clip
        // hides those that lie outside this slice.
        painter.setClipRect(seite);
        drawRect(painter, seite);
        painter.restore();
    }
}
