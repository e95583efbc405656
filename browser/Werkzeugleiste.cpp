/*
 * Builds the main toolbar from a list of identifiers and reads and writes that list in the
 * settings. A fixed table supplies label, palette text and picture by identifier; the two kinds of
 * gap are handled apart, since they have no row in it. Control runs from anordnen, which discards
 * the old actions and has toolbarItem make new ones, to the signal befehl, which carries the
 * identifier of the item clicked. The constructor leaves the bar empty, so anordnen has to be
 * called before there is an item to click.
 */
#include "Werkzeugleiste.h"

#include "Einstellungen.h"
#include "Lokalisierung.h"
#include "Meldung.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QWidgetAction>

#include <array>

// Both gap identifiers are written into saved arrangements like item names, so changing their text
// would turn gaps already saved into unknown, disabled items.
const QString Werkzeugleiste::space = QStringLiteral("space");
const QString Werkzeugleiste::flexibleSpace = QStringLiteral("flexibleSpace");

namespace {

const QString einstellung = QStringLiteral("mainToolbar");

struct Item {
    const char* kennung;
    const char* label;
    const char* palettenlabel;
    const char* bild;
};

// QT_TRANSLATE_NOOP just marks the texts for extraction; they are translated at lookup, through
// lokalisiert. The row "sport" is in neither list of identifiers below, yet an arrangement that
// names it still gets its icon and text.
const std::array<Item, 8> items = {{
    {"plan1", QT_TRANSLATE_NOOP("Tafelrat", "Planmodul"),
     QT_TRANSLATE_NOOP("Tafelrat", "Planmodul"), "Planmodul"},
    {"drucken", QT_TRANSLATE_NOOP("Tafelrat", "Drucken"), QT_TRANSLATE_NOOP("Tafelrat", "Drucken"),
     "Drucken"},
    {"export", QT_TRANSLATE_NOOP("Tafelrat", "LM anPlanmodul"),
     QT_TRANSLATE_NOOP("Tafelrat", "Lebensmittel an Planmodul"), "LM an Planmodul"},
    {"bildschirm", QT_TRANSLATE_NOOP("Tafelrat", "Ansicht"),
     QT_TRANSLATE_NOOP("Tafelrat", "Ansicht"), "Ansicht2"},
    {"neu", QT_TRANSLATE_NOOP("Tafelrat", "Neues LM"), QT_TRANSLATE_NOOP("Tafelrat", "Neues LM"),
     "Neues LM"},
    {"loeschen", QT_TRANSLATE_NOOP("Tafelrat", "LM loeschen"),
     QT_TRANSLATE_NOOP("Tafelrat", "LM loeschen"), "Papierkorb"},
    {"customize", QT_TRANSLATE_NOOP("Tafelrat", "Anpassen"),
     QT_TRANSLATE_NOOP("Tafelrat", "Toolbar anpassen"), "Anpassen"},
    {"sport", QT_TRANSLATE_NOOP("Tafelrat", "Sport"), QT_TRANSLATE_NOOP("Tafelrat", "Sport"),
     "SportIcon"},
}};

// The result points into the constant table and so stays valid while the program runs. It is null
// for both gaps and for unknown identifiers.
const Item* item(const QString& kennung) {
    for (const Item& i : items)
        if (kennung == QLatin1String(i.kennung))
            return &i;
    return nullptr;
}

QSettings einstellungen() {
    // QSettings cannot be copied; returning the temporary directly works because it is built in
    // the caller's place.
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

} // namespace

QStringList Werkzeugleiste::toolbarAllowedItemIdentifiers() {
    return {QStringLiteral("plan1"),      space,
            QStringLiteral("drucken"),    QStringLiteral("export"),
            QStringLiteral("bildschirm"), QStringLiteral("neu"),
            QStringLiteral("loeschen"),   flexibleSpace,
            QStringLiteral("customize")};
}

// Gaps may repeat: space stands here six times, and anordnen makes a separate action for each.
QStringList Werkzeugleiste::toolbarDefaultItemIdentifiers() {
    return {QStringLiteral("plan1"),
            space,
            QStringLiteral("drucken"),
            space,
            QStringLiteral("export"),
            space,
            QStringLiteral("bildschirm"),
            space,
            QStringLiteral("neu"),
            space,
            QStringLiteral("loeschen"),
            space,
            flexibleSpace,
            QStringLiteral("customize")};
}

std::optional<QStringList> Werkzeugleiste::gespeicherteAnordnung() {
    const QVariant wert = einstellungen().value(einstellung);
    if (!wert.isValid())
        return std::nullopt;
    // A list of one entry can come back from the store as a plain string; toStringList makes it a
    // list again.
    return wert.toStringList();
}

void Werkzeugleiste::anordnungSpeichern(const QStringList& kennungen) {
    QSettings s = einstellungen();
    // setValue may hold the change in memory for a while, so the same object goes on to sichern,
    // whose result, if there is one, is the reason shown to the user.
    s.setValue(einstellung, kennungen);
    if (const auto warum = Einstellungen::sichern(s))
        Meldung::zeigen(nullptr, {QMessageBox::Critical,
                                  QCoreApplication::translate(
                                      "Tafelrat", "Die Einstellungen konnten nicht gesichert "
                                                  "werden."),
                                  *warum,
                                  {}});
}

QString Werkzeugleiste::palettenlabel(const QString& kennung) {
    // The gaps are tested first because they have no table row and would otherwise be listed under
    // their raw identifiers, as unknown items are.
    if (kennung == space)
        return QCoreApplication::translate("Tafelrat", "Leerraum");
    if (kennung == flexibleSpace)
        return QCoreApplication::translate("Tafelrat", "Flexibler Leerraum");
    const Item* i = item(kennung);
    return i ? lokalisiert(QString::fromUtf8(i->palettenlabel)) : kennung;
}

QIcon Werkzeugleiste::bild(const QString& kennung) {
    const Item* i = item(kennung);
    // For example "bildschirm" has the picture name "Ansicht2" and loads ":/bilder/Ansicht2.png".
    // Gaps and unknown identifiers get a null icon.
    return i ? QIcon(QStringLiteral(":/bilder/%1.png").arg(QString::fromUtf8(i->bild))) : QIcon();
}

Werkzeugleiste::Werkzeugleiste(QWidget* parent) : QToolBar(parent) {
    setObjectName(einstellung);
    setWindowTitle(QCoreApplication::translate("Tafelrat", "Werkzeugleiste"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // The toolbar's own menu offers the customisation instead of hiding the toolbar.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Sends the same command as the "customize" item, so the user can still reach the
    // customisation after removing that item from the bar.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        QMenu menu;
        connect(menu.addAction(QCoreApplication::translate("Tafelrat", "Toolbar anpassen …")),
                &QAction::triggered, this, [this] { emit befehl(QStringLiteral("customize")); });
        menu.exec(mapToGlobal(punkt));
    });
}

void Werkzeugleiste::anordnen(const QStringList& kennungen) {
    // clear takes the actions off the bar without deleting them; deleting their owner m_items does
    // that. On the first call m_items is null, which delete accepts.
    clear();
    delete m_items;
    m_items = new QObject(this);
    m_anordnung = kennungen;
    for (const QString& k : kennungen)
        addAction(toolbarItem(k, m_items));
}

QAction* Werkzeugleiste::toolbarItem(const QString& kennung, QObject* besitzer) {
    if (kennung == space || kennung == flexibleSpace) {
        // The action owns its default widget, so the gap goes away together with the action when
        // besitzer is deleted.
        auto* a = new QWidgetAction(besitzer);
        auto* luecke = new QWidget;
        if (kennung == space)
            luecke->setFixedWidth(16);
        else
            luecke->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        a->setDefaultWidget(luecke);
        a->setObjectName(kennung);
        return a;
    }
    auto* a = new QAction(besitzer);
    a->setObjectName(kennung);
    const Item* i = item(kennung);
    if (!i) {
        // An identifier this program does not know: an item with nothing to show or do.
        a->setEnabled(false);
        return a;
    }
    a->setText(lokalisiert(QString::fromUtf8(i->label)));
    a->setToolTip(lokalisiert(QString::fromUtf8(i->palettenlabel)));
    a->setIcon(bild(kennung));
    if (kennung == QLatin1String("sport"))
        a->setEnabled(false); // shown, with no command behind it
    else
        connect(a, &QAction::triggered, this, [this, kennung] { emit befehl(kennung); });
    return a;
}
