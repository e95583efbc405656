/*
 * Fills a form from a recipe, lets the user edit it and reads it back for saving. The table is the
 * working copy of the ingredients: each row keeps the food's key beside the shown name, and
 * amounts stay text until they are read. gewichtNachfuehren rewrites the weight from these amounts
 * after changes, until m_gewichtEigenes is set. On saving, sichernGedrueckt has rezept parse the
 * fields and passes the result to the callback, so the dialog itself stores nothing.
 */
#include "Rezeptdialog.h"

#include "Lebensmittelbestand.h"
#include "Lebensmittelname.h"
#include "Meldung.h"
#include "Mengeneingabe.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Returns the widget in its own type, so that it can be made and named within the initializer
// list.
template <typename W> W* benannt(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An amount the user typed, or why it is none.
std::variant<float, QString> grammLesen(const QString& text) {
    const auto gelesen = Mengeneingabe::lesen(text);
    if (const auto* menge = std::get_if<float>(&gelesen))
        return *menge;
    // There is no default: a too large amount leaves the switch for the message below, and so
    // would a new kind of error without a case here.
    switch (std::get<Mengeneingabe::Fehler>(gelesen)) {
    case Mengeneingabe::Fehler::KeineZahl:
        return QCoreApplication::translate("Tafelrat", "„%1“ ist keine Menge in Gramm.").arg(text);
    case Mengeneingabe::Fehler::Negativ:
        return QCoreApplication::translate("Tafelrat", "Eine Menge kann nicht negativ sein.");
    case Mengeneingabe::Fehler::ZuGross:
        break;
    }
    return QCoreApplication::translate("Tafelrat", "Die Menge ist zu groß; höchstens %1 g sind "
                                                   "möglich.")
        .arg(Mengeneingabe::anzeigen(Mengeneingabe::hoechstmenge));
}

} // namespace

// The widgets are made without a parent; the layouts at the end hand them to the dialog, which
// then deletes them. The stock is kept as a reference and must outlive the dialog.
Rezeptdialog::Rezeptdialog(const Lebensmittelbestand& bestand, const Tagebuch::Rezept& rezept,
                           bool neu, Sichern sichern, QWidget* parent)
    : QDialog(parent), m_bestand(bestand), m_sichern(std::move(sichern)),
      m_name(benannt(new QLineEdit(rezept.name), "rezeptname")),
      m_portionen(benannt(new QSpinBox, "rezeptportionen")),
      m_gewicht(benannt(new QLineEdit, "rezeptgewicht")),
      m_zutaten(benannt(new QTableWidget(0, 2), "rezeptzutaten")),
      m_zutatName(benannt(new QLineEdit, "zutatName")),
      m_zutatMenge(benannt(new QLineEdit, "zutatMenge")) {
    setObjectName(QStringLiteral("rezeptdialog"));
    setWindowTitle(neu ? QCoreApplication::translate("Tafelrat", "Als Rezept speichern")
                       : QCoreApplication::translate("Tafelrat", "Rezept bearbeiten"));
    m_name->setReadOnly(!neu);
    m_portionen->setRange(1, 1000);
    // The fraction is cut off, and values outside the range move to its ends: 2.7 shows as 2, 0 as
    // 1.
    m_portionen->setValue(std::clamp(int(rezept.portionen), 1, 1000));

    m_zutaten->setHorizontalHeaderLabels({QCoreApplication::translate("Tafelrat", "Zutat"),
                                          QCoreApplication::translate("Tafelrat", "Menge (g)")});
    m_zutaten->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_zutaten->verticalHeader()->hide();
    m_zutaten->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const Tagebuch::Zutat& zutat : rezept.zutaten)
        zutatZeigen(zutat);
    connect(m_zutaten, &QTableWidget::itemChanged, this, &Rezeptdialog::gewichtNachfuehren);

    // A stored weight counts as typed by the user, so later changes of the amounts leave it alone.
    m_gewichtEigenes = rezept.gewichtNachKochen.has_value();
    if (m_gewichtEigenes)
        m_gewicht->setText(Mengeneingabe::anzeigen(*rezept.gewichtNachKochen));
    else
        gewichtNachfuehren();
    // textEdited comes from the user's editing, not from setText. With textChanged, a sum written
    // by gewichtNachfuehren would count as the user's own, and the weight would stop following.
    connect(m_gewicht, &QLineEdit::textEdited, this, [this] { m_gewichtEigenes = true; });

    QStringList namen = m_bestand.datenbankliste().angezeigt;
    namen << m_bestand.eigeneliste();
    // Only a help for typing: a part from the middle of a name is enough, in upper or lower case.
    // zutatHinzufuegen looks up whatever text is there in the end.
    auto* vervollstaendigung = new QCompleter(namen, m_zutatName);
    vervollstaendigung->setCaseSensitivity(Qt::CaseInsensitive);
    vervollstaendigung->setFilterMode(Qt::MatchContains);
    m_zutatName->setCompleter(vervollstaendigung);
    m_zutatName->setPlaceholderText(QCoreApplication::translate("Tafelrat", "Lebensmittel"));
    m_zutatMenge->setText(Mengeneingabe::anzeigen(100));
    auto* hinzufuegen =
        benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "Zutat &hinzufügen")),
                "zutatHinzufuegen");
    auto* entfernen =
        benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "Zutat &entfernen")),
                "zutatEntfernen");
    connect(hinzufuegen, &QPushButton::clicked, this, &Rezeptdialog::zutatHinzufuegen);
    connect(m_zutatName, &QLineEdit::returnPressed, this, &Rezeptdialog::zutatHinzufuegen);
    connect(m_zutatMenge, &QLineEdit::returnPressed, this, &Rezeptdialog::zutatHinzufuegen);
    connect(entfernen, &QPushButton::clicked, this, &Rezeptdialog::zutatEntfernen);

    auto* knoepfe = benannt(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel),
                            "rezeptknoepfe");
    QPushButton* sichernKnopf = knoepfe->button(QDialogButtonBox::Save);
    sichernKnopf->setObjectName(QStringLiteral("rezeptSichern"));
    sichernKnopf->setText(QCoreApplication::translate("Tafelrat", "&Sichern"));
    sichernKnopf->setAutoDefault(false);
    knoepfe->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Tafelrat", "Abbrechen"));
    // Not tied to accept, since a refused recipe has to leave the dialog open with its entries.
    connect(sichernKnopf, &QPushButton::clicked, this, &Rezeptdialog::sichernGedrueckt);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* formular = new QFormLayout;
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Name:"), m_name);
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Portionen:"), m_portionen);
    formular->addRow(QCoreApplication::translate("Tafelrat", "&Gewicht nach dem Kochen (g):"),
                     m_gewicht);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_zutatName, 3);
    zeile->addWidget(m_zutatMenge, 1);
    zeile->addWidget(hinzufuegen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(m_zutaten);
    layout->addLayout(zeile);
    layout->addWidget(entfernen, 0, Qt::AlignLeft);
    layout->addWidget(knoepfe);
    resize(520, 440);
}

void Rezeptdialog::zutatZeigen(const Tagebuch::Zutat& zutat) {
    // setItem emits itemChanged, and once the name is set the row still has no amount item, so
    // gewichtNachfuehren would read through a null pointer. Callers therefore update the weight
    // themselves.
    const QSignalBlocker still(m_zutaten);
    const int zeile = m_zutaten->rowCount();
    m_zutaten->insertRow(zeile);
    auto* name = new QTableWidgetItem(Lebensmittelname::anzeigen(m_bestand, zutat.lebensmittel));
    // rezept reads this key, not the shown text, which may differ from it. The cell is locked so
    // that the two cannot drift apart.
    name->setData(Qt::UserRole, zutat.lebensmittel);
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    m_zutaten->setItem(zeile, 0, name);
    auto* menge = new QTableWidgetItem(Mengeneingabe::anzeigen(zutat.menge));
    menge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_zutaten->setItem(zeile, 1, menge);
}

void Rezeptdialog::zutatHinzufuegen() {
    const QString name = m_zutatName->text().trimmed();
    if (name.isEmpty())
        return;
    // Name and amount are both resolved before the table changes, so a mistake in either leaves
    // the typed text to be corrected. A food already listed gets a second row; amounts are not
    // merged.
    const auto schluessel = Lebensmittelname::schluessel(m_bestand, name);
    if (!schluessel) {
        Meldung::zeigen(this, {QMessageBox::Warning,
                               QCoreApplication::translate("Tafelrat", "„%1“ steht in keiner "
                                                                       "Liste der Lebensmittel.")
                                   .arg(name),
                               {},
                               {}});
        return;
    }
    const auto menge = grammLesen(m_zutatMenge->text());
    if (const auto* warum = std::get_if<QString>(&menge)) {
        Meldung::zeigen(this, {QMessageBox::Warning, *warum, {}, {}});
        return;
    }
    zutatZeigen({*schluessel, std::get<float>(menge)});
    m_zutaten->selectRow(m_zutaten->rowCount() - 1);
    // The amount stays in its field for the next ingredient.
    m_zutatName->clear();
    gewichtNachfuehren();
}

void Rezeptdialog::zutatEntfernen() {
    const QModelIndexList zeilen = m_zutaten->selectionModel()->selectedRows();
    QList<int> nummern;
    for (const QModelIndex& zeile : zeilen)
        nummern << zeile.row();
    if (nummern.isEmpty() && m_zutaten->currentRow() >= 0)
        nummern << m_zutaten->currentRow();
    // From the bottom up, because each removal moves the rows below it. For rows 1 and 3, removing
    // 1 first would turn 3 into 2, and removeRow(3) would hit another row or none.
    std::sort(nummern.rbegin(), nummern.rend());
    for (const int zeile : nummern)
        m_zutaten->removeRow(zeile);
    // Removing a row emits no itemChanged, so the sum is renewed here.
    gewichtNachfuehren();
}

void Rezeptdialog::gewichtNachfuehren() {
    if (m_gewichtEigenes)
        return;
    double summe = 0;
    for (int zeile = 0; zeile < m_zutaten->rowCount(); ++zeile) {
        // An amount that cannot be read is left out for now: 200, abc and 150 give 350. rezept
        // reports it when saving.
        const auto menge = Mengeneingabe::lesen(m_zutaten->item(zeile, 1)->text());
        if (const auto* gramm = std::get_if<float>(&menge))
            summe += double(*gramm);
    }
    m_gewicht->setText(Mengeneingabe::anzeigen(float(summe)));
}

std::variant<Tagebuch::Rezept, QString> Rezeptdialog::rezept() const {
    Tagebuch::Rezept rezept;
    rezept.name = m_name->text().trimmed();
    rezept.portionen = float(m_portionen->value());
    for (int zeile = 0; zeile < m_zutaten->rowCount(); ++zeile) {
        const QTableWidgetItem* name = m_zutaten->item(zeile, 0);
        const auto menge = grammLesen(m_zutaten->item(zeile, 1)->text().trimmed());
        if (const auto* warum = std::get_if<QString>(&menge))
            return QStringLiteral("%1: %2").arg(name->text(), *warum);
        rezept.zutaten.append({name->data(Qt::UserRole).toString(), std::get<float>(menge)});
    }
    // A weight that only follows the sum stays unset, so a dialog opened with this recipe lets it
    // follow again.
    if (m_gewichtEigenes) {
        const auto gewicht = grammLesen(m_gewicht->text().trimmed());
        if (const auto* warum = std::get_if<QString>(&gewicht))
            return QStringLiteral("%1 %2").arg(
                QCoreApplication::translate("Tafelrat", "Gewicht nach dem Kochen:"), *warum);
        rezept.gewichtNachKochen = std::get<float>(gewicht);
    }
    return rezept;
}

// The callback runs only when the fields could be read, and it must be set, as calling an empty
// std::function throws. Its refusal and a reading error end in the same message.
void Rezeptdialog::sichernGedrueckt() {
    const auto gelesen = rezept();
    std::optional<QString> warum;
    if (const auto* fehler = std::get_if<QString>(&gelesen))
        warum = *fehler;
    else
        warum = m_sichern(std::get<Tagebuch::Rezept>(gelesen));
    if (warum) {
        Meldung::zeigen(
            this, {QMessageBox::Warning,
                   QCoreApplication::translate("Tafelrat", "Das Rezept wurde nicht gesichert."),
                   *warum,
                   {}});
        return;
    }
    accept();
}
