/*
 * Asks for the values of a person in one form and hands them over together. The constructor fills
 * the controls from Koerperwerte; accept() reads the three typed measures through lesen(), which
 * reports a bad one, and only then builds the new Koerperangaben, sets them and saves them. The
 * user's own reference values are edited in a second dialog and wait in m_eigene until then, so
 * Cancel drops them along with the rest. The Koerperwerte object is held by reference and must
 * outlive the dialog.
 */
#include "Persoenlicheangaben.h"

#include "Dezimalzahl.h"
#include "Eigenereferenzwerte.h"
#include "Einstellungen.h"
#include "Ganzzahl.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Messbereiche.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString zahltext(double wert) {
    return QLocale().toString(wert, 'f', QLocale::FloatingPointShortest);
}

// The field is created without a parent; the dialog takes it over together with the form layout.
QLineEdit* zahlfeld(const char* name, double wert) {
    auto* feld = new QLineEdit(zahltext(wert));
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// One measure as typed, the range it must lie in (in the unit the field shows) and how it is
// named in the message.
struct Messung {
    QLineEdit* feld;
    // Both bounds belong to the range and also appear in the message, so they must be in the unit
    // the user types.
    double minimum;
    double maximum;
    const char* name;
    const char* einheit;
};

// The measure, or none after telling why it is refused.
std::optional<double> lesen(QWidget* dialog, const Messung& m) {
    const std::optional<double> zahl = eingabezahl(m.feld->text());
    // Both ends are allowed. NaN fails both comparisons and is therefore refused like a text that
    // is no number.
    if (zahl && *zahl >= m.minimum && *zahl <= m.maximum)
        return zahl;
    Meldung::zeigen(
        dialog,
        {QMessageBox::Warning,
         QCoreApplication::translate("Tafelrat", "Die Angaben wurden nicht übernommen."),
         QCoreApplication::translate("Tafelrat", "%1 muss zwischen %2 und %3 %4 liegen; „%5“ "
                                                 "ist kein solcher Wert.")
             .arg(lokalisiert(QString::fromUtf8(m.name)), zahltext(m.minimum), zahltext(m.maximum),
                  lokalisiert(QString::fromUtf8(m.einheit)), m.feld->text()),
         {}});
    // The cursor goes to the refused field with its text selected, so the next key typed replaces
    // it.
    m.feld->setFocus();
    m.feld->selectAll();
    return std::nullopt;
}

} // namespace

// m_eigene is a working copy: changes made through the button reach Koerperwerte only in accept().
Persoenlicheangaben::Persoenlicheangaben(Koerperwerte& koerper, bool erststart, QWidget* parent)
    : QDialog(parent), m_koerper(koerper), m_eigene(koerper.angaben().eigeneReferenzwerte) {
    setObjectName(QStringLiteral("persoenlicheangaben"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Persönliche Angaben"));
    const Koerperangaben& k = koerper.angaben();
    auto* layout = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(QCoreApplication::translate(
        "Tafelrat", "Der Tagesbedarf und die Bewertung des Plans richten sich nach diesen "
                    "Angaben. Sie lassen sich später unter Bearbeiten → Persönliche Angaben "
                    "ändern."));
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);

    auto* formular = new QFormLayout;
    m_geschlecht = new QComboBox;
    m_geschlecht->setObjectName(QStringLiteral("geschlecht"));
    m_geschlecht->addItem(QCoreApplication::translate("Tafelrat", "Mann"));
    m_geschlecht->addItem(QCoreApplication::translate("Tafelrat", "Frau"));
    // Index 0 is Mann and 1 is Frau; accept() relies on the same order.
    m_geschlecht->setCurrentIndex(k.geschlecht == Geschlecht::Mann ? 0 : 1);
    m_alter = zahlfeld("alter", k.alter);
    // Height is held in metres as a float, so 1.78 times 100 comes out just below 178; rounding
    // gives the whole 178.
    m_groesse = zahlfeld("groesse", std::round(double(k.groesse) * 100));
    // Rounded to a tenth, since a float of 72.3 widened to double would otherwise show a tail of
    // stray digits.
    m_gewicht = zahlfeld("gewicht", std::round(double(k.gewicht) * 10) / 10);
    m_arbeit = new QComboBox;
    m_arbeit->setObjectName(QStringLiteral("arbeit"));
    m_arbeit->addItem(QCoreApplication::translate("Tafelrat", "leichte Arbeit"));
    m_arbeit->addItem(QCoreApplication::translate("Tafelrat", "mittelschwere Arbeit"));
    m_arbeit->addItem(QCoreApplication::translate("Tafelrat", "schwere Arbeit"));
    // The entries must stand in the order of the enum Arbeit, because the index is cast from it
    // here and back to it in accept().
    m_arbeit->setCurrentIndex(int(k.arbeit));
    m_referenzwerte = new QComboBox;
    m_referenzwerte->setObjectName(QStringLiteral("referenzwerte"));
    m_referenzwerte->addItem(QCoreApplication::translate("Tafelrat", "Standard"));
    m_referenzwerte->addItem(QCoreApplication::translate("Tafelrat", "Nach Alter und Geschlecht"));
    m_referenzwerte->addItem(QCoreApplication::translate("Tafelrat", "Eigene Werte"));
    // The same holds for Referenzwerte::Wahl: a new entry needs its place in the enum as well as
    // in this list.
    m_referenzwerte->setCurrentIndex(int(k.referenzwahl));
    m_referenzwerte->setToolTip(QCoreApplication::translate(
        "Tafelrat", "Standard: die festen Werte des Programms. Nach Alter und Geschlecht: die "
                    "D-A-CH-Referenzwerte. Eigene Werte: je Nährstoff selbst eingegeben."));
    m_eigeneWerte = new QPushButton(QCoreApplication::translate("Tafelrat", "Eigene Werte …"));
    m_eigeneWerte->setObjectName(QStringLiteral("eigenewerte"));
    connect(m_eigeneWerte, &QPushButton::clicked, this,
            &Persoenlicheangaben::eigeneWerteBearbeiten);

    formular->addRow(QCoreApplication::translate("Tafelrat", "&Geschlecht"), m_geschlecht);
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Alter (Jahre)"), m_alter);
    formular->addRow(QCoreApplication::translate("Tafelrat", "Gr&öße (cm)"), m_groesse);
    formular->addRow(QCoreApplication::translate("Tafelrat", "Ge&wicht (kg)"), m_gewicht);
    formular->addRow(QCoreApplication::translate("Tafelrat", "A&rbeit"), m_arbeit);
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Referenzwerte"), m_referenzwerte);
    formular->addRow(QString(), m_eigeneWerte);
    layout->addLayout(formular);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("uebernehmen"));
    QPushButton* zweiter = knoepfe->button(QDialogButtonBox::Cancel);
    zweiter->setObjectName(QStringLiteral("ueberspringen"));
    // Only the caption changes at the first start; the button still rejects the dialog.
    if (erststart)
        zweiter->setText(QCoreApplication::translate("Tafelrat", "Überspringen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

void Persoenlicheangaben::beimErstenStart(Koerperwerte& koerper, QSettings& einstellungen,
                                          QWidget* parent) {
    if (Koerperwerte::erfragt(einstellungen))
        return;
    // Marked and written before the dialog opens, so it is not asked again however the dialog or
    // the program ends.
    Koerperwerte::alsErfragtMerken(einstellungen);
    Einstellungen::sichern(einstellungen);
    // Opened without a loop of its own, so that the start goes on as without it.
    auto* dialog = new Persoenlicheangaben(koerper, true, parent);
    // No caller waits for the result or keeps the pointer, so the dialog has to delete itself when
    // it is closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Starts from m_eigene, which may already hold values from an earlier visit in the same dialog
// that are not yet saved.
void Persoenlicheangaben::eigeneWerteBearbeiten() {
    Eigenereferenzwerte dialog(m_eigene, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_eigene = dialog.werte();
    // Whoever enters own values is taken to want them used, so the choice moves to them; the user
    // can still change it back before Ok.
    m_referenzwerte->setCurrentIndex(int(Referenzwerte::Wahl::Eigene));
}

// The measures are checked in the order of the form and the first bad one ends the attempt, so one
// message appears at a time. Nothing is written to m_koerper before all three have passed.
void Persoenlicheangaben::accept() {
    using namespace Messbereiche;
    // The local alter hides the range of the same name even within its own initializer, so the
    // range has to be qualified here despite the using directive.
    const std::optional<double> alter =
        lesen(this, {m_alter, Messbereiche::alter.minimum, Messbereiche::alter.maximum,
                     QT_TRANSLATE_NOOP("Tafelrat", "Das Alter"),
                     QT_TRANSLATE_NOOP("Tafelrat", "Jahren")});
    if (!alter)
        return;
    // The range is kept in metres but the field is in centimetres: 1 to 2.5 becomes 100 to 250.
    const std::optional<double> cm =
        lesen(this, {m_groesse, groesse.minimum * 100, groesse.maximum * 100,
                     QT_TRANSLATE_NOOP("Tafelrat", "Die Größe"), "cm"});
    if (!cm)
        return;
    const std::optional<double> kg =
        lesen(this, {m_gewicht, gewicht.minimum, gewicht.maximum,
                     QT_TRANSLATE_NOOP("Tafelrat", "Das Gewicht"), "kg"});
    if (!kg)
        return;

    // Works on a copy of the current values, so that whatever this dialog does not ask for stays
    // as it is.
    Koerperangaben k = m_koerper.angaben();
    k.geschlecht = m_geschlecht->currentIndex() == 0 ? Geschlecht::Mann : Geschlecht::Frau;
    k.alter = abschneiden(*alter);
    // Back to metres: 178 becomes 1.78.
    k.groesse = float(*cm / 100);
    k.gewicht = float(*kg);
    k.arbeit = Arbeit(m_arbeit->currentIndex());
    k.referenzwahl = Referenzwerte::Wahl(m_referenzwerte->currentIndex());
    k.eigeneReferenzwerte = m_eigene;
    // Set before saving, so the new values hold for the running program even if they cannot be
    // written.
    m_koerper.setzen(k);
    QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
    // A result here is the text of a failure. It is shown, but the dialog closes all the same,
    // since the values are already in use.
    if (const auto fehler = m_koerper.sichern(einstellungen))
        Meldung::zeigen(this, {QMessageBox::Warning, *fehler, {}, {}});
    QDialog::accept();
}
