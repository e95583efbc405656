/*
 * Builds a form with one line per nutrient and turns what is typed there back into a table of
 * reference values. The list naehrstoffe drives both directions: the constructor makes a field for
 * each row and files it in m_felder under that row's feld, and accept() walks the same rows to
 * read the fields. m_werte starts as the table passed in and is replaced only when each filled
 * field holds a usable number, so after Cancel werte() still returns the old table.
 */
#include "Eigenereferenzwerte.h"

#include "Dezimalzahl.h"
#include "Einheiten.h"
#include "Lokalisierung.h"
#include "Meldung.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The nutrients that have a need of their own, from fibre on, with their outlet stems.
struct Naehrstoff {
    // Index into the value table and into m_felder alike, so a field and its value share one
    // position.
    Datenmodul::Feld feld;
    // Appended to "eigen" for the object name of the field, as in "eigennatrium".
    const char* stamm;
    const char* name;
};
const Naehrstoff naehrstoffe[] = {
    {Datenmodul::Bs, "ballaststoffe", QT_TRANSLATE_NOOP("Tafelrat", "Ballaststoffe")},
    {Datenmodul::Chol, "cholesterin", QT_TRANSLATE_NOOP("Tafelrat", "Cholesterin (höchstens)")},
    {Datenmodul::Na, "natrium", QT_TRANSLATE_NOOP("Tafelrat", "Natrium")},
    {Datenmodul::Ka, "kalium", QT_TRANSLATE_NOOP("Tafelrat", "Kalium")},
    {Datenmodul::Ca, "calcium", QT_TRANSLATE_NOOP("Tafelrat", "Calcium")},
    {Datenmodul::Ph, "phosphor", QT_TRANSLATE_NOOP("Tafelrat", "Phosphor")},
    {Datenmodul::Ma, "magnesium", QT_TRANSLATE_NOOP("Tafelrat", "Magnesium")},
    {Datenmodul::Fe, "eisen", QT_TRANSLATE_NOOP("Tafelrat", "Eisen")},
    {Datenmodul::Vita, "vitamina", QT_TRANSLATE_NOOP("Tafelrat", "Vitamin A")},
    {Datenmodul::B1, "vitaminb1", QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B1")},
    {Datenmodul::B2, "vitaminb2", QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B2")},
    {Datenmodul::B6, "vitaminb6", QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B6")},
    {Datenmodul::Vitc, "vitaminc", QT_TRANSLATE_NOOP("Tafelrat", "Vitamin C")},
};

// The shortest digits that still read back as the same double, with the decimal sign of the
// default locale.
QString zahltext(double wert) {
    return QLocale().toString(wert, 'f', QLocale::FloatingPointShortest);
}

} // namespace

Eigenereferenzwerte::Eigenereferenzwerte(const Referenzwerte::Tabelle& eigene, QWidget* parent)
    : QDialog(parent), m_werte(eigene) {
    setObjectName(QStringLiteral("eigenereferenzwerte"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Eigene Referenzwerte"));
    auto* layout = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    for (const Naehrstoff& n : naehrstoffe) {
        auto* feld = new QLineEdit;
        feld->setObjectName(QStringLiteral("eigen") + QLatin1String(n.stamm));
        const double wert = eigene[size_t(n.feld)].wert();
        // Not above 0 means that the user set no need here, so the field stays empty and the
        // placeholder shows the standard value instead. A placeholder is not part of text(), so
        // accept() still sees an empty field.
        if (wert > 0)
            feld->setText(zahltext(wert));
        feld->setPlaceholderText(zahltext(Tagesbedarfswerte::von(n.feld).wert()));
        m_felder[size_t(n.feld)] = feld;
        formular->addRow(QCoreApplication::translate("Tafelrat", "%1 (%2)")
                             .arg(lokalisiert(QString::fromUtf8(n.name)),
                                  QString::fromUtf8(Einheiten::einheit(n.feld))),
                         feld);
    }
    layout->addLayout(formular);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so this connection to the base class's slot runs the check below.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

void Eigenereferenzwerte::accept() {
    // A fresh table, not a copy of m_werte: emptying a field thereby removes the need entered
    // earlier.
    Referenzwerte::Tabelle werte{};
    for (const Naehrstoff& n : naehrstoffe) {
        QLineEdit* feld = m_felder[size_t(n.feld)];
        // Blanks alone count as empty too.
        if (feld->text().trimmed().isEmpty())
            continue;
        const std::optional<double> zahl = eingabezahl(feld->text());
        // NaN is not caught by the comparison with 0, and infinity lies above it, so isfinite()
        // has to refuse both.
        if (!zahl || !std::isfinite(*zahl) || *zahl <= 0) {
            Meldung::zeigen(
                this,
                {QMessageBox::Warning,
                 QCoreApplication::translate("Tafelrat", "Die Werte wurden nicht übernommen."),
                 QCoreApplication::translate(
                     "Tafelrat", "„%1“ ist für %2 kein Tagesbedarf: bitte eine Zahl über 0 "
                                 "eingeben oder das Feld leer lassen.")
                     .arg(feld->text(), lokalisiert(QString::fromUtf8(n.name))),
                 {}});
            // Leaving without QDialog::accept() keeps the dialog open with everything typed so
            // far.
            feld->setFocus();
            return;
        }
        werte[size_t(n.feld)] = {float(*zahl), 0};
    }
    m_werte = werte;
    QDialog::accept();
}
