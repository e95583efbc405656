/*
 * Shows a week or month of the diary as an energy chart, a row of faces, a table, a summary line
 * and a weight chart, and lets the user enter weights. Every change of period goes through zeigen,
 * and every change of data arrives as a signal from the sources; both end in neuBerechnen, which
 * reads everything afresh and fills all the views. The weight field is separate: it follows its
 * own date, not the period shown.
 */
#include "Uebersichtsfenster.h"

#include "Dezimalzahl.h"
#include "FaceView.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "Tagebuch.h"
#include "Tagebuchdiagramme.h"
#include "Uebersichtsmodell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A weight as the user writes it, with a decimal comma or point.
std::optional<float> gewichtGelesen(const QString& text) {
    // The comma becomes a point before parsing, so "72,5" and "72.5" both give 72.5. Accepted are
    // weights above 0 and up to 1000 kg. The finite test is needed because NaN would pass both
    // comparisons.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> zahl = dezimalzahl(t.toStdString());
    if (!zahl || !std::isfinite(*zahl) || *zahl <= 0 || *zahl > 1000)
        return std::nullopt;
    return float(*zahl);
}

} // namespace

Uebersichtsfenster::Uebersichtsfenster(Tagebuchquellen quellen, QWidget* parent)
    : QWidget(parent, Qt::Window), m_quellen(quellen),
      m_zeitraum(zeitraumVon(Zeitraumart::Woche, QDate::currentDate())) {
    setObjectName(QStringLiteral("Tagebuchuebersicht"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Übersicht"));

    m_art = new QComboBox;
    m_art->setObjectName(QStringLiteral("zeitraumart"));
    // The position in the list is cast to Zeitraumart and back, so the items must stand in the
    // order of that enumeration.
    m_art->addItem(QCoreApplication::translate("Tafelrat", "Woche"));
    m_art->addItem(QCoreApplication::translate("Tafelrat", "Monat"));
    auto* zurueck = new QToolButton;
    zurueck->setObjectName(QStringLiteral("zurueck"));
    zurueck->setText(QStringLiteral("◀"));
    zurueck->setToolTip(QCoreApplication::translate("Tafelrat", "Voriger Zeitraum"));
    zurueck->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    auto* vor = new QToolButton;
    vor->setObjectName(QStringLiteral("vor"));
    vor->setText(QStringLiteral("▶"));
    vor->setToolTip(QCoreApplication::translate("Tafelrat", "Nächster Zeitraum"));
    vor->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    auto* heute = new QPushButton(QCoreApplication::translate("Tafelrat", "&Heute"));
    heute->setObjectName(QStringLiteral("heute"));
    m_name = new QLabel;
    m_name->setObjectName(QStringLiteral("zeitraumname"));

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(m_art);
    kopf->addWidget(zurueck);
    kopf->addWidget(vor);
    kopf->addWidget(heute);
    kopf->addSpacing(12);
    kopf->addWidget(m_name, 1);

    m_energie = new Energiediagramm;
    m_energie->setObjectName(QStringLiteral("energiediagramm"));
    auto* gesichter = new QWidget;
    gesichter->setObjectName(QStringLiteral("gesichter"));
    m_gesichterzeile = new QHBoxLayout(gesichter);
    m_gesichterzeile->setContentsMargins(44, 0, 4, 0);
    // Without spacing and with the same stretch for each face, the row is divided into equal
    // parts, one a day.
    m_gesichterzeile->setSpacing(0);

    m_modell = new Uebersichtsmodell(this);
    m_tabelle = new QTableView;
    m_tabelle->setObjectName(QStringLiteral("uebersichtstabelle"));
    m_tabelle->setModel(m_modell);
    m_tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_summe = new QLabel;
    m_summe->setObjectName(QStringLiteral("summe"));

    m_gewichtsdatum = new QDateEdit(QDate::currentDate());
    m_gewichtsdatum->setObjectName(QStringLiteral("gewichtsdatum"));
    m_gewichtsdatum->setCalendarPopup(true);
    // QDateEdit's own default minimum lies in the eighteenth century; this one lets earlier days
    // be chosen too.
    m_gewichtsdatum->setMinimumDate(QDate(1, 1, 1));
    m_gewicht = new QLineEdit;
    m_gewicht->setObjectName(QStringLiteral("gewicht"));
    m_gewicht->setPlaceholderText(QCoreApplication::translate("Tafelrat", "kg"));
    auto* speichern = new QPushButton(QCoreApplication::translate("Tafelrat", "&Speichern"));
    speichern->setObjectName(QStringLiteral("gewichtSpeichern"));
    auto* entfernen = new QPushButton(QCoreApplication::translate("Tafelrat", "&Entfernen"));
    entfernen->setObjectName(QStringLiteral("gewichtEntfernen"));
    m_gewichtsdiagramm = new Gewichtsdiagramm;
    m_gewichtsdiagramm->setObjectName(QStringLiteral("gewichtsdiagramm"));
    m_gewichtsdiagramm->setToolTip(QCoreApplication::translate(
        "Tafelrat",
        "Gemessene Gewichte (Punkte) und die Prognose aus Bedarf und durchschnittlicher "
        "Zufuhr (gestrichelt)"));

    auto* gewichtsgruppe = new QGroupBox(QCoreApplication::translate("Tafelrat", "Gewicht"));
    auto* gewichtszeile = new QHBoxLayout;
    auto* datumsbeschriftung = new QLabel(QCoreApplication::translate("Tafelrat", "&Datum:"));
    // The buddy makes the label's letter shortcut move the focus to the field.
    datumsbeschriftung->setBuddy(m_gewichtsdatum);
    auto* gewichtsbeschriftung =
        new QLabel(QCoreApplication::translate("Tafelrat", "&Gewicht (kg):"));
    gewichtsbeschriftung->setBuddy(m_gewicht);
    gewichtszeile->addWidget(datumsbeschriftung);
    gewichtszeile->addWidget(m_gewichtsdatum);
    gewichtszeile->addWidget(gewichtsbeschriftung);
    gewichtszeile->addWidget(m_gewicht);
    gewichtszeile->addWidget(speichern);
    gewichtszeile->addWidget(entfernen);
    gewichtszeile->addStretch(1);
    auto* gewichtslayout = new QVBoxLayout(gewichtsgruppe);
    gewichtslayout->addLayout(gewichtszeile);
    gewichtslayout->addWidget(m_gewichtsdiagramm, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(m_energie, 2);
    layout->addWidget(gesichter);
    layout->addWidget(m_tabelle, 3);
    layout->addWidget(m_summe);
    layout->addWidget(gewichtsgruppe, 2);
    // As large as it likes to be, but no larger than the screen's free area.
    const QRect frei = screen()->availableGeometry();
    resize(std::min(1000, frei.width()), std::min(820, frei.height()));

    // The week or month of today while today is shown, else of the period's first day.
    connect(m_art, &QComboBox::currentIndexChanged, this, [this](int art) {
        // The signals are connected only now that all widgets exist, since adding the first item
        // to the box already changes its index. Example: while a past month is shown, choosing the
        // week gives the one with that month's first day; while the current month is shown, it
        // gives this week.
        const QDate heute = QDate::currentDate();
        const bool mitHeute = heute >= m_zeitraum.von && heute <= m_zeitraum.bis;
        zeigen(zeitraumVon(Zeitraumart(art), mitHeute ? heute : m_zeitraum.von));
    });
    // The arrows move by one period of the same kind, while the button for today keeps the kind
    // and changes only the place in time.
    connect(zurueck, &QToolButton::clicked, this, [this] { zeigen(verschoben(m_zeitraum, -1)); });
    connect(vor, &QToolButton::clicked, this, [this] { zeigen(verschoben(m_zeitraum, 1)); });
    connect(heute, &QPushButton::clicked, this,
            [this] { zeigen(zeitraumVon(m_zeitraum.art, QDate::currentDate())); });
    // Choosing another date replaces the text in the weight field, including one typed but not
    // saved.
    connect(m_gewichtsdatum, &QDateEdit::dateChanged, this, &Uebersichtsfenster::gewichtZeigen);
    connect(speichern, &QPushButton::clicked, this, &Uebersichtsfenster::gewichtSpeichern);
    connect(m_gewicht, &QLineEdit::returnPressed, this, &Uebersichtsfenster::gewichtSpeichern);
    connect(entfernen, &QPushButton::clicked, this, &Uebersichtsfenster::gewichtEntfernen);

    // Whatever the overview shows may have changed.
    connect(&m_quellen.tagebuch, &Tagebuch::geaendert, this, [this](QDate tag) {
        // Entries outside the period play no part in its evaluation, so their changes need no new
        // calculation.
        if (tag >= m_zeitraum.von && tag <= m_zeitraum.bis)
            neuBerechnen();
    });
    // Weights are not filtered by day: one from before the period can be the start of the
    // projection.
    connect(&m_quellen.tagebuch, &Tagebuch::gewichteGeaendert, this,
            &Uebersichtsfenster::neuBerechnen);
    // The body values supply the energy target, the need and the weight passed along for the
    // projection's start.
    connect(&m_quellen.koerper, &Koerperwerte::geaendert, this, &Uebersichtsfenster::neuBerechnen);
    // A changed or removed food can alter the values of any day shown, and the signal is not
    // matched against the entries.
    connect(&m_quellen.lebensmittel, &Lebensmittelbestand::eigenesGeaendert, this,
            &Uebersichtsfenster::neuBerechnen);
    connect(&m_quellen.lebensmittel, &Lebensmittelbestand::eigenesEntfernt, this,
            &Uebersichtsfenster::neuBerechnen);

    // Both first fills are called by hand, since the period and the date were set before the
    // signals were connected.
    neuBerechnen();
    gewichtZeigen();
}

void Uebersichtsfenster::zeigen(const Zeitraum& zeitraum) {
    m_zeitraum = zeitraum;
    {
        // The box must follow when the kind changes, but its signal would call zeigen again with a
        // period worked out from today or the first day, not the one asked for. The blocker is
        // released at the end of this block.
        const QSignalBlocker still(m_art);
        m_art->setCurrentIndex(int(zeitraum.art));
    }
    neuBerechnen();
}

// Recomputes the period and hands it to every view. The order matters: the weights need the
// finished overview, the charts and the summary read u, then u is moved into the model, and
// gesichterSetzen reads the days back from there. After the move u must not be used.
void Uebersichtsfenster::neuBerechnen() {
    m_name->setText(zeitraumName(m_zeitraum));
    Uebersichtsrechnung::Uebersicht u = m_quellen.uebersicht(m_zeitraum.von, m_zeitraum.bis);
    const Tagebuchquellen::Gewichtsverlauf verlauf = m_quellen.gewichtsverlauf(u);
    m_gewichtsdiagramm->setzen(u.von, u.bis, verlauf.gemessen, verlauf.prognose);
    m_energie->setzen(u);
    const QLocale locale;
    // The numbers are filled in by place, so a translation may put them in another order. The sum
    // is shown in whole kcal with the locale's grouping.
    m_summe->setText(
        QCoreApplication::translate(
            "Tafelrat",
            "Summe %1 kcal an %2 Tagen mit Einträgen, im Durchschnitt %3 kcal; Ziel %4 kcal am Tag")
            .arg(locale.toString(qint64(u.durchschnitt.energieSumme)))
            .arg(u.durchschnitt.tage)
            .arg(locale.toString(u.durchschnitt.kalorienerrechnet))
            .arg(locale.toString(u.energieziel)));
    m_modell->setzen(std::move(u));
    gesichterSetzen();
}

// Keeps one face for each day of the model and reuses those already there. Going from a week to a
// month of 30 days adds 23 faces, and going back deletes the last 23.
void Uebersichtsfenster::gesichterSetzen() {
    const QList<Uebersichtsrechnung::Tag>& tage = m_modell->uebersicht().tage;
    // Deleting a widget also takes it out of its layout and its parent, so only the list needs to
    // be shortened here.
    while (m_gesichter.size() > tage.size())
        delete m_gesichter.takeLast();
    while (m_gesichter.size() < tage.size()) {
        auto* gesicht = new FaceView;
        // The three pictures are loaded once for each new face; later only the choice among them
        // changes.
        gesicht->setImage(QPixmap(QStringLiteral(":/bilder/smile.png")));
        gesicht->setImage2(QPixmap(QStringLiteral(":/bilder/nocrie-nosmile.png")));
        gesicht->setImage3(QPixmap(QStringLiteral(":/bilder/crie.png")));
        // Square, beneath its day's bar.
        gesicht->setFixedSize(26, 26);
        // The layout gives the face its parent, the widget that holds the row, which then owns it.
        m_gesichterzeile->addWidget(gesicht, 1, Qt::AlignHCenter);
        m_gesichter.append(gesicht);
    }
    for (qsizetype i = 0; i < tage.size(); ++i) {
        FaceView* gesicht = m_gesichter[i];
        // The names count from 1, so the first day's face is "gesicht1".
        gesicht->setObjectName(QStringLiteral("gesicht%1").arg(i + 1));
        // A day marked leer gets the number 0 and no tooltip; its urteil is not read. As faces are
        // reused, both are set anew each time, or a day would keep what the period before left
        // there.
        gesicht->entscheidung(tage[i].bewertung.leer ? 0
                                                     : gesichtsnummer(tage[i].bewertung.urteil));
        gesicht->setToolTip(tage[i].bewertung.leer
                                ? QString()
                                : gesichtsname(gesichtsnummer(tage[i].bewertung.urteil)));
    }
}

// A day without a weight empties the field. The locale writes 72.5 as "72,5" in German, which
// gewichtGelesen reads back.
void Uebersichtsfenster::gewichtZeigen() {
    const std::optional<float> kg = m_quellen.tagebuch.gewicht(m_gewichtsdatum->date());
    m_gewicht->setText(kg ? QLocale().toString(*kg) : QString());
}

void Uebersichtsfenster::gewichtSpeichern() {
    const std::optional<float> kg = gewichtGelesen(m_gewicht->text());
    // Unreadable input ends here with a message, before the diary is touched, and the text stays
    // in the field to be corrected.
    if (!kg) {
        Meldung::zeigen(this, {QMessageBox::Warning,
                               QCoreApplication::translate(
                                   "Tafelrat", "Das Gewicht ist keine Zahl über 0 kg (etwa 72,5)."),
                               {},
                               {}});
        return;
    }
    // A returned value is the error's text and is shown as the message's detail. The chart is not
    // redrawn here; that is tied to Tagebuch::gewichteGeaendert in the constructor.
    if (const auto fehler = m_quellen.tagebuch.gewichtSetzen(m_gewichtsdatum->date(), *kg))
        Meldung::zeigen(
            this, {QMessageBox::Warning,
                   QCoreApplication::translate("Tafelrat", "Das Gewicht wurde nicht gespeichert."),
                   *fehler,
                   {}});
}

// Removes the weight of the date chosen, whatever the text field holds. The field is cleared only
// on success; after an error it keeps its text.
void Uebersichtsfenster::gewichtEntfernen() {
    if (const auto fehler = m_quellen.tagebuch.gewichtEntfernen(m_gewichtsdatum->date()))
        Meldung::zeigen(
            this, {QMessageBox::Warning,
                   QCoreApplication::translate("Tafelrat", "Das Gewicht wurde nicht entfernt."),
                   *fehler,
                   {}});
    else
        m_gewicht->clear();
}
