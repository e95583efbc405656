#include "Hauptfenster.h"

#include "CustomProgressIndicator.h"
#include "Lokalisierung.h"
#include "NahrstoffraumView.h"
#include "WertungView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

const std::array<const char*, 16> Hauptfenster::naehrstoffe = {
    "protein", "fett", "kh", "bs",   "chol", "na", "ka", "ca",
    "ph",      "ma",   "fe", "vita", "b1",   "b2", "b6", "vitc"};

namespace {

// Captions of the sixteen nutrients and their units.
const std::array<const char*, 16> naehrstoffnamen = {
    "Eiweiß",     "Fett",       "Kohlenhydrate", "Ballaststoffe", "Cholesterin", "Natrium",
    "Kalium",     "Calcium",    "Phosphor",      "Magnesium",     "Eisen",       "Vitamin A",
    "Vitamin B1", "Vitamin B2", "Vitamin B6",    "Vitamin C"};
const std::array<const char*, 16> einheiten = {"g",  "g",  "g",  "g",  "mg", "mg", "mg", "mg",
                                               "mg", "mg", "mg", "µg", "mg", "mg", "mg", "mg"};

// The daily-need fields, in their order on page "zwei", with the nutrient each stands for.
const std::array<const char*, 12> tagesbedarfStaemme = {"ca", "ma",   "bs", "na", "ka", "ph",
                                                        "fe", "vita", "b1", "b2", "b6", "vitc"};

template <typename W> W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QLineEdit* anzeigefeld(const QString& name) {
    auto* f = benannt(new QLineEdit, name);
    f->setReadOnly(true);
    f->setAlignment(Qt::AlignRight);
    return f;
}

// A coloured square with a name, for the legend of the energy split.
QWidget* legendeneintrag(const QColor& farbe, const QString& name) {
    auto* eintrag = new QWidget;
    auto* layout = new QHBoxLayout(eintrag);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* feld = new QLabel;
    feld->setFixedSize(14, 14);
    feld->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(farbe.name()));
    layout->addWidget(feld);
    layout->addWidget(new QLabel(name));
    return eintrag;
}

QString beschriftungsname(int i) {
    // The protein label is the one named without "feld".
    return i == 0 ? QStringLiteral("proteineinaus")
                  : QStringLiteral("%1feldeinaus").arg(QLatin1String(Hauptfenster::naehrstoffe[i]));
}

} // namespace

Hauptfenster::Hauptfenster(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Tafelrat"));

    suchfeld = benannt(new QLineEdit, QStringLiteral("suchfeld"));
    suchfeld->setPlaceholderText(lokalisiert(QStringLiteral("Suchen")));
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
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The chosen cell is marked by its border alone; the view would otherwise paint the
    // selected row in the highlight colour before any cell is drawn.
    QPalette ohneHervorhebung = Tabelle->palette();
    ohneHervorhebung.setColor(QPalette::Highlight, Qt::transparent);
    ohneHervorhebung.setColor(QPalette::HighlightedText, ohneHervorhebung.color(QPalette::Text));
    Tabelle->setPalette(ohneHervorhebung);

    LManzahl = benannt(new QLineEdit, QStringLiteral("LManzahl"));
    LManzahl->setReadOnly(true);
    LManzahl->setMaximumWidth(80);
    direkteuebernahme = benannt(new QCheckBox(lokalisiert(QStringLiteral("direkte Übernahme"))),
                                QStringLiteral("direkteuebernahme"));

    auto* links = new QWidget;
    auto* linksLayout = new QVBoxLayout(links);
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addWidget(suchfeld);
    suchzeile->addWidget(suchfortschritt);
    linksLayout->addLayout(suchzeile);
    linksLayout->addWidget(Tabelle, 1);
    auto* anzahlzeile = new QHBoxLayout;
    anzahlzeile->addWidget(new QLabel(lokalisiert(QStringLiteral("Lebensmittel:"))));
    anzahlzeile->addWidget(LManzahl);
    anzahlzeile->addStretch();
    anzahlzeile->addWidget(direkteuebernahme);
    linksLayout->addLayout(anzahlzeile);

    DatenAnsicht = benannt(new QTabWidget, QStringLiteral("DatenAnsicht"));
    const auto seite = [this](QWidget* w, const char* id, const char* titel) {
        w->setObjectName(QString::fromUtf8(id));
        DatenAnsicht->addTab(w, lokalisiert(QString::fromUtf8(titel)));
    };
    seite(seiteEins(), "eins", "Inhaltsstoffe");
    seite(seiteZwei(), "zwei", "Tagesbedarf");
    seite(seiteDrei(), "drei", "BE und Relationen");
    seite(seiteVier(), "vier", "Energieverteilung");
    seite(seiteFuenf(), "fünf", "Profilsuche");

    sichernBox = benannt(new QGroupBox(lokalisiert(QStringLiteral("Eigenes Lebensmittel"))),
                         QStringLiteral("sichernBox"));
    sichernknopf = benannt(new QPushButton(lokalisiert(QStringLiteral("Sichern"))),
                           QStringLiteral("sichernknopf"));
    loeschenknopf = benannt(new QPushButton(lokalisiert(QStringLiteral("Löschen"))),
                            QStringLiteral("loeschenknopf"));
    auto* boxLayout = new QHBoxLayout(sichernBox);
    boxLayout->addStretch();
    boxLayout->addWidget(loeschenknopf);
    boxLayout->addWidget(sichernknopf);
    sichernBox->setVisible(false);
    sichernBoxknopf = benannt(new QPushButton(lokalisiert(QStringLiteral("Werte bearbeiten"))),
                              QStringLiteral("sichernBoxknopf"));
    sichernBoxknopf->setCheckable(true);

    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->addWidget(DatenAnsicht, 1);
    rechtsLayout->addWidget(sichernBoxknopf, 0, Qt::AlignRight);
    rechtsLayout->addWidget(sichernBox);

    auto* teiler = new QSplitter;
    teiler->addWidget(links);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({520, 580});
    setCentralWidget(teiler);

    eingabefensterAufbauen();
    resize(1100, 700);
}

QWidget* Hauptfenster::seiteEins() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    feldA = anzeigefeld(QStringLiteral("feldA"));
    feldA->setAlignment(Qt::AlignLeft);
    grid->addWidget(feldA, 0, 0, 1, 4);

    feldBeinaus = benannt(new QLabel(lokalisiert(QStringLiteral("Energie (kcal)"))),
                          QStringLiteral("feldBeinaus"));
    feldB = anzeigefeld(QStringLiteral("feldB"));
    joulefeldeinaus = benannt(new QLabel(lokalisiert(QStringLiteral("Energie (kJ)"))),
                              QStringLiteral("joulefeldeinaus"));
    joulefeld = anzeigefeld(QStringLiteral("joulefeld"));
    grid->addWidget(feldBeinaus, 1, 0);
    grid->addWidget(feldB, 1, 1);
    grid->addWidget(joulefeldeinaus, 1, 2);
    grid->addWidget(joulefeld, 1, 3);

    for (int i = 0; i < 16; ++i) {
        naehrstoffbeschriftungen[i] =
            benannt(new QLabel(lokalisiert(QString::fromUtf8(naehrstoffnamen[i])) +
                               QStringLiteral(" (%1)").arg(QString::fromUtf8(einheiten[i]))),
                    beschriftungsname(i));
        naehrstofffelder[i] =
            anzeigefeld(QStringLiteral("%1feld").arg(QLatin1String(naehrstoffe[i])));
        const int zeile = 2 + i % 8;
        const int spalte = (i / 8) * 2;
        grid->addWidget(naehrstoffbeschriftungen[i], zeile, spalte);
        grid->addWidget(naehrstofffelder[i], zeile, spalte + 1);
    }

    const std::array<std::pair<QLineEdit**, const char*>, 4> marks = {
        {{&uebergewichtfeld, "uebergewicht"},
         {&diabetesfeld, "diabetes"},
         {&gichtfeld, "gicht"},
         {&hkkfeld, "hkk"}}};
    const std::array<const char*, 4> markTitel = {"Übergewicht", "Diabetes", "Gicht", "HKK"};
    auto* markZeile = new QHBoxLayout;
    for (size_t i = 0; i < marks.size(); ++i) {
        *marks[i].first = anzeigefeld(QStringLiteral("%1feld").arg(QLatin1String(marks[i].second)));
        (*marks[i].first)->setAlignment(Qt::AlignCenter);
        (*marks[i].first)->setMaximumWidth(40);
        markZeile->addWidget(new QLabel(lokalisiert(QString::fromUtf8(markTitel[i]))));
        markZeile->addWidget(*marks[i].first);
    }
    markZeile->addStretch();
    grid->addLayout(markZeile, 10, 0, 1, 4);

    proteinanzeige = benannt(new CustomProgressIndicator, QStringLiteral("proteinanzeige"));
    fettanzeige = benannt(new CustomProgressIndicator, QStringLiteral("fettanzeige"));
    khanzeige = benannt(new CustomProgressIndicator, QStringLiteral("khanzeige"));
    const std::array<std::pair<const char*, QWidget*>, 3> balken = {
        {{"Eiweiß je 100 g", proteinanzeige},
         {"Fett je 100 g", fettanzeige},
         {"Kohlenhydrate je 100 g", khanzeige}}};
    for (size_t i = 0; i < balken.size(); ++i) {
        balkenbeschriftungen[i] = new QLabel(lokalisiert(QString::fromUtf8(balken[i].first)));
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
    slider->setPageStep(10);
    auto* caption = benannt(new QLabel, QStringLiteral("anzeigelebensmittelmenge") + suffix);
    lebensmittelmenge[size_t(index)] = slider;
    anzeigelebensmittelmenge[size_t(index)] = caption;
    auto* layout = new QVBoxLayout;
    layout->addWidget(caption);
    layout->addWidget(slider);
    return layout;
}

QWidget* Hauptfenster::seiteZwei() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const std::array<const char*, 12> titel = {
        "Calcium", "Magnesium", "Ballaststoffe", "Natrium",    "Kalium",     "Phosphor",
        "Eisen",   "Vitamin A", "Vitamin B1",    "Vitamin B2", "Vitamin B6", "Vitamin C"};
    for (int i = 0; i < 12; ++i) {
        tagesbedarffelder[size_t(i)] = anzeigefeld(
            QStringLiteral("%1tagesbedarffeld").arg(QLatin1String(tagesbedarfStaemme[size_t(i)])));
        const int zeile = i % 6;
        const int spalte = (i / 6) * 3;
        grid->addWidget(new QLabel(lokalisiert(QString::fromUtf8(titel[size_t(i)]))), zeile,
                        spalte);
        grid->addWidget(tagesbedarffelder[size_t(i)], zeile, spalte + 1);
        grid->addWidget(new QLabel(QStringLiteral("%")), zeile, spalte + 2);
    }
    beurteilungbox = benannt(new QGroupBox(lokalisiert(QStringLiteral("Gesamtbeurteilung"))),
                             QStringLiteral("beurteilungbox"));
    gesamtbeurteilungfeld = anzeigefeld(QStringLiteral("gesamtbeurteilungfeld"));
    aview = benannt(new WertungView, QStringLiteral("aview"));
    auto* box = new QVBoxLayout(beurteilungbox);
    box->addWidget(gesamtbeurteilungfeld);
    box->addWidget(aview);
    grid->addWidget(beurteilungbox, 6, 0, 1, 6);
    grid->addLayout(mengenzeile(1), 7, 0, 1, 6);
    grid->setRowStretch(8, 1);
    return page;
}

QWidget* Hauptfenster::seiteDrei() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const std::array<std::tuple<QLineEdit**, WertungView**, const char*, const char*>, 4> zeilen = {
        {
            {&kanafeld, &kanaview, "kana", "Natrium/Kalium"},
            {&macafeld, &macaview, "maca", "Magnesium/Calcium"},
            {&befeld, &beview, "be", "Broteinheiten"},
            {&kaefeld, nullptr, "kae", "Kohlenhydrateinheiten"},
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
    grid->addLayout(mengenzeile(2), zeile, 0, 1, 3);
    grid->setRowStretch(zeile + 1, 1);
    return page;
}

QWidget* Hauptfenster::seiteVier() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    nahrview = benannt(new NahrstoffraumView, QStringLiteral("nahrview"));
    layout->addWidget(nahrview, 1);
    auto* unterschriften = new QHBoxLayout;
    for (const char* titel : {"Empfehlung", "Dieses Lebensmittel"}) {
        auto* l = new QLabel(lokalisiert(QString::fromUtf8(titel)));
        l->setAlignment(Qt::AlignCenter);
        unterschriften->addWidget(l, 1);
    }
    layout->addLayout(unterschriften);
    // The colours of the circle's slices.
    auto* legende = new QHBoxLayout;
    legende->addStretch();
    legende->addWidget(legendeneintrag(QColor(0, 255, 0), lokalisiert(QStringLiteral("Eiweiß"))));
    legende->addWidget(
        legendeneintrag(QColor(0, 0, 255), lokalisiert(QStringLiteral("Kohlenhydrate"))));
    legende->addWidget(legendeneintrag(QColor(255, 255, 0), lokalisiert(QStringLiteral("Fett"))));
    legende->addStretch();
    layout->addLayout(legende);
    return page;
}

QWidget* Hauptfenster::seiteFuenf() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    suchprofileinaus = benannt(new QWidget, QStringLiteral("suchprofileinaus"));
    auto* matrix = new QVBoxLayout(suchprofileinaus);
    matrix->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 6> titel = {"Eiweiß", "Übergewicht", "Diabetes",
                                              "Gicht",  "HKK",         "Kalorien"};
    for (int i = 0; i < 6; ++i) {
        suchprofil[size_t(i)] = new QCheckBox(lokalisiert(QString::fromUtf8(titel[size_t(i)])));
        suchprofil[size_t(i)]->setObjectName(QStringLiteral("suchprofil%1").arg(i));
        matrix->addWidget(suchprofil[size_t(i)]);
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
    profilsuchknopf = benannt(new QPushButton(lokalisiert(QStringLiteral("Suchen"))),
                              QStringLiteral("profilsuchknopf"));

    grid->addWidget(suchprofileinaus, 0, 0, 6, 1);
    auto* protein = new QHBoxLayout;
    protein->addWidget(proteingroesserkleiner);
    protein->addWidget(proteineingabe);
    protein->addWidget(new QLabel(QStringLiteral("g")));
    grid->addLayout(protein, 0, 1);
    grid->addWidget(uebergewichtprofil, 1, 1);
    grid->addWidget(diabetesprofil, 2, 1);
    grid->addWidget(gichtprofil, 3, 1);
    grid->addWidget(hkkprofil, 4, 1);
    auto* kalorien = new QHBoxLayout;
    kalorien->addWidget(kaloriengroesserkleiner);
    kalorien->addWidget(kalorieneingabe);
    kalorien->addWidget(new QLabel(QStringLiteral("kcal")));
    grid->addLayout(kalorien, 5, 1);
    grid->addWidget(profilsuchknopf, 6, 1, Qt::AlignRight);
    grid->setRowStretch(7, 1);
    return page;
}

void Hauptfenster::eingabefensterAufbauen() {
    einfenster = benannt(new QDialog(this), QStringLiteral("einfenster"));
    einfenster->setWindowTitle(lokalisiert(QStringLiteral("Neues Lebensmittel")));
    einfenster->setWindowModality(Qt::WindowModal);
    auto* form = new QFormLayout(einfenster);
    EingabeFensterfeldA = benannt(new QLineEdit, QStringLiteral("EingabeFensterfeldA"));
    EingabeFensterfeldB = benannt(new QLineEdit, QStringLiteral("EingabeFensterfeldB"));
    form->addRow(lokalisiert(QStringLiteral("Name")), EingabeFensterfeldA);
    form->addRow(lokalisiert(QStringLiteral("Energie (kcal)")), EingabeFensterfeldB);
    for (int i = 0; i < 16; ++i) {
        eingabeNaehrstofffelder[size_t(i)] = benannt(
            new QLineEdit,
            QStringLiteral("EingabeFenster%1feld").arg(QLatin1String(naehrstoffe[size_t(i)])));
        form->addRow(lokalisiert(QString::fromUtf8(naehrstoffnamen[size_t(i)])) +
                         QStringLiteral(" (%1)").arg(QString::fromUtf8(einheiten[size_t(i)])),
                     eingabeNaehrstofffelder[size_t(i)]);
    }
    const std::array<const char*, 4> stamm = {"uebergewicht", "diabetes", "gicht", "hkk"};
    const std::array<const char*, 4> titel = {"Übergewicht", "Diabetes", "Gicht", "HKK"};
    // A mark is one of the three, or left empty.
    auto* nurKennzeichen =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+0-]?")), einfenster);
    for (size_t i = 0; i < 4; ++i) {
        auto* c =
            benannt(new QComboBox, QStringLiteral("EingabeFenster%1").arg(QLatin1String(stamm[i])));
        c->setEditable(true);
        c->addItems({QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-")});
        c->setValidator(nurKennzeichen);
        c->setCurrentIndex(-1);
        eingabeKennzeichen[i] = c;
        form->addRow(lokalisiert(QString::fromUtf8(titel[i])), c);
    }
    schliessenknopf = benannt(new QPushButton(lokalisiert(QStringLiteral("Schließen"))),
                              QStringLiteral("schliessenknopf"));
    uebernehmenknopf = benannt(new QPushButton(lokalisiert(QStringLiteral("Übernehmen"))),
                               QStringLiteral("uebernehmenknopf"));
    uebernehmenknopf->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessenknopf);
    knoepfe->addWidget(uebernehmenknopf);
    form->addRow(knoepfe);
}

void Hauptfenster::closeEvent(QCloseEvent* event) {
    emit schliesst();
    event->accept();
}
