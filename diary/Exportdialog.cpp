/*
 * Builds the export form and, on confirmation, checks the range and the file name before handing
 * both to Tagebuchbericht, which writes CSV or PDF. The chosen format steers the rest: it switches
 * the separator box, the suffix of the name, the filter of the file dialog and the writer that is
 * called. The dialog closes as accepted only after a write without an error; every failed check
 * leaves it open with the input kept.
 */
#include "Exportdialog.h"

#include "Meldung.h"
#include "Tagebuchbericht.h"
#include "Tagebuchexport.h"
#include "Zeitraum.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The field is created without a parent; it gets one when the constructor adds it to the form
// layout.
QDateEdit* datumsfeld(QDate datum, const char* name) {
    auto* feld = new QDateEdit(datum);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setCalendarPopup(true);
    // QDateEdit on its own does not go back before September 1752, so the lower limit is set
    // explicitly.
    feld->setMinimumDate(QDate(1, 1, 1));
    return feld;
}

} // namespace

Exportdialog::Exportdialog(Tagebuchquellen quellen, QWidget* parent)
    : QDialog(parent), m_quellen(quellen) {
    setObjectName(QStringLiteral("exportdialog"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Tagebuch exportieren"));
    // The range starts out as the week that contains today.
    const Zeitraum woche = zeitraumVon(Zeitraumart::Woche, QDate::currentDate());
    m_von = datumsfeld(woche.von, "exportVon");
    m_bis = datumsfeld(woche.bis, "exportBis");

    m_format = new QComboBox;
    m_format->setObjectName(QStringLiteral("exportFormat"));
    m_format->addItem(QCoreApplication::translate("Tafelrat", "CSV (Tabellenkalkulation)"));
    m_format->addItem(QCoreApplication::translate("Tafelrat", "PDF-Bericht"));

    m_trenner = new QComboBox;
    m_trenner->setObjectName(QStringLiteral("exportTrenner"));
    // The separator itself is stored as item data, so the visible text can be translated freely.
    // It has to be a QChar, as findData below looks for one and accept reads it back with toChar.
    m_trenner->addItem(QCoreApplication::translate("Tafelrat", "Semikolon (;)"), QChar(';'));
    m_trenner->addItem(QCoreApplication::translate("Tafelrat", "Komma (,)"), QChar(','));
    m_trenner->addItem(QCoreApplication::translate("Tafelrat", "Tabulator"), QChar('\t'));
    m_trenner->setCurrentIndex(m_trenner->findData(Tagebuchexport::trennzeichen(QLocale())));

    m_datei = new QLineEdit;
    m_datei->setObjectName(QStringLiteral("exportDatei"));
    auto* waehlen = new QPushButton(QCoreApplication::translate("Tafelrat", "&Durchsuchen …"));
    waehlen->setObjectName(QStringLiteral("dateiWaehlen"));
    auto* dateizeile = new QHBoxLayout;
    dateizeile->addWidget(m_datei, 1);
    dateizeile->addWidget(waehlen);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("Tafelrat", "&Exportieren"));
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("exportOk"));

    // Created on the dialog, the layout makes the dialog the parent of the widgets in its rows,
    // which then are deleted with it.
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("Tafelrat", "&Von:"), m_von);
    form->addRow(QCoreApplication::translate("Tafelrat", "&Bis:"), m_bis);
    form->addRow(QCoreApplication::translate("Tafelrat", "&Format:"), m_format);
    form->addRow(QCoreApplication::translate("Tafelrat", "&Trennzeichen:"), m_trenner);
    form->addRow(QCoreApplication::translate("Tafelrat", "D&atei:"), dateizeile);
    form->addRow(knoepfe);

    // Connected after the items are added, so filling the box does not trigger formatGewechselt.
    // The start state fits without it: CSV is selected and the separator box is enabled.
    connect(m_format, &QComboBox::currentIndexChanged, this, &Exportdialog::formatGewechselt);
    connect(waehlen, &QPushButton::clicked, this, &Exportdialog::dateiWaehlen);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Exportdialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &Exportdialog::reject);
}

bool Exportdialog::istPdf() const {
    // Relies on the order of addItem in the constructor: 0 is CSV, 1 is PDF. A format inserted
    // before PDF would shift this index.
    return m_format->currentIndex() == 1;
}

void Exportdialog::formatGewechselt() {
    // Only CSV uses a separator; the PDF writer gets none.
    m_trenner->setEnabled(!istPdf());
    // A name already given follows the format.
    const QString pfad = m_datei->text().trimmed();
    if (pfad.isEmpty())
        return;
    const QFileInfo info(pfad);
    // Folder and base name stay and only the last suffix is exchanged: "berichte/mai.csv" becomes
    // "berichte/mai.pdf".
    m_datei->setText(QDir(info.path())
                         .filePath(info.completeBaseName() +
                                   (istPdf() ? QStringLiteral(".pdf") : QStringLiteral(".csv"))));
}

void Exportdialog::dateiWaehlen() {
    const QString filter = istPdf()
                               ? QCoreApplication::translate("Tafelrat", "PDF-Dokument (*.pdf)")
                               : QCoreApplication::translate("Tafelrat", "CSV-Datei (*.csv)");
    // A name already in the field is where the file dialog starts; otherwise a translated default
    // name in the home folder is proposed.
    const QString vorschlag =
        m_datei->text().isEmpty()
            ? QDir::home().filePath(QCoreApplication::translate("Tafelrat", "Tagebuch") +
                                    (istPdf() ? QStringLiteral(".pdf") : QStringLiteral(".csv")))
            : m_datei->text();
    const QString pfad = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Tafelrat", "Exportieren nach"), vorschlag, filter);
    // Cancelling the file dialog gives an empty path, and the name entered before stays.
    if (!pfad.isEmpty())
        m_datei->setText(pfad);
}

void Exportdialog::accept() {
    const auto warnen = [this](const QString& text, const QString& warum = {}) {
        Meldung::zeigen(this, {QMessageBox::Warning, text, warum, {}});
    };
    const QDate von = m_von->date();
    const QDate bis = m_bis->date();
    // Equal dates pass, so a single day can be exported.
    if (bis < von) {
        warnen(QCoreApplication::translate("Tafelrat", "Der Zeitraum endet vor seinem Anfang."));
        return;
    }
    QString pfad = m_datei->text().trimmed();
    if (pfad.isEmpty()) {
        warnen(QCoreApplication::translate("Tafelrat", "Es ist keine Datei angegeben."));
        return;
    }
    // A name without a suffix gets the one of the format: "mai" becomes "mai.csv". One with a
    // suffix of its own, such as "mai.txt", is left as typed.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += istPdf() ? QStringLiteral(".pdf") : QStringLiteral(".csv");
    // Both writers return a value only on failure, namely the reason, which is shown below the
    // general message.
    const std::optional<QString> fehler =
        istPdf() ? Tagebuchbericht::pdfSchreiben(pfad, m_quellen, von, bis)
                 : Tagebuchbericht::csvSchreiben(pfad, m_quellen, von, bis,
                                                 m_trenner->currentData().toChar());
    if (fehler) {
        warnen(QCoreApplication::translate("Tafelrat", "Der Export wurde nicht geschrieben."),
               *fehler);
        return;
    }
    // The base version closes the dialog with the result Accepted, so it must stay the last step.
    QDialog::accept();
}
