/*
 * Builds the main window of a food database: search and table on the left, five display pages with
 * the own-food box on the right, and a separate input sheet. The constructor goes through helpers
 * that create the widgets, name them and keep them in members; tab order and column widths come
 * last because they use those members. Many object names are put together from the stems in
 * naehrstoffe, so changing a stem renames several widgets at once. Two members steer the table's
 * columns: m_breiten holds the user's widths, and m_verteilt tells the window's own resizing from
 * the user's.
 */
#include "Hauptfenster.h"

#include "CustomProgressIndicator.h"
#include "Einheiten.h"
#include "Kennzeichenerklaerung.h"
#include "Kreisrahmen.h"
#include "Lokalisierung.h"
#include "NahrstoffraumView.h"
#include "WertungView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// The order is that of the record's fields without the energy: entry i belongs to
// Datenmodul::Feld(i + 1), so "fett", entry 1, is field 2. naehrstoffnamen and eingabenamen are
// read with the same index and have to keep the same order.
const std::array<const char*, 16> Hauptfenster::naehrstoffe = {
    "protein", "fett", "kh", "bs",   "chol", "na", "ka", "ca",
    "ph",      "ma",   "fe", "vita", "b1",   "b2", "b6", "vitc"};

namespace {

// Captions of the sixteen nutrients and their units.
const std::array<const char*, 16> naehrstoffnamen = {
    QT_TRANSLATE_NOOP("Tafelrat", "Eiweiß"),        QT_TRANSLATE_NOOP("Tafelrat", "Fett"),
    QT_TRANSLATE_NOOP("Tafelrat", "Kohlenhydrate"), QT_TRANSLATE_NOOP("Tafelrat", "Ballaststoffe"),
    QT_TRANSLATE_NOOP("Tafelrat", "Cholesterin"),   QT_TRANSLATE_NOOP("Tafelrat", "Natrium"),
    QT_TRANSLATE_NOOP("Tafelrat", "Kalium"),        QT_TRANSLATE_NOOP("Tafelrat", "Calcium"),
    QT_TRANSLATE_NOOP("Tafelrat", "Phosphor"),      QT_TRANSLATE_NOOP("Tafelrat", "Magnesium"),
    QT_TRANSLATE_NOOP("Tafelrat", "Eisen"),         QT_TRANSLATE_NOOP("Tafelrat", "Vitamin A"),
    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B1"),    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B2"),
    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B6"),    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin C")};
// The same in the input sheet, with their mnemonics.
const std::array<const char*, 16> eingabenamen = {QT_TRANSLATE_NOOP("Tafelrat", "Ei&weiß"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Fett"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "K&ohlenhydrate"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Ballaststoffe"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Cholesterin"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "Na&trium"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Kalium"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "Ca&lcium"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Phosphor"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Magnesium"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "E&isen"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "Vitamin &A"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B&1"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B&2"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B&6"),
                                                  QT_TRANSLATE_NOOP("Tafelrat", "&Vitamin C")};

// The daily-need fields, in their order on page "zwei", with the nutrient each stands for.
const std::array<const char*, 12> tagesbedarfStaemme = {"ca", "ma",   "bs", "na", "ka", "ph",
                                                        "fe", "vita", "b1", "b2", "b6", "vitc"};

template <typename W> W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A display field: no tab stop while it is read-only (a click still puts the cursor there, to
// copy from it), one while the own-food editor lets it be corrected. Keeps its place in the
// layout when it is hidden, so that the fields around it do not move.
class Anzeigefeld : public QLineEdit {
public:
    // setReadOnly(true) already sends ReadOnlyChange, and the changeEvent below answers it even
    // during this constructor, so a new field starts with ClickFocus without setting it here.
    Anzeigefeld() {
        setReadOnly(true);
        setAlignment(Qt::AlignRight);
        QSizePolicy p = sizePolicy();
        p.setRetainSizeWhenHidden(true);
        setSizePolicy(p);
    }

protected:
    void changeEvent(QEvent* e) override {
        // The event comes after the switch, so isReadOnly() gives the new state. StrongFocus takes
        // both Tab and a click, ClickFocus the click alone.
        if (e->type() == QEvent::ReadOnlyChange)
            setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
        QLineEdit::changeEvent(e);
    }
};

QLineEdit* anzeigefeld(const QString& name) {
    return benannt(new Anzeigefeld, name);
}

// Does for widgets of other classes what Anzeigefeld does for itself: hidden, the widget still
// takes its room in the layout. sizePolicy() returns a copy, so the changed policy has to be set
// again.
template <typename W> W* platzhaltend(W* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    return w;
}

// The meaning of "+", "0", "-" for a disease, on everything that shows or asks for its mark.
void kennzeichenhilfe(Datenmodul::Kennzeichen k, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        w->setToolTip(Kennzeichenerklaerung::erklaerung(k));
}

const QString spaltenbreitenSchluessel = QStringLiteral("Lebensmitteltabelle/Spaltenbreiten");

// Each call opens the same store anew, with Tafelrat as both organisation and application name.
// The object is returned without a copy, which QSettings does not allow, and writes its pending
// changes when it is destroyed.
QSettings einstellungen() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

QString beschriftungsname(int i) {
    // The protein label is the one named without "feld".
    return i == 0 ? QStringLiteral("proteineinaus")
                  : QStringLiteral("%1feldeinaus").arg(QLatin1String(Hauptfenster::naehrstoffe[i]));
}

} // namespace

// The order of the steps matters: the pages and the box create the widgets that tabulatorfolge
// strings together, and setTabOrder needs them in one window, so it runs after setCentralWidget.
// Widgets created without a parent get one through the layout, tab widget or splitter they are put
// into.
Hauptfenster::Hauptfenster(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Tafelrat"));

    suchfeld = benannt(new QLineEdit, QStringLiteral("suchfeld"));
    suchfeld->setPlaceholderText(QCoreApplication::translate("Tafelrat", "Suchen"));
    suchfeld->setClearButtonEnabled(true);
    suchfortschritt = benannt(new QProgressBar, QStringLiteral("suchfortschritt"));
    suchfortschritt->setRange(0, 1);
    suchfortschritt->setTextVisible(false);
    suchfortschritt->setMaximumWidth(60);
    suchfortschritt->setVisible(false);

    Tabelle = benannt(new QTableView, QStringLiteral("Tabelle"));
    Tabelle->verticalHeader()->hide();
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table; the arrow keys move within it.
    Tabelle->setTabKeyNavigation(false);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Tabelle->horizontalHeader()->setStretchLastSection(true);
    // The chosen cell is marked by its border alone; the view would otherwise paint the
    // selected row in the highlight colour before any cell is drawn.
    QPalette ohneHervorhebung = Tabelle->palette();
    ohneHervorhebung.setColor(QPalette::Highlight, Qt::transparent);
    // With the highlight transparent, the selected row's text stands on the ordinary background
    // and has to keep the ordinary text colour; the usual highlighted text, often white, could
    // vanish there.
    ohneHervorhebung.setColor(QPalette::HighlightedText, ohneHervorhebung.color(QPalette::Text));
    Tabelle->setPalette(ohneHervorhebung);

    LManzahl = benannt(new QLabel, QStringLiteral("LManzahl"));
    LManzahl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    direkteuebernahme =
        benannt(new QCheckBox(QCoreApplication::translate("Tafelrat", "direkte Übernahme")),
                QStringLiteral("direkteuebernahme"));

    auto* links = new QWidget;
    auto* linksLayout = new QVBoxLayout(links);
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addWidget(suchfeld);
    suchzeile->addWidget(suchfortschritt);
    linksLayout->addLayout(suchzeile);
    linksLayout->addWidget(Tabelle, 1);
    auto* anzahlzeile = new QHBoxLayout;
    anzahlzeile->addWidget(new QLabel(QCoreApplication::translate("Tafelrat", "Lebensmittel:")));
    anzahlzeile->addWidget(LManzahl);
    anzahlzeile->addStretch();
    anzahlzeile->addWidget(direkteuebernahme);
    linksLayout->addLayout(anzahlzeile);

    DatenAnsicht = benannt(new QTabWidget, QStringLiteral("DatenAnsicht"));
    // Appends a page as a tab, so the order of the calls below is the order of the tabs. The ids
    // are read as UTF-8 because of "fünf".
    const auto seite = [this](QWidget* w, const char* id, const char* titel) {
        w->setObjectName(QString::fromUtf8(id));
        DatenAnsicht->addTab(w, lokalisiert(QString::fromUtf8(titel)));
    };
    seite(seiteEins(), "eins", QT_TRANSLATE_NOOP("Tafelrat", "Inhaltsstoffe"));
    seite(seiteZwei(), "zwei", QT_TRANSLATE_NOOP("Tafelrat", "Tagesbedarf"));
    seite(seiteDrei(), "drei", QT_TRANSLATE_NOOP("Tafelrat", "BE und Relationen"));
    seite(seiteVier(), "vier", QT_TRANSLATE_NOOP("Tafelrat", "Energieverteilung"));
    seite(seiteFuenf(), "fünf", QT_TRANSLATE_NOOP("Tafelrat", "Profilsuche"));

    sichernBox =
        benannt(new QGroupBox(QCoreApplication::translate("Tafelrat", "Eigenes Lebensmittel")),
                QStringLiteral("sichernBox"));
    sichernknopf = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Sichern")),
                           QStringLiteral("sichernknopf"));
    loeschenknopf = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Löschen")),
                            QStringLiteral("loeschenknopf"));
    auto* boxLayout = new QHBoxLayout(sichernBox);
    boxLayout->addStretch();
    boxLayout->addWidget(loeschenknopf);
    boxLayout->addWidget(sichernknopf);
    sichernBox->setVisible(false);
    sichernBoxknopf =
        benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Werte bearbeiten")),
                QStringLiteral("sichernBoxknopf"));
    sichernBoxknopf->setCheckable(true);

    // While the pages are hidden their room stays reserved, so the button and the box below them
    // do not jump up.
    platzhaltend(DatenAnsicht);
    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->addWidget(DatenAnsicht, 1);
    rechtsLayout->addWidget(sichernBoxknopf, 0, Qt::AlignRight);
    rechtsLayout->addWidget(sichernBox);

    auto* teiler = new QSplitter;
    teiler->addWidget(links);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 2);
    teiler->setStretchFactor(1, 3);
    teiler->setChildrenCollapsible(false);
    teiler->setSizes({440, 660});
    setCentralWidget(teiler);

    eingabefensterAufbauen();
    tabulatorfolge();
    spaltenbreitenHerstellen();
    resize(anfangsgroesse(screen()->availableGeometry()));
}

// An available area of 1920 x 1040 leaves 1904 x 992, so the full 1180 x 780 fits; 1024 x 728
// leaves 1008 x 680, which is then the size. The lower bound is applied last and wins: 640 x 480
// leaves 624 x 432, yet the window becomes 640 x 480.
QSize Hauptfenster::anfangsgroesse(const QRect& verfuegbar) {
    // Room for the window's frame and title bar, which the size does not include.
    const QSize frei = verfuegbar.size() - QSize(16, 48);
    return QSize(1180, 780).boundedTo(frei).expandedTo(QSize(640, 480));
}

// Makes the window active first, as the focus takes effect only in the active window. The old
// search text is selected, so typing replaces it.
void Hauptfenster::sucheBeginnen() {
    activateWindow();
    suchfeld->setFocus(Qt::ShortcutFocusReason);
    suchfeld->selectAll();
}

void Hauptfenster::tabulatorfolge() {
    // Search, table, then the display page by page, then the save box. Read-only fields are no
    // tab stops; those the save box makes editable come in their place on page one.
    QList<QWidget*> folge = {suchfeld, Tabelle, direkteuebernahme, DatenAnsicht, feldA, feldB};
    for (QLineEdit* f : naehrstofffelder)
        folge << f;
    folge << uebergewichtfeld << diabetesfeld << gichtfeld << hkkfeld;
    for (size_t i = 0; i < lebensmittelmenge.size(); ++i)
        folge << lebensmittelmenge[i] << mengenfeld[i];
    // What belongs to suchprofil[i], by the same i: each box is followed by the controls of its
    // criterion. Protein and calories have a comparison and a number, the four marks a single
    // choice.
    const std::array<std::vector<QWidget*>, 6> profil = {{
        {proteingroesserkleiner, proteineingabe},
        {uebergewichtprofil},
        {diabetesprofil},
        {gichtprofil},
        {hkkprofil},
        {kaloriengroesserkleiner, kalorieneingabe},
    }};
    for (size_t i = 0; i < profil.size(); ++i) {
        folge << suchprofil[i];
        for (QWidget* w : profil[i])
            folge << w;
    }
    folge << profilsuchknopf << sichernBoxknopf << loeschenknopf << sichernknopf;
    // Each call puts the second widget directly behind the first, so the pairs have to be set from
    // front to back. Starting at 1 gives each pair its predecessor.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

// Reads the saved widths and sets up what keeps the columns right: reactions to a dragged border,
// to a changed number of columns and to a resized viewport. With nothing saved m_breiten stays
// empty, which means that the user has set no widths.
void Hauptfenster::spaltenbreitenHerstellen() {
    QHeaderView* kopf = Tabelle->horizontalHeader();
    for (const QVariant& breite : einstellungen().value(spaltenbreitenSchluessel).toList())
        m_breiten << breite.toInt();
    // sectionResized also reports resizing done by code, so m_verteilt has to be checked before
    // the widths may count as the user's.
    connect(kopf, &QHeaderView::sectionResized, this, [this, kopf](int spalte) {
        // The last column takes what is left.
        if (m_verteilt || spalte >= kopf->count() - 1)
            return;
        // One drag fixes all the columns but the last, because their present widths are taken
        // together. From then on m_breiten is not empty, and the table no longer shares out its
        // width by percentages.
        m_breiten.clear();
        QList<QVariant> gespeichert;
        for (int s = 0; s < kopf->count() - 1; ++s) {
            m_breiten << kopf->sectionSize(s);
            gespeichert << kopf->sectionSize(s);
        }
        einstellungen().setValue(spaltenbreitenSchluessel, gespeichert);
    });
    // A new model or a reset of it gives the columns their default widths.
    connect(kopf, &QHeaderView::sectionCountChanged, this, &Hauptfenster::spaltenbreitenSetzen);
    // The viewport is watched and not the table, because its width is what the columns share: the
    // table's also includes the frame and a vertical scroll bar.
    Tabelle->viewport()->installEventFilter(this);
}

// Applies the user's widths or, without them, shares of the viewport: with 600 pixels and three
// columns the first gets 270, the second 132, and the stretched last one the remaining 198. A
// width below the header's minimum, such as a 0 from an unreadable saved entry, is raised to that
// minimum.
void Hauptfenster::spaltenbreitenSetzen() {
    QHeaderView* kopf = Tabelle->horizontalHeader();
    const int breite = Tabelle->viewport()->width();
    // Until the user sets them: most room for the database's names, then the search hits, then
    // the own foods.
    const QList<int> breiten =
        !m_breiten.isEmpty() ? m_breiten : QList<int>{breite * 45 / 100, breite * 22 / 100};
    // Each resizeSection that changes a width sends sectionResized at once. Without the flag the
    // handler would take these widths for the user's, save them and end the sharing by
    // percentages.
    m_verteilt = true;
    // Stops at the end of the list or before the last column, whichever comes first. A list saved
    // for more columns is cut, and a table without columns is left alone.
    for (int spalte = 0; spalte < int(breiten.size()) && spalte < kopf->count() - 1; ++spalte)
        kopf->resizeSection(spalte, std::max(breiten[spalte], kopf->minimumSectionSize()));
    m_verteilt = false;
}

// Shares the width out anew when the viewport is resized, but leaves widths set by the user as
// they are. The event is only watched: the base class gives the result, so the viewport still gets
// its resize.
bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Tabelle->viewport() && ereignis->type() == QEvent::Resize && m_breiten.isEmpty())
        spaltenbreitenSetzen();
    return QMainWindow::eventFilter(objekt, ereignis);
}

// Page one, in a grid of four columns, caption and field twice. Row 0 holds the name, 1 the
// energy, 2 to 9 the nutrients, 10 the marks, 11 to 13 the bars and 14 the amount; the empty row
// 15 takes the spare height. A row put in between means renumbering those below.
QWidget* Hauptfenster::seiteEins() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    feldA = anzeigefeld(QStringLiteral("feldA"));
    feldA->setAlignment(Qt::AlignLeft);
    grid->addWidget(feldA, 0, 0, 1, 4);

    feldBeinaus =
        platzhaltend(benannt(new QLabel(QCoreApplication::translate("Tafelrat", "Energie (kcal)")),
                             QStringLiteral("feldBeinaus")));
    feldB = anzeigefeld(QStringLiteral("feldB"));
    joulefeldeinaus =
        platzhaltend(benannt(new QLabel(QCoreApplication::translate("Tafelrat", "Energie (kJ)")),
                             QStringLiteral("joulefeldeinaus")));
    joulefeld = anzeigefeld(QStringLiteral("joulefeld"));
    grid->addWidget(feldBeinaus, 1, 0);
    grid->addWidget(feldB, 1, 1);
    grid->addWidget(joulefeldeinaus, 1, 2);
    grid->addWidget(joulefeld, 1, 3);

    for (int i = 0; i < 16; ++i) {
        naehrstoffbeschriftungen[i] =
            platzhaltend(benannt(new QLabel(lokalisiert(QString::fromUtf8(naehrstoffnamen[i])) +
                                            QStringLiteral(" (%1)").arg(QString::fromUtf8(
                                                Einheiten::einheit(Datenmodul::Feld(i + 1))))),
                                 beschriftungsname(i)));
        naehrstofffelder[i] =
            anzeigefeld(QStringLiteral("%1feld").arg(QLatin1String(naehrstoffe[i])));
        // Eight nutrients to each half, filled downwards: i = 9, magnesium, gives row 3 and column
        // 2, with its field in column 3.
        const int zeile = 2 + i % 8;
        const int spalte = (i / 8) * 2;
        grid->addWidget(naehrstoffbeschriftungen[i], zeile, spalte);
        grid->addWidget(naehrstofffelder[i], zeile, spalte + 1);
    }

    // Pointers to the members, so that the loop can fill them. The order has to be that of
    // Datenmodul::Kennzeichen, as the index picks the explanation in the tooltip; markTitel
    // follows the same order.
    const std::array<std::pair<QLineEdit**, const char*>, 4> marks = {
        {{&uebergewichtfeld, "uebergewicht"},
         {&diabetesfeld, "diabetes"},
         {&gichtfeld, "gicht"},
         {&hkkfeld, "hkk"}}};
    const std::array<const char*, 4> markTitel = {
        QT_TRANSLATE_NOOP("Tafelrat", "Übergewicht"), QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"),
        QT_TRANSLATE_NOOP("Tafelrat", "Gicht"), QT_TRANSLATE_NOOP("Tafelrat", "HKK")};
    auto* markZeile = new QHBoxLayout;
    for (size_t i = 0; i < marks.size(); ++i) {
        *marks[i].first = anzeigefeld(QStringLiteral("%1feld").arg(QLatin1String(marks[i].second)));
        (*marks[i].first)->setAlignment(Qt::AlignCenter);
        (*marks[i].first)->setMaximumWidth(40);
        auto* titel = new QLabel(lokalisiert(QString::fromUtf8(markTitel[i])));
        kennzeichenhilfe(Datenmodul::Kennzeichen(i), {titel, *marks[i].first});
        markZeile->addWidget(titel);
        markZeile->addWidget(*marks[i].first);
    }
    markZeile->addStretch();
    grid->addLayout(markZeile, 10, 0, 1, 4);

    proteinanzeige = benannt(new CustomProgressIndicator, QStringLiteral("proteinanzeige"));
    fettanzeige = benannt(new CustomProgressIndicator, QStringLiteral("fettanzeige"));
    khanzeige = benannt(new CustomProgressIndicator, QStringLiteral("khanzeige"));
    const std::array<std::pair<const char*, QWidget*>, 3> balken = {
        {{QT_TRANSLATE_NOOP("Tafelrat", "Eiweiß je 100 g"), proteinanzeige},
         {QT_TRANSLATE_NOOP("Tafelrat", "Fett je 100 g"), fettanzeige},
         {QT_TRANSLATE_NOOP("Tafelrat", "Kohlenhydrate je 100 g"), khanzeige}}};
    for (size_t i = 0; i < balken.size(); ++i) {
        balkenbeschriftungen[i] =
            platzhaltend(new QLabel(lokalisiert(QString::fromUtf8(balken[i].first))));
        platzhaltend(balken[i].second);
        grid->addWidget(balkenbeschriftungen[i], 11 + int(i), 0);
        grid->addWidget(balken[i].second, 11 + int(i), 1, 1, 3);
    }

    grid->addLayout(mengenzeile(0), 14, 0, 1, 4);
    grid->setRowStretch(15, 1);
    return page;
}

// The amount slider of one page with its caption.
QLayout* Hauptfenster::mengenzeile(int index) {
    const QString suffix = index == 0 ? QString() : QString::number(index + 1);
    auto* slider =
        benannt(new QSlider(Qt::Horizontal), QStringLiteral("lebensmittelmenge") + suffix);
    slider->setRange(1, 1000);
    slider->setValue(100);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    auto* feld = benannt(new QSpinBox, QStringLiteral("mengenfeld") + suffix);
    // The spin box copies range and value from the slider, so the two begin alike at 100 g, and
    // its limits follow when the slider's are changed above.
    feld->setRange(slider->minimum(), slider->maximum());
    feld->setValue(slider->value());
    feld->setSuffix(QStringLiteral(" g"));
    feld->setAccelerated(true);
    auto* caption = benannt(new QLabel, QStringLiteral("anzeigelebensmittelmenge") + suffix);
    caption->setBuddy(feld);
    // Each index may be used once: a second call with the same one would replace the pointers to
    // widgets still on a page. tabulatorfolge reads all the entries, so they must be filled by
    // then.
    lebensmittelmenge[size_t(index)] = slider;
    mengenfeld[size_t(index)] = feld;
    anzeigelebensmittelmenge[size_t(index)] = caption;
    auto* layout = new QVBoxLayout;
    layout->addWidget(caption);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(slider, 1);
    zeile->addWidget(feld);
    layout->addLayout(zeile);
    return layout;
}

// Page two. Rows 0 to 5 hold the twelve shares in two halves of four columns each, so i = 7,
// vitamin A, starts at row 1, column 4. The judgement is in row 6, the slider in 7; row 8 takes
// the spare height and keeps the legend in row 9 at the bottom.
QWidget* Hauptfenster::seiteZwei() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Same order as tagesbedarfStaemme, which is not the record's order; index i has to mean the
    // same nutrient in both.
    const std::array<const char*, 12> titel = {
        QT_TRANSLATE_NOOP("Tafelrat", "Calcium"),       QT_TRANSLATE_NOOP("Tafelrat", "Magnesium"),
        QT_TRANSLATE_NOOP("Tafelrat", "Ballaststoffe"), QT_TRANSLATE_NOOP("Tafelrat", "Natrium"),
        QT_TRANSLATE_NOOP("Tafelrat", "Kalium"),        QT_TRANSLATE_NOOP("Tafelrat", "Phosphor"),
        QT_TRANSLATE_NOOP("Tafelrat", "Eisen"),         QT_TRANSLATE_NOOP("Tafelrat", "Vitamin A"),
        QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B1"),    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B2"),
        QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B6"),    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin C")};
    for (int i = 0; i < 12; ++i) {
        tagesbedarffelder[size_t(i)] = anzeigefeld(
            QStringLiteral("%1tagesbedarffeld").arg(QLatin1String(tagesbedarfStaemme[size_t(i)])));
        // What the share is of, beside it: "12 von 1.000 mg".
        tagesbedarfabsolut[size_t(i)] =
            benannt(new QLabel, QStringLiteral("%1tagesbedarfabsolut")
                                    .arg(QLatin1String(tagesbedarfStaemme[size_t(i)])));
        const int zeile = i % 6;
        const int spalte = (i / 6) * 4;
        grid->addWidget(new QLabel(lokalisiert(QString::fromUtf8(titel[size_t(i)]))), zeile,
                        spalte);
        grid->addWidget(tagesbedarffelder[size_t(i)], zeile, spalte + 1);
        grid->addWidget(new QLabel(QStringLiteral("%")), zeile, spalte + 2);
        grid->addWidget(tagesbedarfabsolut[size_t(i)], zeile, spalte + 3);
    }
    tagesbedarflegende =
        benannt(new QLabel(QCoreApplication::translate(
                    "Tafelrat", "Rot: weniger als 10 % des Tagesbedarfs; grün: mehr als 10 %.")),
                QStringLiteral("tagesbedarflegende"));
    tagesbedarflegende->setWordWrap(true);
    grid->addWidget(tagesbedarflegende, 9, 0, 1, 8);
    beurteilungbox =
        benannt(new QGroupBox(QCoreApplication::translate("Tafelrat", "Gesamtbeurteilung")),
                QStringLiteral("beurteilungbox"));
    gesamtbeurteilungfeld = anzeigefeld(QStringLiteral("gesamtbeurteilungfeld"));
    platzhaltend(beurteilungbox);
    aview = benannt(new WertungView, QStringLiteral("aview"));
    auto* box = new QVBoxLayout(beurteilungbox);
    box->addWidget(gesamtbeurteilungfeld);
    box->addWidget(aview);
    grid->addWidget(beurteilungbox, 6, 0, 1, 8);
    grid->addLayout(mengenzeile(1), 7, 0, 1, 8);
    grid->setRowStretch(8, 1);
    return page;
}

QWidget* Hauptfenster::seiteDrei() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Each row names the members to fill, the stem of the object names and the caption. A null
    // second entry means that the row has no rating view, as with kaefeld.
    const std::array<std::tuple<QLineEdit**, WertungView**, const char*, const char*>, 4> zeilen = {
        {
            {&kanafeld, &kanaview, "kana", QT_TRANSLATE_NOOP("Tafelrat", "Natrium/Kalium")},
            {&macafeld, &macaview, "maca", QT_TRANSLATE_NOOP("Tafelrat", "Magnesium/Calcium")},
            {&befeld, &beview, "be", QT_TRANSLATE_NOOP("Tafelrat", "Broteinheiten")},
            {&kaefeld, nullptr, "kae", QT_TRANSLATE_NOOP("Tafelrat", "Kohlenhydrateinheiten")},
        }};
    int zeile = 0;
    for (const auto& [feld, ansicht, stamm, titel] : zeilen) {
        *feld = anzeigefeld(QStringLiteral("%1feld").arg(QLatin1String(stamm)));
        grid->addWidget(new QLabel(lokalisiert(QString::fromUtf8(titel))), zeile, 0);
        grid->addWidget(*feld, zeile, 1);
        if (ansicht) {
            *ansicht = benannt(new WertungView, QStringLiteral("%1view").arg(QLatin1String(stamm)));
            grid->addWidget(*ansicht, zeile, 2);
        }
        ++zeile;
    }
    grid->setColumnStretch(2, 1);
    // After the loop zeile is 4, the first free row: the slider goes there and the stretch into
    // row 5. A further entry in zeilen moves both down.
    grid->addLayout(mengenzeile(2), zeile, 0, 1, 3);
    grid->setRowStretch(zeile + 1, 1);
    return page;
}

// Page four. The circle takes the spare height through its stretch of 1, so the legend stays
// directly below it at its natural height.
QWidget* Hauptfenster::seiteVier() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    nahrview = benannt(new NahrstoffraumView, QStringLiteral("nahrview"));
    layout->addWidget(
        new Kreisrahmen(nahrview, new QLabel(QCoreApplication::translate("Tafelrat", "Empfehlung")),
                        new QLabel(QCoreApplication::translate("Tafelrat", "Dieses Lebensmittel"))),
        1);
    // The colours of the circle's slices.
    layout->addLayout(energielegende(QCoreApplication::translate("Tafelrat", "Eiweiß"),
                                     QCoreApplication::translate("Tafelrat", "Kohlenhydrate"),
                                     QCoreApplication::translate("Tafelrat", "Fett")));
    return page;
}

// Page five. Box i stands in row i of the grid, protein in 0, the marks in 1 to 4, calories in 5,
// with its controls beside it in column 1; the button follows in row 6. tabulatorfolge relies on
// the same numbering.
QWidget* Hauptfenster::seiteFuenf() {
    auto* page = new QWidget;
    auto* seite = new QVBoxLayout(page);
    // The six boxes each stand in the row of the criterion they switch.
    suchprofileinaus = benannt(new QWidget, QStringLiteral("suchprofileinaus"));
    auto* grid = new QGridLayout(suchprofileinaus);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 6> titel = {
        QT_TRANSLATE_NOOP("Tafelrat", "Eiweiß"),   QT_TRANSLATE_NOOP("Tafelrat", "Übergewicht"),
        QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"), QT_TRANSLATE_NOOP("Tafelrat", "Gicht"),
        QT_TRANSLATE_NOOP("Tafelrat", "HKK"),      QT_TRANSLATE_NOOP("Tafelrat", "Kalorien")};
    for (int i = 0; i < 6; ++i) {
        suchprofil[size_t(i)] = new QCheckBox(lokalisiert(QString::fromUtf8(titel[size_t(i)])));
        suchprofil[size_t(i)]->setObjectName(QStringLiteral("suchprofil%1").arg(i));
        grid->addWidget(suchprofil[size_t(i)], i, 0);
    }
    const auto vergleich = [](const QString& name) {
        auto* c = benannt(new QComboBox, name);
        c->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("=")});
        return c;
    };
    const auto kennzeichen = [](const QString& name) {
        auto* c = benannt(new QComboBox, name);
        c->addItems({QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-")});
        return c;
    };
    proteingroesserkleiner = vergleich(QStringLiteral("proteingroesserkleiner"));
    kaloriengroesserkleiner = vergleich(QStringLiteral("kaloriengroesserkleiner"));
    proteineingabe = benannt(new QLineEdit, QStringLiteral("proteineingabe"));
    kalorieneingabe = benannt(new QLineEdit, QStringLiteral("kalorieneingabe"));
    uebergewichtprofil = kennzeichen(QStringLiteral("uebergewichtprofil"));
    diabetesprofil = kennzeichen(QStringLiteral("diabetesprofil"));
    gichtprofil = kennzeichen(QStringLiteral("gichtprofil"));
    hkkprofil = kennzeichen(QStringLiteral("hkkprofil"));
    profilsuchknopf = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "Suchen")),
                              QStringLiteral("profilsuchknopf"));
    const std::array<QComboBox*, 4> markboxen = {uebergewichtprofil, diabetesprofil, gichtprofil,
                                                 hkkprofil};
    // Mark k belongs to box k + 1, since box 0 is the protein: k = 1, diabetes, goes with
    // suchprofil[2]. Both the box and its choice get the tooltip.
    for (size_t k = 0; k < markboxen.size(); ++k)
        kennzeichenhilfe(Datenmodul::Kennzeichen(k), {suchprofil[k + 1], markboxen[k]});

    const auto schwelle = [](QComboBox* vergleich, QLineEdit* eingabe, const char* einheit) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(vergleich);
        zeile->addWidget(eingabe, 1);
        zeile->addWidget(new QLabel(QString::fromUtf8(einheit)));
        return zeile;
    };
    grid->addLayout(schwelle(proteingroesserkleiner, proteineingabe, "g"), 0, 1);
    for (size_t k = 0; k < markboxen.size(); ++k)
        grid->addWidget(markboxen[k], int(k) + 1, 1, Qt::AlignLeft);
    grid->addLayout(schwelle(kaloriengroesserkleiner, kalorieneingabe, "kcal"), 5, 1);
    grid->addWidget(profilsuchknopf, 6, 1, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    seite->addWidget(suchprofileinaus);
    seite->addStretch();
    return page;
}

// Builds the input sheet as a child of the window, which therefore deletes it; it stays hidden
// until it is shown. Window modal means that an open sheet blocks the main window and not the
// application's unrelated windows.
void Hauptfenster::eingabefensterAufbauen() {
    einfenster = benannt(new QDialog(this), QStringLiteral("einfenster"));
    einfenster->setWindowTitle(QCoreApplication::translate("Tafelrat", "Neues Lebensmittel"));
    einfenster->setWindowModality(Qt::WindowModal);
    auto* form = new QFormLayout(einfenster);
    EingabeFensterfeldA = benannt(new QLineEdit, QStringLiteral("EingabeFensterfeldA"));
    EingabeFensterfeldB = benannt(new QLineEdit, QStringLiteral("EingabeFensterfeldB"));
    // Each caption is its field's buddy, so that its mnemonic puts the cursor there.
    form->addRow(QCoreApplication::translate("Tafelrat", "&Name"), EingabeFensterfeldA);
    form->addRow(QCoreApplication::translate("Tafelrat", "&Energie (kcal)"), EingabeFensterfeldB);
    for (int i = 0; i < 16; ++i) {
        eingabeNaehrstofffelder[size_t(i)] = benannt(
            new QLineEdit,
            QStringLiteral("EingabeFenster%1feld").arg(QLatin1String(naehrstoffe[size_t(i)])));
        // The German captions each have a mnemonic letter of their own, and so do the two buttons;
        // a new row needs one that is still free.
        form->addRow(lokalisiert(QString::fromUtf8(eingabenamen[size_t(i)])) +
                         QStringLiteral(" (%1)").arg(
                             QString::fromUtf8(Einheiten::einheit(Datenmodul::Feld(i + 1)))),
                     eingabeNaehrstofffelder[size_t(i)]);
    }
    const std::array<const char*, 4> stamm = {"uebergewicht", "diabetes", "gicht", "hkk"};
    const std::array<const char*, 4> titel = {
        QT_TRANSLATE_NOOP("Tafelrat", "Übe&rgewicht"), QT_TRANSLATE_NOOP("Tafelrat", "&Diabetes"),
        QT_TRANSLATE_NOOP("Tafelrat", "&Gicht"), QT_TRANSLATE_NOOP("Tafelrat", "&HKK")};
    // A mark is one of the three, or left empty.
    auto* nurKennzeichen =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+0-]?")), einfenster);
    for (size_t i = 0; i < 4; ++i) {
        auto* c =
            benannt(new QComboBox, QStringLiteral("EingabeFenster%1").arg(QLatin1String(stamm[i])));
        c->setEditable(true);
        c->addItems({QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-")});
        // The pattern has to match the whole text, and the minus stands last in the brackets so
        // that it is a character and not a range. One validator serves all four boxes; the sheet
        // owns it, as setValidator does not take it over.
        c->setValidator(nurKennzeichen);
        // addItems has chosen "+"; -1 takes the choice back and empties the text, so a mark the
        // user does not touch stays empty instead of becoming "+".
        c->setCurrentIndex(-1);
        eingabeKennzeichen[i] = c;
        form->addRow(lokalisiert(QString::fromUtf8(titel[i])), c);
    }
    schliessenknopf =
        benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Schließen")),
                QStringLiteral("schliessenknopf"));
    uebernehmenknopf =
        benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Übernehmen")),
                QStringLiteral("uebernehmenknopf"));
    // Enter in a text field presses this button. Without a default, Enter could fall to
    // schliessenknopf, since push buttons in a dialog are candidates by themselves.
    uebernehmenknopf->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessenknopf);
    knoepfe->addWidget(uebernehmenknopf);
    form->addRow(knoepfe);
}

// Announces the closing while the window and its widgets still exist, so directly connected slots
// can still read them. The event is accepted afterwards in any case: a receiver cannot keep the
// window open through this signal.
void Hauptfenster::closeEvent(QCloseEvent* event) {
    emit schliesst();
    event->accept();
}
