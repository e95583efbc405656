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
};

// Returns the index of the button pressed.
int zeigen(QWidget* parent, const Inhalt& inhalt);

using Antwortgeber = std::function<int(const Inhalt&)>;
void setAntwortgeber(Antwortgeber antwortgeber);

} // namespace Meldung
