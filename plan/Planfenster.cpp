/*
 * Builds the window for a day's plan: a bar for day and meal, the plan table with its footer and
 * meal sums above the evaluation tabs in a splitter, and a row of controls at the bottom. The
 * constructor creates the widgets and actions, places them and fixes the tab order; of the actions
 * it creates, it connects only those for closing and for today, and leaves the others to be
 * connected through the members. hinzufuegefeldEinsetzen relies on the finished layout to put a
 * further field on top. While the window lives, eventFilter watches the table's keys and makes
 * Return open the amount of the current entry.
 */
#include "Planfenster.h"

#include "Lokalisierung.h"
#include "Planfusszeile.h"
#include "Plantabelle.h"

#include "Mahlzeit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the pointer with its own type, so that creating, naming and assigning fit in one
// expression. The object name is what findChild and style sheet selectors go by, so renaming one
// can break a lookup.
template <typename W> W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Qt::Window keeps this a window of its own even with a parent, which still deletes it. Widgets
// made here without a parent get one only when a layout, the splitter or the scroll area takes
// them, so a new one must be placed too or it is never freed.
Planfenster::Planfenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Planmodul1"));
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Tagesplan"));

    PlanTabelle = benannt(new QTableView, "PlanTabelle");
    PlanTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanTabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing a character is not among the triggers, so it does not open an editor.
    PlanTabelle->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    PlanTabelle->setDragEnabled(true);
    PlanTabelle->setAcceptDrops(true);
    PlanTabelle->setDragDropMode(QAbstractItemView::DragDrop);
    // A drag without a modifier key copies, where source and target allow it.
    PlanTabelle->setDefaultDropAction(Qt::CopyAction);
    // Drops go between the rows instead of replacing the cells under the cursor.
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
    // Set before anyone outside can connect to the slider, so a later listener hears nothing of
    // the 60 and has to read it.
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
    // An action's shortcut works only once the action belongs to a widget; being a child of the
    // window is not enough. The print button is a separate object with its own signal.
    addAction(druckenAktion);
    // Del removes the selected entry while the table has the focus; an open amount editor
    // keeps the key for itself.
    entfernenAktion =
        benannt(new QAction(QCoreApplication::translate("Tafelrat", "Lebensmittel &entfernen"),
                            PlanTabelle),
                "entfernenAktion");
    entfernenAktion->setShortcut(QKeySequence::Delete);
    // Together with adding the action to the table, this limits Del to the table and its children;
    // in the date field the key still deletes text.
    entfernenAktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PlanTabelle->addAction(entfernenAktion);
    PlanTabelle->installEventFilter(this);
    auto* schliessen = new QAction(this);
    schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W)); // as on a Linux desktop
    // close() only hides the window unless Qt::WA_DeleteOnClose is set, which does not happen
    // here.
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    addAction(schliessen);

    boxinhalt = benannt(new QTabWidget, "boxinhalt");

    tagZurueck = benannt(new QToolButton, "tagZurueck");
    tagZurueck->setText(QStringLiteral("◀"));
    // Must come after setText, which replaces a button's shortcut with the mnemonic of the new
    // text, or clears it if there is none.
    tagZurueck->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    tagZurueck->setToolTip(QCoreApplication::translate("Tafelrat", "Vorheriger Tag (Alt+Links)"));
    tagVor = benannt(new QToolButton, "tagVor");
    tagVor->setText(QStringLiteral("▶"));
    tagVor->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    tagVor->setToolTip(QCoreApplication::translate("Tafelrat", "Nächster Tag (Alt+Rechts)"));
    tagDatum = benannt(new QDateEdit, "tagDatum");
    tagDatum->setCalendarPopup(true);
    // A day typed is shown once it is whole, not at every digit of its year.
    tagDatum->setKeyboardTracking(false);
    // The year in full: the field reaches far into the past and the future.
    QString datumsformat = QLocale().dateFormat(QLocale::ShortFormat);
    // Turns "dd.MM.yy" into "dd.MM.yyyy". Without the check, a format that already has four would
    // end up with eight, since both pairs would be replaced.
    if (!datumsformat.contains(QLatin1String("yyyy")))
        datumsformat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    tagDatum->setDisplayFormat(datumsformat);
    tagDatum->setMinimumDate(QDate(100, 1, 1));
    // The last day whose year fits the four digits of the format.
    tagDatum->setMaximumDate(QDate(9999, 12, 31));
    heute = benannt(new QPushButton(QCoreApplication::translate("Tafelrat", "He&ute")), "heute");
    heute->setToolTip(QCoreApplication::translate("Tafelrat", "Heute zeigen (Strg+T)"));
    // A button holds just one shortcut, and that is the Alt+U from its text, so Ctrl+T needs an
    // action. It goes through click(), so both ways raise the same signal, and a disabled button
    // ignores both.
    auto* heuteAktion = new QAction(this);
    heuteAktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    heuteAktion->setShortcutContext(Qt::WindowShortcut);
    connect(heuteAktion, &QAction::triggered, heute, &QPushButton::click);
    addAction(heuteAktion);
    mahlzeitwahl = benannt(new QComboBox, "mahlzeitwahl");
    // The meal's number is stored as item data, so the choice can be read without going by the
    // translated name.
    for (int m = 0; m < anzahlMahlzeiten; ++m)
        mahlzeitwahl->addItem(mahlzeitName(Mahlzeit(m)), m);
    mahlzeitsummen = benannt(new QLabel, "mahlzeitsummen");
    // Keeps text that looks like markup from being interpreted as rich text.
    mahlzeitsummen->setTextFormat(Qt::PlainText);

    // This action and the next three are shared by the button's menu and the table's context menu,
    // so one connection and one enabled state serve both.
    mahlzeitKopierenAktion = benannt(
        new QAction(QCoreApplication::translate("Tafelrat", "Mahlzeit kopieren nach …"), this),
        "mahlzeitKopierenAktion");
    tagKopierenAktion =
        benannt(new QAction(QCoreApplication::translate("Tafelrat", "Tag kopieren nach …"), this),
                "tagKopierenAktion");
    auswahlKopierenAktion = benannt(
        new QAction(QCoreApplication::translate("Tafelrat", "Auswahl kopieren nach …"), this),
        "auswahlKopierenAktion");
    auswahlVerschiebenAktion = benannt(
        new QAction(QCoreApplication::translate("Tafelrat", "Auswahl verschieben nach …"), this),
        "auswahlVerschiebenAktion");
    auto* kopiermenue = new QMenu(this);
    kopiermenue->addActions({mahlzeitKopierenAktion, tagKopierenAktion, auswahlKopierenAktion,
                             auswahlVerschiebenAktion});
    kopierenknopf = benannt(new QToolButton, "kopierenknopf");
    kopierenknopf->setText(QCoreApplication::translate("Tafelrat", "&Kopieren, Verschieben"));
    kopierenknopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button has no action of its own; pressing it opens the menu at once.
    kopierenknopf->setPopupMode(QToolButton::InstantPopup);
    kopierenknopf->setMenu(kopiermenue);
    auto* trenner = new QAction(PlanTabelle);
    trenner->setSeparator(true);
    // The context menu lists the table's actions in the order they were added: removing, added
    // above, then the separator and the copy actions.
    PlanTabelle->addActions({trenner, mahlzeitKopierenAktion, tagKopierenAktion,
                             auswahlKopierenAktion, auswahlVerschiebenAktion});
    PlanTabelle->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* tagesleiste = benannt(new QWidget, "tagesleiste");
    auto* tagesLayout = new QHBoxLayout(tagesleiste);
    tagesLayout->setContentsMargins(0, 0, 0, 0);
    auto* datum = new QLabel(QCoreApplication::translate("Tafelrat", "D&atum:"));
    // The mnemonic in a label's text works only through a buddy: Alt+A moves the focus to the date
    // field.
    datum->setBuddy(tagDatum);
    tagesLayout->addWidget(datum);
    tagesLayout->addWidget(tagZurueck);
    tagesLayout->addWidget(tagDatum);
    tagesLayout->addWidget(tagVor);
    tagesLayout->addWidget(heute);
    tagesLayout->addSpacing(16);
    auto* mahlzeit = new QLabel(QCoreApplication::translate("Tafelrat", "Mahl&zeit:"));
    mahlzeit->setBuddy(mahlzeitwahl);
    tagesLayout->addWidget(mahlzeit);
    tagesLayout->addWidget(mahlzeitwahl);
    tagesLayout->addStretch();
    tagesLayout->addWidget(kopierenknopf);

    auto* tabellenbereich = benannt(new QWidget, "scroller");
    auto* tabellenLayout = new QVBoxLayout(tabellenbereich);
    tabellenLayout->setContentsMargins(0, 0, 0, 0);
    tabellenLayout->addWidget(PlanTabelle);
    // The footer is given the table, so the table must exist by now.
    tabellenLayout->addWidget(fusszeile = new Planfusszeile(PlanTabelle));
    tabellenLayout->addWidget(mahlzeitsummen);

    auto* auswertung = benannt(new QWidget, "analyseview");
    auto* auswertungLayout = new QVBoxLayout(auswertung);
    auswertungLayout->setContentsMargins(0, 0, 0, 0);
    // On a small screen the evaluation scrolls rather than push the controls below off it.
    auto* auswertungsrollbereich = benannt(new QScrollArea, "auswertungsrollbereich");
    // The tabs follow the size of the area, and scroll bars appear only when it gets smaller than
    // their minimum.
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
    // These act as proportions: the splitter scales them to the height it really gets. When the
    // window grows, the equal stretch factors share out the added height.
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

    // Installing the layout on the window makes it the parent of the three areas, and through them
    // of what they hold. Only the splitter has a stretch factor, so it takes the spare height.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tagesleiste);
    layout->addWidget(teiler, 1);
    layout->addWidget(leiste);

    // From the table down through the evaluation to the controls below it; the evaluation puts
    // its own fields after its tabs.
    const QList<QWidget*> folge = {tagZurueck,
                                   tagDatum,
                                   tagVor,
                                   heute,
                                   mahlzeitwahl,
                                   kopierenknopf,
                                   PlanTabelle,
                                   boxinhalt,
                                   Lebensmittelentfernen,
                                   tabgroesseaendern,
                                   druckenknopf};
    // Qt links only widgets of the same window, so this has to follow the layouts. The pairs run
    // from front to back, each placing a widget behind the one just placed.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);

    // Width and height are limited separately: with 1024 x 700 available, the window starts at
    // exactly that size.
    resize(QSize(1100, 750).boundedTo(screen()->availableGeometry().size()));
}

void Planfenster::hinzufuegefeldEinsetzen(QWidget* feld, QWidget* letztes) {
    // The cast holds because the constructor installs a QVBoxLayout. Position 0 is above the day
    // bar, and a second call would put its field above the first. Inserting also brings the field
    // into this window, which setTabOrder requires, so it comes first.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, feld);
    // Puts the table directly behind letztes in the tab order, so letztes should be the last
    // widget in the field that takes the focus.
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
        // Enter on the number pad carries the keypad modifier, so that one is masked out; with
        // Ctrl, Shift or Alt the key goes on to the table. Without a current cell, as in an empty
        // table, there is nothing to edit.
        if (zeilenende && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            zelle.isValid()) {
            // The column is found by its identifier, so reordering the columns does not redirect
            // the key.
            const QModelIndex menge = zelle.siblingAtColumn(
                int(Plantabelle::kennungen().indexOf(QStringLiteral("menge"))));
            PlanTabelle->setCurrentIndex(menge);
            PlanTabelle->edit(menge);
            // Reports the key as handled, so the table does not process it a second time.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
