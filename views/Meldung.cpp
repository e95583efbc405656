#include "Meldung.h"

#include <QPushButton>

namespace Meldung {
namespace {
Antwortgeber& antwortgeber() {
    static Antwortgeber a;
    return a;
}
} // namespace

void setAntwortgeber(Antwortgeber a) {
    antwortgeber() = std::move(a);
}

int zeigen(QWidget* parent, const Inhalt& inhalt) {
    if (antwortgeber())
        return antwortgeber()(inhalt);
    QMessageBox box(inhalt.icon, QString(), inhalt.text, QMessageBox::NoButton, parent);
    box.setInformativeText(inhalt.informativ);
    const QStringList titles =
        inhalt.knoepfe.isEmpty() ? QStringList{QStringLiteral("OK")} : inhalt.knoepfe;
    QList<QPushButton*> buttons;
    for (const QString& t : titles)
        buttons << box.addButton(t, QMessageBox::AcceptRole);
    box.setDefaultButton(buttons.front());
    box.exec();
    return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

} // namespace Meldung
