/*
 * Builds the frame around a given text view, sending the Close button and Ctrl+W to the dialog's
 * reject, the slot Escape also uses.
 */
#include "Textfenster.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

void textfensterEinrichten(QDialog& fenster, QTextBrowser* text, int breite, int hoehe) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    auto* schliessen = new QAction(&fenster);
    schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QObject::connect(schliessen, &QAction::triggered, &fenster, &QDialog::reject);
    // The shortcut works only once a widget holds the action; being its parent is not enough.
    fenster.addAction(schliessen);
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(text);
    layout->addWidget(knoepfe);
    fenster.resize(breite, hoehe);
}
