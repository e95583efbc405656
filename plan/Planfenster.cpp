#include "Planfenster.h"

#include "Lokalisierung.h"
#include "Plantabelle.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

template <typename W> W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Planfenster::Planfenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Planmodul1"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Tagesplan"));

    PlanTabelle = benannt(new QTableView, "PlanTabelle");
    PlanTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    PlanTabelle->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    PlanTabelle->setDragEnabled(true);
    PlanTabelle->setAcceptDrops(true);
    PlanTabelle->setDragDropMode(QAbstractItemView::DragDrop);
    PlanTabelle->setDefaultDropAction(Qt::CopyAction);
    PlanTabelle->setDragDropOverwriteMode(false);
    PlanTabelle->setDropIndicatorShown(true);
    PlanTabelle->setAlternatingRowColors(true);
    PlanTabelle->verticalHeader()->hide();
    PlanTabelle->horizontalHeader()->setSectionsMovable(false);
    // Tab leaves the table; the arrow keys move within it.
    PlanTabelle->setTabKeyNavigation(false);

    Lebensmittelentfernen =
        benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "Lebensmittel &entfernen")),
                "Lebensmittelentfernen");
    tabgroesseaendern = benannt(new QSlider(Qt::Horizontal), "tabgroesseaendern");
    tabgroesseaendern->setRange(20, 120);
    tabgroesseaendern->setValue(60);
    tabgroesseaendern->setMaximumWidth(160);
    tabgroesseaendern->setToolTip(
        QCoreApplication::translate("Tafelrat", "Spaltenbreite und Zeilenhöhe"));
    druckenknopf = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "&Drucken …")),
                           "druckenknopf");

    druckenAktion = benannt(
        new QAction(QCoreApplication::translate("Tafelrat", "&Drucken …"), this), "druckenAktion");
    druckenAktion->setShortcut(QKeySequence::Print);
    druckenAktion->setShortcutContext(Qt::WindowShortcut);
    addAction(druckenAktion);
    // Del removes the selected entry while the table has the focus; an open amount editor
    // keeps the key for itself.
    entfernenAktion =
        benannt(new QAction(QCoreApplication::translate("Tafelrat", "Lebensmittel &entfernen"),
                            PlanTabelle),
                "entfernenAktion");
    entfernenAktion->setShortcut(QKeySequence::Delete);
    entfernenAktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PlanTabelle->addAction(entfernenAktion);
    PlanTabelle->installEventFilter(this);
    auto* schliessen = new QAction(this);
    schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W)); // as on a Linux desktop
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    addAction(schliessen);

    boxinhalt = benannt(new QTabWidget, "boxinhalt");

    auto* tabellenbereich = benannt(new QWidget, "scroller");
    auto* tabellenLayout = new QVBoxLayout(tabellenbereich);
    tabellenLayout->setContentsMargins(0, 0, 0, 0);
    tabellenLayout->addWidget(PlanTabelle);

    auto* auswertung = benannt(new QWidget, "analyseview");
    auto* auswertungLayout = new QVBoxLayout(auswertung);
    auswertungLayout->setContentsMargins(0, 0, 0, 0);
    // On a small screen the evaluation scrolls rather than push the controls below off it.
    auto* auswertungsrollbereich = benannt(new QScrollArea, "auswertungsrollbereich");
    auswertungsrollbereich->setWidgetResizable(true);
    auswertungsrollbereich->setFrameShape(QFrame::NoFrame);
    // Tab goes through the evaluation's fields, and the area follows the focus.
    auswertungsrollbereich->setFocusPolicy(Qt::NoFocus);
    auswertungsrollbereich->setWidget(boxinhalt);
    auswertungLayout->addWidget(auswertungsrollbereich);

    auto* teiler = benannt(new QSplitter(Qt::Vertical), "analysedrawer");
    teiler->addWidget(tabellenbereich);
    teiler->addWidget(auswertung);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    teiler->setChildrenCollapsible(false);
    teiler->setSizes({380, 320});

    auto* leiste = benannt(new QWidget, "box");
    auto* leistenLayout = new QHBoxLayout(leiste);
    leistenLayout->setContentsMargins(0, 0, 0, 0);
    leistenLayout->addWidget(Lebensmittelentfernen);
    leistenLayout->addSpacing(16);
    auto* groesse = new QLabel(QCoreApplication::translate("Tafelrat", "&Spaltengröße:"));
    groesse->setBuddy(tabgroesseaendern);
    leistenLayout->addWidget(groesse);
    leistenLayout->addWidget(tabgroesseaendern);
    leistenLayout->addStretch();
    leistenLayout->addWidget(druckenknopf);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teiler, 1);
    layout->addWidget(leiste);

    // From the table down through the evaluation to the controls below it; the evaluation puts
    // its own fields after its tabs.
    const QList<QWidget*> folge = {PlanTabelle, boxinhalt, Lebensmittelentfernen, tabgroesseaendern,
                                   druckenknopf};
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);

    resize(QSize(1100, 750).boundedTo(screen()->availableGeometry().size()));
}

void Planfenster::hinzufuegefeldEinsetzen(QWidget* feld, QWidget* letztes) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, feld);
    setTabOrder(letztes, PlanTabelle);
}

bool Planfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Return or Enter on an entry opens its amount for typing, wherever in the row the cursor is,
    // as the keyboard's double click. The open editor closes on them and passes them on to the
    // table, which then does not have the focus.
    if (objekt == PlanTabelle && ereignis->type() == QEvent::KeyPress && PlanTabelle->hasFocus()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool zeilenende = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        const QModelIndex zelle = PlanTabelle->currentIndex();
        if (zeilenende && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            zelle.isValid()) {
            const QModelIndex menge = zelle.siblingAtColumn(
                int(Plantabelle::kennungen().indexOf(QStringLiteral("menge"))));
            PlanTabelle->setCurrentIndex(menge);
            PlanTabelle->edit(menge);
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
