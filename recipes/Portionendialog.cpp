/*
 * Edits the portions of one food directly in the diary. festlegen() and entfernen() check the
 * input and write to Tagebuch without touching the table; zeigen() refills it when the diary
 * signals a change for this food. Choosing a row copies it into the input fields, so an existing
 * portion is changed by saving it again under its name.
 */
#include "Portionendialog.h"

#include "Meldung.h"
#include "Mengeneingabe.h"
#include "Tagebuch.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Portionendialog::Portionendialog(Tagebuch& tagebuch, const QString& schluessel,
                                 const QString& anzeigename, QWidget* parent)
    : QDialog(parent), m_tagebuch(tagebuch), m_schluessel(schluessel),
      m_tabelle(new QTableWidget(0, 2)), m_name(new QLineEdit), m_gramm(new QLineEdit) {
    setObjectName(QStringLiteral("portionendialog"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Portionen von „%1“").arg(anzeigename));
    m_tabelle->setObjectName(QStringLiteral("portionentabelle"));
    m_tabelle->setHorizontalHeaderLabels({QCoreApplication::translate("Tafelrat", "Portion"),
                                          QCoreApplication::translate("Tafelrat", "Gramm")});
    m_tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tabelle->verticalHeader()->hide();
    // Cells cannot be edited in place, so a change has to pass the checks in festlegen().
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_name->setObjectName(QStringLiteral("portionName"));
    m_name->setPlaceholderText(QCoreApplication::translate("Tafelrat", "Scheibe"));
    m_gramm->setObjectName(QStringLiteral("portionGramm"));
    m_gramm->setPlaceholderText(QStringLiteral("45"));

    auto* festlegenKnopf =
        new QPushButton(QCoreApplication::translate("Tafelrat", "Portion &festlegen"));
    festlegenKnopf->setObjectName(QStringLiteral("portionFestlegenKnopf"));
    auto* entfernenKnopf =
        new QPushButton(QCoreApplication::translate("Tafelrat", "Portion &entfernen"));
    entfernenKnopf->setObjectName(QStringLiteral("portionEntfernen"));
    connect(festlegenKnopf, &QPushButton::clicked, this, &Portionendialog::festlegen);
    connect(m_gramm, &QLineEdit::returnPressed, this, &Portionendialog::festlegen);
    connect(entfernenKnopf, &QPushButton::clicked, this, &Portionendialog::entfernen);
    // Of the signal's four numbers the handler takes the first, the new current row. It is -1 when
    // no cell is current, and then there are no items to read.
    connect(m_tabelle, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (zeile < 0)
            return;
        m_name->setText(m_tabelle->item(zeile, 0)->text());
        m_gramm->setText(m_tabelle->item(zeile, 1)->text());
    });
    // The signal names the food that changed; changes to other foods leave this table alone.
    connect(&m_tagebuch, &Tagebuch::portionenGeaendert, this, [this](const QString& lebensmittel) {
        if (lebensmittel == m_schluessel)
            zeigen();
    });

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
    knoepfe->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("Tafelrat", "Schließen"));
    // The Close button has the reject role, so a click on it arrives as rejected().
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* formular = new QFormLayout;
    // addRow() makes the label a buddy of the field, so the letter marked with & moves the focus
    // into it.
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Name der Portion:"), m_name);
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Gramm je Portion:"), m_gramm);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(festlegenKnopf);
    zeile->addWidget(entfernenKnopf);
    zeile->addStretch();
    // The table and the input fields were created without a parent. Being placed in the dialog's
    // layout makes them its children, and the dialog then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabelle);
    layout->addLayout(formular);
    layout->addLayout(zeile);
    layout->addWidget(new QLabel(QCoreApplication::translate(
        "Tafelrat", "Im Tagesplan lässt sich die Menge dann als „2 Scheiben“ eingeben.")));
    layout->addWidget(knoepfe);
    zeigen();
}

void Portionendialog::zeigen() {
    // Rebuilding the rows can change the current cell. Without the blocker, the handler from the
    // constructor could then overwrite the input fields or read a row whose items are not set yet.
    const QSignalBlocker still(m_tabelle);
    m_tabelle->setRowCount(0);
    for (const Tagebuch::Portion& portion : m_tagebuch.portionen(m_schluessel)) {
        const int zeile = m_tabelle->rowCount();
        m_tabelle->insertRow(zeile);
        m_tabelle->setItem(zeile, 0, new QTableWidgetItem(portion.name));
        auto* gramm = new QTableWidgetItem(Mengeneingabe::anzeigen(portion.gramm));
        gramm->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tabelle->setItem(zeile, 1, gramm);
    }
}

void Portionendialog::festlegen() {
    // Trims the ends and reduces inner runs of blanks to one, so that spacing does not make two
    // names of one. The emptiness test below has to come first, as front() needs at least one
    // character. "2er" and "G" are refused, "Glas" is accepted.
    const QString name = m_name->text().simplified();
    const auto warnen = [this](const QString& text) {
        Meldung::zeigen(this, {QMessageBox::Warning, text, {}, {}});
    };
    // The amount field reads a number first, and "g" as grams: such a name could not be typed.
    if (name.isEmpty() || name.front().isDigit() ||
        name.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0) {
        warnen(QCoreApplication::translate("Tafelrat", "Eine Portion braucht einen Namen, der "
                                                       "nicht mit einer Ziffer beginnt und nicht "
                                                       "„g“ ist, zum Beispiel „Scheibe“."));
        return;
    }
    const auto gramm = Mengeneingabe::lesen(m_gramm->text());
    // Null when the text could not be read as a number; the test for null has to precede the
    // access to the value. An amount of 0 is refused as well.
    const float* wert = std::get_if<float>(&gramm);
    if (!wert || *wert <= 0) {
        warnen(QCoreApplication::translate("Tafelrat", "„%1“ ist kein Gewicht einer Portion. "
                                                       "Bitte Gramm größer als 0 eingeben, zum "
                                                       "Beispiel 45.")
                   .arg(m_gramm->text()));
        return;
    }
    // A returned text means failure. The method then leaves the fields as they are, so the user
    // can try again without retyping.
    if (const auto fehler = m_tagebuch.portionSetzen(m_schluessel, {name, *wert})) {
        warnen(QCoreApplication::translate("Tafelrat", "Die Portion wurde nicht gesichert: %1")
                   .arg(*fehler));
        return;
    }
    // Emptied for the next portion only once the diary has accepted this one. The table needs no
    // update here, since that follows from the diary's signal.
    m_name->clear();
    m_gramm->clear();
    m_name->setFocus();
}

void Portionendialog::entfernen() {
    // The current row is -1 when nothing is chosen, for example in an empty table.
    const int zeile = m_tabelle->currentRow();
    if (zeile < 0)
        return;
    // text() returns a string of its own, so the name stays valid even if the diary's signal
    // refills the table and deletes its items during the call.
    if (const auto fehler =
            m_tagebuch.portionEntfernen(m_schluessel, m_tabelle->item(zeile, 0)->text()))
        Meldung::zeigen(
            this, {QMessageBox::Warning,
                   QCoreApplication::translate("Tafelrat", "Die Portion wurde nicht entfernt: %1")
                       .arg(*fehler),
                   {},
                   {}});
}
