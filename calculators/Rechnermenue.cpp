#include "Rechnermenue.h"

#include "AnthroController.h"
#include "Lokalisierung.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* menue(QMenuBar* leiste, const QString& titel) {
    for (QAction* a : leiste->actions())
        if (a->menu() && a->text() == titel)
            return a->menu();
    return nullptr;
}

} // namespace

QAction* rechnerInsMenue(QMenuBar* leiste, AnthroController& rechner) {
    const QString fenstertitel = lokalisiert(QStringLiteral("Fenster"));
    QMenu* fenster = menue(leiste, fenstertitel);
    if (!fenster) {
        fenster = new QMenu(fenstertitel, leiste);
        fenster->setObjectName(QStringLiteral("fenstermenue"));
        QMenu* hilfe = menue(leiste, lokalisiert(QStringLiteral("Hilfe")));
        leiste->insertMenu(hilfe ? hilfe->menuAction() : nullptr, fenster);
    }
    QAction* eintrag = fenster->addAction(lokalisiert(QStringLiteral("Körperrechner")));
    eintrag->setObjectName(QStringLiteral("koerperrechner"));
    eintrag->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(eintrag, &QAction::triggered, &rechner, &AnthroController::zeigen);
    return eintrag;
}
