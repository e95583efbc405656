/*
 * Opens the diary's two windows and hangs them into the menu bar. One overview is kept and shown
 * again, while each export gets a dialog of its own that deletes itself on closing.
 * tagebuchInsMenue finds or creates the menus and connects their actions to a Tagebuchmodul. The
 * diary, foods and body values are held by reference and must outlive the module.
 */
#include "Tagebuchmodul.h"

#include "Exportdialog.h"
#include "Uebersichtsfenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

Tagebuchmodul::Tagebuchmodul(Tagebuch& tagebuch, const Lebensmittelbestand& lebensmittel,
                             const Koerperwerte& koerper, QObject* parent)
    : QObject(parent), m_quellen{tagebuch, lebensmittel, koerper} {}

// The overview is created without a parent, so nothing else would delete it. The QPointer turns
// null if the window has gone before, and deleting null does nothing.
Tagebuchmodul::~Tagebuchmodul() {
    delete m_uebersicht;
}

void Tagebuchmodul::uebersichtZeigen() {
    if (!m_uebersicht)
        m_uebersicht = new Uebersichtsfenster(m_quellen);
    // show() alone would leave a window that is already open behind the others.
    m_uebersicht->show();
    m_uebersicht->raise();
    m_uebersicht->activateWindow();
}

// open() returns at once, so the caller gets the dialog while it is still showing. The pointer is
// good only until the dialog closes.
Exportdialog* Tagebuchmodul::exportieren(QWidget* fenster) {
    auto* dialog = new Exportdialog(m_quellen, fenster);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

namespace {

// Gives the menu with this object name, or adds one before the help menu; without a help menu it
// goes to the end. The titles are translated here at run time, so callers mark the literals with
// QT_TRANSLATE_NOOP for the translation tools to find.
QMenu* menue(QMenuBar* leiste, const char* name, const char* titel) {
    if (auto* m = leiste->findChild<QMenu*>(QString::fromLatin1(name)))
        return m;
    auto* m = new QMenu(QCoreApplication::translate("Tafelrat", titel), leiste);
    m->setObjectName(QString::fromLatin1(name));
    const auto* hilfe = leiste->findChild<QMenu*>(QStringLiteral("hilfemenue"));
    leiste->insertMenu(hilfe ? hilfe->menuAction() : nullptr, m);
    return m;
}

} // namespace

void tagebuchInsMenue(QMenuBar* leiste, Tagebuchmodul& tagebuch) {
    QMenu* fenster = menue(leiste, "fenstermenue", QT_TRANSLATE_NOOP("Tafelrat", "&Fenster"));
    QAction* uebersicht = fenster->addAction(QCoreApplication::translate("Tafelrat", "&Übersicht"));
    uebersicht->setObjectName(QStringLiteral("tagebuchuebersicht"));
    uebersicht->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    QObject::connect(uebersicht, &QAction::triggered, &tagebuch, &Tagebuchmodul::uebersichtZeigen);

    QMenu* datei = menue(leiste, "dateimenue", QT_TRANSLATE_NOOP("Tafelrat", "&Datei"));
    QAction* exportieren =
        new QAction(QCoreApplication::translate("Tafelrat", "E&xportieren …"), datei);
    exportieren->setObjectName(QStringLiteral("tagebuchExportieren"));
    exportieren->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    // Beside printing, the other way out of the program.
    QAction* davor = nullptr;
    // The new action goes before whatever follows "anzeigeDrucken". If printing is missing or is
    // the last action, davor stays null and insertAction appends.
    const QList<QAction*> eintraege = datei->actions();
    for (qsizetype i = 0; i < eintraege.size(); ++i)
        if (eintraege[i]->objectName() == QLatin1String("anzeigeDrucken") &&
            i + 1 < eintraege.size())
            davor = eintraege[i + 1];
    datei->insertAction(davor, exportieren);
    // The window is asked for at the click, not now, so the bar may still be moved into its window
    // later. With tagebuch as context, the connection ends when the module is destroyed.
    QObject::connect(exportieren, &QAction::triggered, &tagebuch,
                     [&tagebuch, leiste] { tagebuch.exportieren(leiste->window()); });
}
