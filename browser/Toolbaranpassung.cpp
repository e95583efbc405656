/*
 * Edits the toolbar's arrangement through two lists. The toolbar itself holds the arrangement:
 * adding, removing and moving take a copy of it, change the copy and hand it to uebernehmen, which
 * applies it, saves it and rebuilds the right-hand list from the toolbar. A row in that list is
 * therefore also an index into the arrangement. The buttons are matched to the selection after
 * each rebuild and whenever a current row changes.
 */
#include "Toolbaranpassung.h"

#include "Lokalisierung.h"
#include "Werkzeugleiste.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int KennungRolle = Qt::UserRole;

QListWidgetItem* listeneintrag(const QString& kennung) {
    QIcon bild = Werkzeugleiste::bild(kennung);
    if (bild.isNull()) {
        // An empty picture, so that the names of the spaces line up with the others.
        QPixmap leer(24, 24);
        // A new QPixmap has undefined pixels until it is filled.
        leer.fill(Qt::transparent);
        bild = QIcon(leer);
    }
    // Created without a parent; the list that takes the item by addItem owns it.
    auto* e = new QListWidgetItem(bild, Werkzeugleiste::palettenlabel(kennung));
    e->setData(KennungRolle, kennung);
    return e;
}

// No item gives an empty string, which knoepfeAbgleichen takes as nothing to add.
QString kennung(const QListWidgetItem* e) {
    return e ? e->data(KennungRolle).toString() : QString();
}

// The two kinds of space may stand in the toolbar several times, any other item once.
bool mehrfachErlaubt(const QString& kennung) {
    return kennung == Werkzeugleiste::space || kennung == Werkzeugleiste::flexibleSpace;
}

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <typename W> W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Toolbaranpassung::Toolbaranpassung(Werkzeugleiste& leiste, QWidget* parent)
    : QDialog(parent), m_leiste(leiste) {
    setObjectName(QStringLiteral("Toolbaranpassung"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Toolbar anpassen"));

    verfuegbar = benannt(new QListWidget, "verfuegbar");
    for (const QString& k : Werkzeugleiste::toolbarAllowedItemIdentifiers())
        verfuegbar->addItem(listeneintrag(k));
    aktuell = benannt(new QListWidget, "aktuell");
    for (QListWidget* liste : {verfuegbar, aktuell})
        liste->setIconSize(QSize(24, 24));

    hinzufuegen = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Hinzufügen →")),
                          "hinzufuegen");
    entfernen = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "← &Entfernen")),
                        "entfernen");
    nachOben = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "Nach &vorne")),
                       "nachOben");
    nachUnten = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Nach hinten")),
                        "nachUnten");
    standard = benannt(
        new QPushButton(QCoreApplication::translate("Tafelrat", "Standard &wiederherstellen")),
        "standard");
    // Return and Escape both close the dialog: every change has already taken effect.
    auto* fertig = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* fertigknopf = benannt(fertig->button(QDialogButtonBox::Close), "fertig");
    fertigknopf->setText(QCoreApplication::translate("Tafelrat", "&Fertig"));

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(hinzufuegen);
    knoepfe->addWidget(entfernen);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(nachOben);
    knoepfe->addWidget(nachUnten);
    knoepfe->addStretch();

    auto* raster = new QGridLayout(this);
    const auto beschriftung = [](const char* text, QWidget* liste) {
        auto* l = new QLabel(lokalisiert(QString::fromUtf8(text)));
        // The buddy makes the letter marked with & in the label move the focus to the list.
        l->setBuddy(liste);
        return l;
    };
    raster->addWidget(
        beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "Verfügbare &Symbole"), verfuegbar), 0, 0);
    raster->addWidget(beschriftung(QT_TRANSLATE_NOOP("Tafelrat", "In der &Toolbar"), aktuell), 0,
                      2);
    raster->addWidget(verfuegbar, 1, 0);
    raster->addLayout(knoepfe, 1, 1);
    raster->addWidget(aktuell, 1, 2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(standard);
    unten->addStretch();
    unten->addWidget(fertig);
    raster->addLayout(unten, 2, 0, 1, 3);
    // Once in the dialog, so that the dialog comes back to it from the other buttons.
    fertigknopf->setDefault(true);

    connect(hinzufuegen, &QPushButton::clicked, this, &Toolbaranpassung::hinzufuegenGeklickt);
    // A double click does not pass through the button, so it arrives even while the button is
    // disabled; hinzufuegenGeklickt checks for that.
    connect(verfuegbar, &QListWidget::itemDoubleClicked, this,
            &Toolbaranpassung::hinzufuegenGeklickt);
    connect(entfernen, &QPushButton::clicked, this, &Toolbaranpassung::entfernenGeklickt);
    connect(nachOben, &QPushButton::clicked, this, [this] { verschieben(-1); });
    connect(nachUnten, &QPushButton::clicked, this, [this] { verschieben(1); });
    connect(standard, &QPushButton::clicked, this,
            [this] { uebernehmen(Werkzeugleiste::toolbarDefaultItemIdentifiers(), -1); });
    // A Close button has the reject role, so the box emits rejected for it.
    connect(fertig, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(verfuegbar, &QListWidget::currentRowChanged, this,
            &Toolbaranpassung::knoepfeAbgleichen);
    connect(aktuell, &QListWidget::currentRowChanged, this, &Toolbaranpassung::knoepfeAbgleichen);

    // Left to right as they stand, then the row below.
    const QList<QWidget*> folge = {verfuegbar, hinzufuegen, entfernen, nachOben,
                                   nachUnten,  aktuell,     standard,  fertigknopf};
    // setTabOrder needs both widgets in the same window, so this has to follow the layouts, which
    // make them children of the dialog.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);

    aktuellZeigen(-1);
    resize(560, 420);
}

void Toolbaranpassung::aktuellZeigen(int auswahl) {
    aktuell->clear();
    for (const QString& k : m_leiste.anordnung())
        aktuell->addItem(listeneintrag(k));
    aktuell->setCurrentRow(auswahl);
    // Called explicitly because setCurrentRow(-1) on a list without a current row emits no signal,
    // and because hinzufuegen depends on the arrangement as well as on the rows.
    knoepfeAbgleichen();
}

void Toolbaranpassung::knoepfeAbgleichen() {
    const QString neu = kennung(verfuegbar->currentItem());
    // An item already in the toolbar cannot be added again unless it is a space.
    hinzufuegen->setEnabled(!neu.isEmpty() &&
                            (mehrfachErlaubt(neu) || !m_leiste.anordnung().contains(neu)));
    const int zeile = aktuell->currentRow();
    entfernen->setEnabled(zeile >= 0);
    nachOben->setEnabled(zeile > 0);
    // With five items row 4 is the last: 4 + 1 is not below 5, so it cannot move back.
    nachUnten->setEnabled(zeile >= 0 && zeile + 1 < aktuell->count());
}

// auswahl is a row of the new arrangement, or -1 for none. The toolbar must be changed before
// aktuellZeigen, which reads the arrangement back from it.
void Toolbaranpassung::uebernehmen(const QStringList& anordnung, int auswahl) {
    m_leiste.anordnen(anordnung);
    Werkzeugleiste::anordnungSpeichern(anordnung);
    aktuellZeigen(auswahl);
}

void Toolbaranpassung::hinzufuegenGeklickt() {
    // An enabled button also means that verfuegbar has a current item with an identifier, which
    // the insertion below relies on.
    if (!hinzufuegen->isEnabled())
        return;
    QStringList a = m_leiste.anordnung();
    // After the chosen item of the toolbar, else at the end.
    const int zeile = aktuell->currentRow() >= 0 ? aktuell->currentRow() + 1 : int(a.size());
    a.insert(zeile, kennung(verfuegbar->currentItem()));
    // The new item becomes the selected one, so the next is placed behind it: with row 2 chosen,
    // two additions land in rows 3 and 4.
    uebernehmen(a, zeile);
}

void Toolbaranpassung::entfernenGeklickt() {
    const int zeile = aktuell->currentRow();
    if (zeile < 0)
        return;
    QStringList a = m_leiste.anordnung();
    a.removeAt(zeile);
    // Selects the item that moved up into the gap. Removing row 4 of five gives min(4, 3) = 3, the
    // new last row; removing the only item gives -1, no selection.
    uebernehmen(a, std::min(zeile, int(a.size()) - 1));
}

void Toolbaranpassung::verschieben(int richtung) {
    const int zeile = aktuell->currentRow();
    const int ziel = zeile + richtung;
    QStringList a = m_leiste.anordnung();
    // zeile needs its own check: with no row chosen, moving back would give ziel 0, which looks
    // valid.
    if (zeile < 0 || ziel < 0 || ziel >= a.size())
        return;
    a.move(zeile, ziel);
    uebernehmen(a, ziel);
}
