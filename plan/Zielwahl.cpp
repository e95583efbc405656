/*
 * Builds a small modal form with a date field, an optional meal box and OK/Cancel. The buttons
 * only end the dialog, so a caller reads the day and meal afterwards and has to check the result
 * first.
 */
#include "Zielwahl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>

Zielwahl::Zielwahl(const QString& titel, QDate tag, std::optional<Mahlzeit> mahlzeit,
                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("zielwahl"));
    setWindowTitle(titel);
    zieldatum = new QDateEdit(tag);
    zieldatum->setObjectName(QStringLiteral("zieldatum"));
    zieldatum->setCalendarPopup(true);
    // Widens the range downwards, as a QDateEdit by default accepts nothing before 14 September
    // 1752.
    zieldatum->setMinimumDate(QDate(100, 1, 1));
    zieldatum->setMaximumDate(QDate(9999, 12, 31));
    auto* layout = new QFormLayout(this);
    layout->addRow(QCoreApplication::translate("Tafelrat", "&Tag:"), zieldatum);
    if (mahlzeit) {
        zielmahlzeit = new QComboBox;
        zielmahlzeit->setObjectName(QStringLiteral("zielmahlzeit"));
        for (int m = 0; m < anzahlMahlzeiten; ++m)
            zielmahlzeit->addItem(mahlzeitName(Mahlzeit(m)), m);
        // Index and meal value agree because the loop adds the items in order from 0.
        zielmahlzeit->setCurrentIndex(int(*mahlzeit));
        layout->addRow(QCoreApplication::translate("Tafelrat", "&Mahlzeit:"), zielmahlzeit);
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->setObjectName(QStringLiteral("zielknoepfe"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(knoepfe);
}

QDate Zielwahl::tag() const {
    return zieldatum->date();
}

Mahlzeit Zielwahl::mahlzeit() const {
    // With no meal box this is only a filler, not a choice.
    return zielmahlzeit ? Mahlzeit(zielmahlzeit->currentData().toInt()) : Mahlzeit::Fruehstueck;
}
