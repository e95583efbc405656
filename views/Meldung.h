#pragma once

#include <QMessageBox>

#include <functional>

// The one place that shows alerts. Tests install an answerer, which then receives every alert
// instead of a person and returns the button pressed.
namespace Meldung {

struct Inhalt {
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString text;
    QString informativ;
    QStringList knoepfe; // button titles, first is the default; empty gives one "OK"
    // The button that Escape and the window's close button press: the "no" or "cancel" among
    // several. Unset, an alert with one button closes with that one and an alert with more
    // closes without an answer (-1).
    int abbrechen = -1;
};

// Returns the index of the button pressed, or -1 when the alert was closed without an answer.
int zeigen(QWidget* parent, const Inhalt& inhalt);

using Antwortgeber = std::function<int(const Inhalt&)>;
void setAntwortgeber(Antwortgeber antwortgeber);

} // namespace Meldung
