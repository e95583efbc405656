/*
 * Shows an alert modally and turns the pressed button into its index in the title list. An
 * installed answerer is asked first and replaces the box entirely. Otherwise zeigen builds the
 * box, decides which button Escape presses, and reads the result once exec returns.
 */
#include "Meldung.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace Meldung {
namespace {

// Built on first use, so it can be set during static initialisation; an empty function means real
// boxes are shown.
Antwortgeber& antwortgeber() {
    static Antwortgeber a;
    return a;
}

// A message box closes only through a button it knows as its escape button. Without one, Escape
// and the window's close button close this one without an answer.
class Meldungsfenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapeButton() && e->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (escapeButton()) {
            QMessageBox::closeEvent(e);
            return;
        }
        // Accepting the event lets the window close; reject then ends exec with no clicked button.
        e->accept();
        reject();
    }
};

} // namespace

void setAntwortgeber(Antwortgeber a) {
    antwortgeber() = std::move(a);
}

int zeigen(QWidget* parent, const Inhalt& inhalt) {
    if (antwortgeber())
        return antwortgeber()(inhalt);
    Meldungsfenster box(inhalt.icon, QString(), inhalt.text, QMessageBox::NoButton, parent);
    box.setInformativeText(inhalt.informativ);
    const QStringList titles =
        inhalt.knoepfe.isEmpty() ? QStringList{QStringLiteral("OK")} : inhalt.knoepfe;
    QList<QPushButton*> buttons;
    for (const QString& t : titles)
        buttons << box.addButton(t, QMessageBox::AcceptRole);
    box.setDefaultButton(buttons.front());
    // An index outside the list counts as unset. With two buttons and abbrechen 1, Escape returns
    // 1; with -1 it returns -1.
    if (inhalt.abbrechen >= 0 && inhalt.abbrechen < buttons.size())
        box.setEscapeButton(buttons[inhalt.abbrechen]);
    else if (buttons.size() == 1)
        box.setEscapeButton(buttons.front());
    box.exec();
    // Without a clicked button the cast gives null, which is not in the list, so indexOf returns
    // -1.
    return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

} // namespace Meldung
