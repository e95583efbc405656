/*
 * Builds the four evaluation pages once, in the constructor, and afterwards only writes results
 * computed elsewhere into their fields. The pages belong to the tab widget, so the pointers kept
 * here are good only as long as it lives. A plan's rating arrives through anzeigen and a weight
 * projection through prognoseAnzeigen, while the smaller methods set single values. Fields and
 * results are paired by index, so the order of the name tables, the grids and the result arrays
 * must stay the same. Most decimal numbers pass through zahlText, which settles decimals and the
 * sign of zero in the user's locale.
 */
#include "Planauswertung.h"

#include "Einheiten.h"
#include "FaceView.h"
#include "GewichtsverlaufView.h"
#include "Kreisrahmen.h"
#include "Lokalisierung.h"
#include "NahrstoffraumView.h"
#include "WertungView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Captions of the seventeen shares: the stored values' names, the energy as "Kalorien".
const char* anteilname(int feld) {
    // Gives the untranslated source text; text() looks up the translation when the label is made.
    return feld == Datenmodul::Kal ? QT_TRANSLATE_NOOP("Tafelrat", "Kalorien")
                                   : Einheiten::name(Datenmodul::Feld(feld));
}
// The stems of the outlet names, by record field.
const std::array<const char*, Datenmodul::AnzahlFelder> anteilstaemme = {
    "kal",      "protein",   "fett",      "kohlenhydrate", "ballaststoffe", "cholesterin",
    "natrium",  "kalium",    "calcium",   "phosphor",      "magnesium",     "eisen",
    "vitamina", "vitaminb1", "vitaminb2", "vitaminb6",     "vitaminc"};

// Stems, captions and the flags of the result share one index, so a new flag needs the same place
// in all three.
const std::array<const char*, Datenmodul::AnzahlKennzeichen> kennzeichenstaemme = {
    "uebergewicht", "diabetes", "gicht", "hkk"};
const std::array<const char*, Datenmodul::AnzahlKennzeichen> kennzeichennamen = {
    QT_TRANSLATE_NOOP("Tafelrat", "Übergewicht"), QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"),
    QT_TRANSLATE_NOOP("Tafelrat", "Gicht"), QT_TRANSLATE_NOOP("Tafelrat", "HKK")};
// The order is that of the columns, and anzeigen fills them as 0, 1 and 2. Stem and ending make
// the object name: "diabetes" and "neg" give "diabetesneg".
const std::array<const char*, 3> zaehlerendungen = {"pos", "neutral", "neg"};

// Hands the widget back in its own type, so it can be created, named and stored in one expression.
template <typename W> W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Shows a value: no tab stop, though a click still puts the cursor there to copy from it.
QLineEdit* anzeigefeld(const QString& name, int breite) {
    auto* f = benannt(new QLineEdit, name);
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::ClickFocus);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(breite);
    return f;
}

QLineEdit* eingabefeld(const QString& name, int breite) {
    auto* f = benannt(new QLineEdit, name);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(breite);
    return f;
}

// The label has no parent yet; the layout it is added to provides one.
QLabel* text(const char* schluessel) {
    return new QLabel(lokalisiert(QString::fromUtf8(schluessel)));
}

// The key marked with & in the caption then moves the focus to the field, so the field must exist
// before its caption is made.
QLabel* beschriftet(QLabel* beschriftung, QWidget* feld) {
    beschriftung->setBuddy(feld);
    return beschriftung;
}

// The limit is half a unit of the last decimal: with two decimals it is 0.005, so -0.004 becomes a
// plain zero while -0.006 still shows as -0.01.
QString zahlText(double wert, int stellen) {
    // A value that rounds to zero would otherwise show as "-0,00".
    if (std::abs(wert) < 0.5 * std::pow(10.0, -stellen))
        wert = 0;
    return QLocale().toString(wert, 'f', stellen);
}

// Whole values lose their decimals: 30 shows as "30", 30.5 with one decimal keeps it. The test
// looks at the value before rounding, so 99.96 with one decimal reads 100.0 and not 100.
QString mitBruchteil(float wert, int stellen) {
    const double w = wert;
    return zahlText(w, std::trunc(w) == w ? 0 : stellen);
}

// There is no default case, so a compiler can warn when a colour is added; black and values
// outside the enum reach the last return.
QColor zaehlerfarbe(Planbewertung::Zaehlerfarbe farbe) {
    switch (farbe) {
    case Planbewertung::Zaehlerfarbe::Gruen:
        return QColor(0, 255, 0);
    case Planbewertung::Zaehlerfarbe::Blau:
        return QColor(0, 0, 255);
    case Planbewertung::Zaehlerfarbe::Rot:
        return QColor(255, 0, 0);
    case Planbewertung::Zaehlerfarbe::Schwarz:
        break;
    }
    return QColor(0, 0, 0);
}

// A field keeps its look between plans, so a counter without a style must undo what an earlier one
// set.
void zaehlerAnzeigen(QLineEdit* feld, const Planbewertung::Zaehler& z) {
    feld->setText(QLocale().toString(z.anzahl));
    if (!z.stil) {
        // Back to the font and colours the field inherits.
        feld->setFont(QFont());
        feld->setPalette(QPalette());
        return;
    }
    // Starts from the application's font and not from the field's, so nothing of an earlier style
    // carries over.
    QFont schrift = QApplication::font();
    schrift.setPointSize(z.stil->punktgroesse);
    feld->setFont(schrift);
    QPalette farben = feld->palette();
    farben.setColor(QPalette::Text, zaehlerfarbe(z.stil->farbe));
    feld->setPalette(farben);
}

// The weight chart with the week labels below it and the kg scale to its left. The chart draws
// in fixed points from its bottom left corner, so it keeps its size and the labels stand at the
// same fixed points.
class Verlaufsrahmen : public QWidget {
public:
    // Pixels around the chart: the left margin holds the kg numbers, the lower one the week
    // labels. The chart's width of 322 has room for the four weeks, which paintEvent spaces 80
    // apart.
    static constexpr int links = 36;
    static constexpr int oben = 8;
    static constexpr int unten = 22;
    static constexpr int breite = 322;
    static constexpr int hoehe = 230;

    explicit Verlaufsrahmen(GewichtsverlaufView* diagramm) {
        // The frame becomes the chart's parent and places it without a layout, so that chart and
        // labels share fixed coordinates. The whole is 382 by 260; the extra 24 on the right take
        // the part of the last week label that reaches beyond the chart.
        diagramm->setParent(this);
        diagramm->setGeometry(links, oben, breite, hoehe);
        setFixedSize(links + breite + 24, oben + hoehe + unten);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        const int grundlinie = oben + hoehe;
        // One pixel stands for one kg, counted upwards from the base line at 238: the label for
        // 100 kg is centred at 138, the one for 200 at 38. A changed scale in the chart would need
        // the same change here.
        for (int kg = 50; kg <= 200; kg += 50) {
            const QRect feld(0, grundlinie - kg - fm.height() / 2, links - 6, fm.height());
            painter.drawText(feld, Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(kg));
        }
        painter.drawText(QRect(0, 0, links - 6, fm.height()), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("kg"));
        // Aligned to the left edge of the chart, unlike the week labels, which are centred on
        // their points.
        const QRect start(links, grundlinie + 4, 80, fm.height());
        painter.drawText(start, Qt::AlignLeft | Qt::AlignTop,
                         QCoreApplication::translate("Tafelrat", "Start"));
        for (int woche = 1; woche <= 4; ++woche) {
            // Week 2 lies at 36 + 160 = 196, and its label box runs from 156 to 236; neighbouring
            // boxes touch but do not overlap.
            const int x = links + 80 * woche;
            const QRect feld(x - 40, grundlinie + 4, 80, fm.height());
            painter.drawText(feld, Qt::AlignHCenter | Qt::AlignTop,
                             QCoreApplication::translate("Tafelrat", "Woche %1").arg(woche));
        }
    }
};

} // namespace

QString prozentText(float prozent) {
    return mitBruchteil(prozent, 1);
}

QString tageText(float tage) {
    return mitBruchteil(tage, 2);
}

// Keeps both decimals even for whole values, unlike prozentText and tageText.
QString zweiStellen(float wert) {
    return zahlText(wert, 2);
}

// The size of the need sets the decimals of both numbers: a need of 1.2 gives two, 15 gives one,
// 800 gives none. The total always shows them all, whereas the need drops trailing zeros, so a
// need of 1.5 reads "1.5" beside a total of "0.80" (with the locale's decimal sign).
QString absolutText(Datenmodul::Feld feld, double summe, double bedarf) {
    const int stellen = bedarf < 10 ? 2 : bedarf < 100 ? 1 : 0;
    // The shortest output prints every digit the value has, so the rounding must come first: 1.234
    // becomes 123.4, then 123, then 1.23.
    const double gerundet = std::round(bedarf * std::pow(10.0, stellen)) / std::pow(10.0, stellen);
    return QCoreApplication::translate("Tafelrat", "%1 von %2 %3")
        .arg(zahlText(summe, stellen),
             QLocale().toString(gerundet, 'f', QLocale::FloatingPointShortest),
             QString::fromUtf8(Einheiten::einheit(feld)));
}

namespace {

// Words the range of one band. Its lower end is the limit of the band before, and whether that
// limit belongs here is the reverse of vorher->einschliesslich, so neighbouring ranges neither
// overlap nor leave a gap. If the band before ends below 80 and this one includes 120, the text is
// "80 bis 120 %"; if the band before includes 80, it is "über 80 bis 120 %".
QString bereichstext(const Planbewertung::Farbband* vorher, const Planbewertung::Farbband& band) {
    // toString's default of six significant digits keeps the tail of a float such as 0.1f out of
    // the text.
    const auto zahl = [](float grenze) { return QLocale().toString(double(grenze)); };
    const char* form = nullptr;
    // The first band has no predecessor, so only its upper limit is named.
    if (!vorher) {
        form = band.einschliesslich ? QT_TRANSLATE_NOOP("Tafelrat", "bis %1 %")
                                    : QT_TRANSLATE_NOOP("Tafelrat", "unter %1 %");
        return lokalisiert(QString::fromUtf8(form)).arg(zahl(band.grenze));
    }
    // The band starts where the one before ends, with that end where it did not include it.
    const bool abUntergrenze = !vorher->einschliesslich;
    // An infinite limit has no number to show, so this range is worded by its lower end alone.
    if (std::isinf(band.grenze)) {
        form = abUntergrenze ? QT_TRANSLATE_NOOP("Tafelrat", "ab %1 %")
                             : QT_TRANSLATE_NOOP("Tafelrat", "über %1 %");
        return lokalisiert(QString::fromUtf8(form)).arg(zahl(vorher->grenze));
    }
    if (abUntergrenze)
        form = band.einschliesslich ? QT_TRANSLATE_NOOP("Tafelrat", "%1 bis %2 %")
                                    : QT_TRANSLATE_NOOP("Tafelrat", "%1 bis unter %2 %");
    else
        form = band.einschliesslich ? QT_TRANSLATE_NOOP("Tafelrat", "über %1 bis %2 %")
                                    : QT_TRANSLATE_NOOP("Tafelrat", "über %1 bis unter %2 %");
    return lokalisiert(QString::fromUtf8(form)).arg(zahl(vorher->grenze), zahl(band.grenze));
}

// Names the colour by the rating stage. The bar is coloured from the same stage through
// balkenfarbcode, so the words here must match the colours drawn there.
const char* farbname(Wertungsstufe stufe) {
    switch (stufe) {
    case Wertungsstufe::gut:
        return QT_TRANSLATE_NOOP("Tafelrat", "Grün");
    case Wertungsstufe::mittel:
        return QT_TRANSLATE_NOOP("Tafelrat", "Blau");
    case Wertungsstufe::schlecht:
        break;
    }
    return QT_TRANSLATE_NOOP("Tafelrat", "Rot");
}

// Kept apart from the colour because one colour can have two meanings: blue stands for little as
// well as for much.
const char* bedeutungstext(Planbewertung::Bedeutung bedeutung) {
    switch (bedeutung) {
    case Planbewertung::Bedeutung::ZuWenig:
        return QT_TRANSLATE_NOOP("Tafelrat", "zu wenig");
    case Planbewertung::Bedeutung::Wenig:
        return QT_TRANSLATE_NOOP("Tafelrat", "wenig");
    case Planbewertung::Bedeutung::Genug:
        return QT_TRANSLATE_NOOP("Tafelrat", "genug");
    case Planbewertung::Bedeutung::Viel:
        return QT_TRANSLATE_NOOP("Tafelrat", "viel");
    case Planbewertung::Bedeutung::ZuViel:
        break;
    }
    return QT_TRANSLATE_NOOP("Tafelrat", "zu viel");
}

} // namespace

// Makes one line per band, such as "Grün: genug (80 bis 120 %)". The bands must come in ascending
// order, because each takes its lower limit from the one before.
QString farblegende(Datenmodul::Feld feld) {
    QStringList zeilen;
    const Planbewertung::Farbband* vorher = nullptr;
    for (const Planbewertung::Farbband& band : Planbewertung::farbbaender(feld)) {
        zeilen << QCoreApplication::translate("Tafelrat", "%1: %2 (%3)")
                      .arg(lokalisiert(QString::fromUtf8(farbname(band.stufe))),
                           lokalisiert(QString::fromUtf8(bedeutungstext(band.bedeutung))),
                           bereichstext(vorher, band));
        // Points into the range being looped over, which lives until the loop ends.
        vorher = &band;
    }
    return zeilen.join(QLatin1Char('\n'));
}

Planauswertung::Planauswertung(QTabWidget* boxinhalt) {
    // addTab makes the page a child of the tab widget, and the order of the calls below is the
    // order of the tabs.
    const auto seite = [boxinhalt](QWidget* w, const char* name, const char* titel) {
        w->setObjectName(QString::fromUtf8(name));
        boxinhalt->addTab(w, lokalisiert(QString::fromUtf8(titel)));
    };
    seite(seiteTagesbedarf(), "tagesbedarfseite", QT_TRANSLATE_NOOP("Tafelrat", "Tagesbedarf"));
    seite(seiteKennzeichen(), "kennzeichenseite", QT_TRANSLATE_NOOP("Tafelrat", "Kennzeichen"));
    seite(seiteEnergieverteilung(), "energieverteilungseite",
          QT_TRANSLATE_NOOP("Tafelrat", "Energieverteilung"));
    seite(seiteGewichtsprognose(), "gewichtsprognoseseite",
          QT_TRANSLATE_NOOP("Tafelrat", "Gewichtsprognose"));
    // The two inputs come right after the tabs.
    QWidget::setTabOrder(boxinhalt, Tage);
    // Both inputs exist and share a window only once their page has been built and added, so the
    // tab order is set last.
    QWidget::setTabOrder(Tage, Wunschaenderung);
}

// Creates a caption, a share, an absolute amount and a bar for each record field, and beside the
// grid the face for the overall verdict. The values stay empty until anzeigen is called.
QWidget* Planauswertung::seiteTagesbedarf() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    // Energy and the nutrients in two columns of rows: caption, share, rating bar.
    constexpr int linkeZeilen = 9;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i) {
        // The stem gives three object names: for "fett" they are "gesamtfett", "gesamtfettabsolut"
        // and "gesamtfettview".
        const QString stamm = QStringLiteral("gesamt") + QLatin1String(anteilstaemme[size_t(i)]);
        gesamtfelder[size_t(i)] = anzeigefeld(stamm, 64);
        gesamtabsolut[size_t(i)] = benannt(new QLabel, stamm + QStringLiteral("absolut"));
        gesamtviews[size_t(i)] = benannt(new WertungView, stamm + QStringLiteral("view"));
        gesamtviews[size_t(i)]->setMinimumWidth(60);
        auto* beschriftung = text(anteilname(i));
        // The legend depends on the field alone and not on the plan, so it is set once, here.
        const QString legende = farblegende(Datenmodul::Feld(i));
        for (QWidget* w :
             std::initializer_list<QWidget*>{beschriftung, gesamtfelder[size_t(i)],
                                             gesamtabsolut[size_t(i)], gesamtviews[size_t(i)]})
            w->setToolTip(legende);
        // Nine rows per block, and the second block starts six columns to the right: field 8 goes
        // to row 8, column 0; field 9 to row 0, column 6; the last one, 16, to row 7, column 6.
        const int zeile = i % linkeZeilen;
        const int spalte = (i / linkeZeilen) * 6;
        grid->addWidget(beschriftung, zeile, spalte);
        grid->addWidget(gesamtfelder[size_t(i)], zeile, spalte + 1);
        grid->addWidget(new QLabel(QStringLiteral("%")), zeile, spalte + 2);
        grid->addWidget(gesamtabsolut[size_t(i)], zeile, spalte + 3);
        grid->addWidget(gesamtviews[size_t(i)], zeile, spalte + 4);
    }
    // Columns 4 and 10 hold the bars and share the spare width. Column 5 stays empty and is the
    // gap between the blocks.
    grid->setColumnStretch(4, 1);
    grid->setColumnStretch(10, 1);
    grid->setColumnMinimumWidth(5, 12);
    // What the colours say, in general; each row's tooltip gives its nutrient's ranges.
    auto* legende = benannt(
        new QLabel(QCoreApplication::translate(
            "Tafelrat", "Balken: grün genug, blau wenig oder viel, rot zu wenig oder zu viel "
                        "(die Bereiche zeigt jede Zeile, wenn die Maus darauf steht)")),
        QStringLiteral("auswertunglegende"));
    // Without wrapping, the long sentence would force the page to its full width.
    legende->setWordWrap(true);
    // Row 9 is the first below both blocks; the eleven columns reach from 0 to 10.
    grid->addWidget(legende, linkeZeilen, 0, 1, 11);

    auto* urteil = new QGroupBox(QCoreApplication::translate("Tafelrat", "Gesamtbeurteilung"));
    auto* urteilLayout = new QVBoxLayout(urteil);
    planbeurteilungfaceview = benannt(new FaceView, QStringLiteral("planbeurteilungfaceview"));
    planbeurteilungfaceview->setFixedSize(64, 64);
    planbeurteilungfaceview->setImage(QPixmap(QStringLiteral(":/bilder/smile.png")));
    planbeurteilungfaceview->setImage2(QPixmap(QStringLiteral(":/bilder/nocrie-nosmile.png")));
    planbeurteilungfaceview->setImage3(QPixmap(QStringLiteral(":/bilder/crie.png")));
    // A starting face; anzeigen replaces it with the one for the plan's verdict.
    planbeurteilungfaceview->entscheidung(1);
    // The stretches above and below keep the face in the middle of the box.
    urteilLayout->addStretch();
    urteilLayout->addWidget(planbeurteilungfaceview, 0, Qt::AlignCenter);
    urteilLayout->addStretch();

    layout->addLayout(grid, 1);
    layout->addWidget(urteil);
    return page;
}

// Builds a table of flags by suitability. Row 0 and column 0 hold the headings, so the counter
// [k][s] stands at row k + 1, column s + 1.
QWidget* Planauswertung::seiteKennzeichen() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* erklaerung = text(
        QT_TRANSLATE_NOOP("Tafelrat", "Anzahl der Lebensmittel im Plan nach ihren Kennzeichen"));
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);
    auto* grid = new QGridLayout;
    const std::array<const char*, 3> spalten = {QT_TRANSLATE_NOOP("Tafelrat", "geeignet (+)"),
                                                QT_TRANSLATE_NOOP("Tafelrat", "neutral (0)"),
                                                QT_TRANSLATE_NOOP("Tafelrat", "ungeeignet (-)")};
    for (size_t s = 0; s < spalten.size(); ++s)
        grid->addWidget(text(spalten[s]), 0, int(s) + 1, Qt::AlignHCenter);
    for (size_t k = 0; k < kennzeichenfelder.size(); ++k) {
        grid->addWidget(text(kennzeichennamen[k]), int(k) + 1, 0);
        for (size_t s = 0; s < 3; ++s) {
            auto* feld = anzeigefeld(
                QLatin1String(kennzeichenstaemme[k]) + QLatin1String(zaehlerendungen[s]), 80);
            // Replaces the right alignment that anzeigefeld gives, so the counts stand under their
            // centred headings.
            feld->setAlignment(Qt::AlignCenter);
            feld->setMinimumHeight(24);
            kennzeichenfelder[k][s] = feld;
            grid->addWidget(feld, int(k) + 1, int(s) + 1);
        }
    }
    // The empty column behind the counters takes the spare width, which keeps the three counter
    // columns together.
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

QWidget* Planauswertung::seiteEnergieverteilung() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    kreisansicht = benannt(new NahrstoffraumView, QStringLiteral("kreisansicht"));
    layout->addWidget(new Kreisrahmen(kreisansicht,
                                      text(QT_TRANSLATE_NOOP("Tafelrat", "Empfehlung")),
                                      text(QT_TRANSLATE_NOOP("Tafelrat", "Dieser Plan"))),
                      1);
    // The legend names protein, carbohydrates and fat in the order in which anzeigen passes the
    // shares to wert1, wert2 and wert3.
    layout->addLayout(energielegende(QCoreApplication::translate("Tafelrat", "Eiweiß"),
                                     QCoreApplication::translate("Tafelrat", "Kohlenhydrate"),
                                     QCoreApplication::translate("Tafelrat", "Fett")));
    return page;
}

// Puts the numbers on the left and the chart on the right. Tage and Wunschaenderung are the only
// fields the user can type into; the others are read-only.
QWidget* Planauswertung::seiteGewichtsprognose() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    auto* werte = new QFormLayout;
    Kalorienbedarf = anzeigefeld(QStringLiteral("Kalorienbedarf"), 90);
    Kalorienziel = anzeigefeld(QStringLiteral("Kalorienziel"), 90);
    Kalorienerrechnet = anzeigefeld(QStringLiteral("Kalorienerrechnet"), 90);
    Tage = eingabefeld(QStringLiteral("Tage"), 90);
    Wunschaenderung = eingabefeld(QStringLiteral("Wunschaenderung"), 90);
    Wunschaenderung->setPlaceholderText(QStringLiteral("±kg"));
    Gewichtsverlust = anzeigefeld(QStringLiteral("Gewichtsverlust"), 90);
    BMI = anzeigefeld(QStringLiteral("BMI"), 90);
    BMIneu = anzeigefeld(QStringLiteral("BMIneu"), 90);
    werte->addRow(text(QT_TRANSLATE_NOOP("Tafelrat", "Kalorienbedarf (kcal)")), Kalorienbedarf);
    werte->addRow(text(QT_TRANSLATE_NOOP("Tafelrat", "Ziel (kcal)")), Kalorienziel);
    werte->addRow(text(QT_TRANSLATE_NOOP("Tafelrat", "Kalorien im Plan (kcal)")),
                  Kalorienerrechnet);
    werte->addRow(beschriftet(text(QT_TRANSLATE_NOOP("Tafelrat", "&Tage")), Tage), Tage);
    werte->addRow(beschriftet(text(QT_TRANSLATE_NOOP("Tafelrat", "&Gewünschte Änderung (kg)")),
                              Wunschaenderung),
                  Wunschaenderung);
    werte->addRow(text(QT_TRANSLATE_NOOP("Tafelrat", "Gewichtsänderung (kg)")), Gewichtsverlust);
    werte->addRow(text(QT_TRANSLATE_NOOP("Tafelrat", "BMI jetzt")), BMI);
    werte->addRow(text(QT_TRANSLATE_NOOP("Tafelrat", "BMI danach")), BMIneu);
    auto* links = new QVBoxLayout;
    links->addLayout(werte);
    // Holds the form at the top when the chart's box is taller.
    links->addStretch();
    layout->addLayout(links);

    gewichtview = benannt(new GewichtsverlaufView, QStringLiteral("gewichtview"));
    auto* verlauf = new QGroupBox(
        QCoreApplication::translate("Tafelrat", "Gewicht in den nächsten vier Wochen"));
    auto* verlaufLayout = new QVBoxLayout(verlauf);
    verlaufLayout->addWidget(new Verlaufsrahmen(gewichtview), 0, Qt::AlignCenter);
    layout->addWidget(verlauf, 1);

    // These three show the members' current values from the start; the target, the weight change
    // and both BMI fields stay blank until their methods are called.
    Kalorienbedarf->setText(QLocale().toString(m_kalorienbedarf));
    Kalorienerrechnet->setText(QLocale().toString(m_kalorienerrechnet));
    Tage->setText(tageText(m_tage));
    return page;
}

// Spreads one rating over three pages: shares and face, flag counters, and energy circle. The
// weight page gets only the plan's energy from here; its projection comes separately through
// prognoseAnzeigen.
void Planauswertung::anzeigen(const Planbewertung::Ergebnis& e) {
    m_planLeer = e.leer;
    m_kalorienerrechnet = e.kalorienerrechnet;
    Kalorienerrechnet->setText(QLocale().toString(e.kalorienerrechnet));
    for (size_t i = 0; i < e.anteile.size(); ++i) {
        const Planbewertung::Anteil& a = e.anteile[i];
        gesamtfelder[i]->setText(prozentText(a.prozent));
        // The energy total has a field of its own in the result; the other totals come from summen
        // under the same index as their share.
        const double summe = i == Datenmodul::Kal ? double(e.energie) : e.summen[i];
        gesamtabsolut[i]->setText(absolutText(Datenmodul::Feld(i), summe, e.bedarf[i]));
        // Stage and length are optional independently of each other; where one is missing, no call
        // is made and the bar keeps what it was last given.
        if (a.balken.stufe)
            gesamtviews[i]->drawaRect(balkenfarbcode(*a.balken.stufe));
        if (a.balken.laenge)
            gesamtviews[i]->drawabalken(*a.balken.laenge);
    }
    for (size_t k = 0; k < e.kennzeichen.size(); ++k) {
        zaehlerAnzeigen(kennzeichenfelder[k][0], e.kennzeichen[k].pos);
        zaehlerAnzeigen(kennzeichenfelder[k][1], e.kennzeichen[k].neutral);
        zaehlerAnzeigen(kennzeichenfelder[k][2], e.kennzeichen[k].neg);
    }
    kreisansicht->wert1(e.anteilProtein);
    kreisansicht->wert2(e.anteilKohlenhydrate);
    kreisansicht->wert3(e.anteilFett);
    planbeurteilungfaceview->entscheidung(gesichtsnummer(e.urteil));
}

// The number is kept beside its text, whereas kalorienzielAnzeigen only shows its value.
void Planauswertung::kalorienbedarfAnzeigen(int kcal) {
    m_kalorienbedarf = kcal;
    Kalorienbedarf->setText(QLocale().toString(kcal));
}

void Planauswertung::kalorienzielAnzeigen(int kcal) {
    Kalorienziel->setText(QLocale().toString(kcal));
}

// setText emits textChanged but not textEdited, so a listener can tell this from typing.
void Planauswertung::tageAnzeigen(float tage) {
    m_tage = tage;
    Tage->setText(tageText(tage));
}

void Planauswertung::bmiAnzeigen(float bmi) {
    BMI->setText(zweiStellen(bmi));
}

// Writes the days back into the input field as well, since the projection makes them positive: -30
// entered comes back as 30.
void Planauswertung::prognoseAnzeigen(const Gewichtsprognose::Verlust& v) {
    tageAnzeigen(v.tage);
    Gewichtsverlust->setText(zweiStellen(v.gewichtsverlust));
    bmiAnzeigen(v.bmi);
    BMIneu->setText(zweiStellen(v.bmineu));
    // The four calls follow the order of the chart fields in Verlust: weight, need, intake,
    // height. The first three are whole numbers, so a swap would compile unnoticed.
    gewichtview->wert1(v.diagrammgewicht);
    gewichtview->wert2(v.diagrammbedarf);
    gewichtview->wert3(v.diagrammzufuhr);
    gewichtview->wert4(v.diagrammgroesse);
}
