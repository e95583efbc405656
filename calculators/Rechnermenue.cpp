/*
 * Finds or creates the window menu of a menu bar and adds one entry that shows the calculators. A
 * menu created here gets its object name at once, so that a later search finds it instead of
 * adding a second.
 */
#include "Rechnermenue.h"

#include "AnthroController.h"
#include "Lokalisierung.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

QAction* rechnerInsMenue(QMenuBar* leiste, AnthroController& rechner) {
    // The menus are known by their object names; their titles carry a mnemonic and a language.
    QMenu* fenster = leiste->findChild<QMenu*>(QStringLiteral("fenstermenue"));
    if (!fenster) {
        fenster = new QMenu(QCoreApplication::translate("Tafelrat", "&Fenster"), leiste);
        fenster->setObjectName(QStringLiteral("fenstermenue"));
        const auto* hilfe = leiste->findChild<QMenu*>(QStringLiteral("hilfemenue"));
        // Without a help menu the null action makes insertMenu append the new menu at the end.
        leiste->insertMenu(hilfe ? hilfe->menuAction() : nullptr, fenster);
    }
    QAction* eintrag =
        fenster->addAction(QCoreApplication::translate("Tafelrat", "&Körperrechner"));
    eintrag->setObjectName(QStringLiteral("koerperrechner"));
    eintrag->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(eintrag, &QAction::triggered, &rechner, &AnthroController::zeigen);
    return eintrag;
}
