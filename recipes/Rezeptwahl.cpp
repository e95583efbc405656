/*
 * Shows the recipe names it is given and reports the chosen one by signal. The button and the
 * activation of a row both end in oeffnen, which closes the dialog and then emits the name.
 * Opening the recipe is left to whoever is connected.
 */
#include "Rezeptwahl.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Rezeptwahl::Rezeptwahl(const QStringList& rezepte, QWidget* parent)
    : QDialog(parent), m_liste(new QListWidget) {
    setObjectName(QStringLiteral("rezeptwahl"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Rezept öffnen"));
    m_liste->setObjectName(QStringLiteral("rezeptliste"));
    m_liste->addItems(rezepte);
    // Preselects the first recipe, so that the button works at once. An empty list has no row to
    // select, and the button is disabled for it below.
    m_liste->setCurrentRow(0);
    connect(m_liste, &QListWidget::itemActivated, this, &Rezeptwahl::oeffnen);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QPushButton* oeffnenKnopf = knoepfe->button(QDialogButtonBox::Open);
    oeffnenKnopf->setObjectName(QStringLiteral("rezeptOeffnen"));
    oeffnenKnopf->setText(QCoreApplication::translate("Tafelrat", "&Öffnen"));
    oeffnenKnopf->setEnabled(!rezepte.isEmpty());
    knoepfe->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Tafelrat", "Abbrechen"));
    connect(oeffnenKnopf, &QPushButton::clicked, this, &Rezeptwahl::oeffnen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    if (rezepte.isEmpty())
        layout->addWidget(new QLabel(QCoreApplication::translate(
            "Tafelrat", "Noch keine Rezepte. Einträge des Tagesplans werden über „Als Rezept "
                        "speichern …“ zu einem Rezept.")));
    layout->addWidget(m_liste);
    layout->addWidget(knoepfe);
}

void Rezeptwahl::oeffnen() {
    const QListWidgetItem* eintrag = m_liste->currentItem();
    if (!eintrag)
        return;
    // Closed first, so that this dialog is already hidden when a receiver opens the next window.
    accept();
    emit gewaehlt(eintrag->text());
}
