#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <utility>

class QPainter;
class QPrinter;

// The plan as a printed list: a tall strip of pages of 30 rows each, page 1 at the top, with one
// row per entry followed by column titles, totals and (in the simple list) the daily need. Every
// position is in points from the strip's top left corner, y growing downward; a page of the strip
// is as large as the paper.
//
// The layout is plain arithmetic: texte() gives what a page shows, and drawRect() and drucken()
// only paint those texts.
class Planmodulprint {
public:
    // Per-entry values of the detailed list, one element per entry in plan order. Protein stays
    // a float and is truncated when printed; the marks are printed as they are.
    struct Detaillisten {
        QList<float> prot;
        QList<int> fet, kh, bs, chol, na, ka, ca, ph, ma, fe, va, vb1, vb2, vb6, vc;
        QStringList uebergew, diabet, gich, hk;
    };

    // How a text keeps to its rectangle.
    enum class Einpassung {
        // Wrapping within the width; what does not fit the rectangle is cut off.
        umbrechen,
        // Wrapping within the rectangle; where the text needs more lines than the rectangle
        // holds, the last one ends in an ellipsis.
        kuerzen,
        // On one line, made smaller until the whole text fits the width.
        ganz,
        // On one line, made smaller down to kleinsterMassstab, then ending in an ellipsis.
        verkleinern,
    };
    static constexpr double kleinsterMassstab = 0.6;

    // One text as drawn, from the top left of the rectangle.
    struct Text {
        QRectF rechteck;
        QString text;
        int groesse = 0; // font size in points
        QColor farbe;
        Einpassung einpassung = Einpassung::umbrechen;

        bool operator==(const Text&) const = default;
    };

    // The scale at which a line of the given width fits into `platz`: 1 when it fits as it is.
    static double massstab(double breite, double platz, Einpassung einpassung);
    // The pages to print, first and last (from 1), for a list of `seiten` pages and the range
    // chosen in the printer dialog (none when `von` is 0); first > last when none is left.
    static std::pair<int, int> druckseiten(int seiten, int von, int bis);

    // The simple list: food, grams and kcal per entry, then titles, totals and the need.
    Planmodulprint(QStringList lebensmittel, QList<int> mengen, QList<int> kals, int sollkal,
                   QSizeF papier);
    // The detailed list: every nutrient and mark per entry, then titles and totals. The need is
    // kept but not printed.
    Planmodulprint(QStringList lebensmittel, QList<int> mengen, QList<int> kals, int sollkal,
                   Detaillisten werte, QSizeF papier);

    // 1 for the detailed list, 2 for the simple list.
    int checker() const { return m_checker; }
    int pages() const { return m_pages; }
    float rectHeight() const { return m_rectHeight; }
    int sollkal() const { return m_sollkal; }
    static constexpr int peoplePerPage = 30;

    QRectF bounds() const;
    // The part of the strip printed on page p (from 1).
    QRectF rectForPage(int p) const;
    // Row k (from 0), full width, and the same row cut to a cell 15 points wide at the left.
    QRectF rectForPerson(int k) const;
    QRectF rectForPerson2(int k) const;

    // The texts drawn for the part of the strip in `bereich`, in drawing order. Entry rows that
    // do not meet it are left out; titles, totals and need are always there.
    QList<Text> texte(const QRectF& bereich) const;
    void drawRect(QPainter& painter, const QRectF& bereich) const;

    // Prints every page, or the page range chosen in the printer dialog, each page fitted into
    // the printable area.
    void drucken(QPrinter& drucker) const;

private:
    void paginieren(QSizeF papier);
    // Top of page p in the strip; pages() + 1 gives the end of the last page.
    double seitenanfang(int p) const;
    QList<Text> einfacheListe(const QRectF& bereich) const;
    QList<Text> detaillierteListe(const QRectF& bereich) const;

    QStringList m_lebensmittel;
    QList<int> m_mengen;
    QList<int> m_kals;
    Detaillisten m_werte;
    int m_sollkal = 0;
    int m_checker = 2;
    int m_pages = 1;
    float m_rectHeight = 0;
    QSizeF m_papier;
};
