#pragma once

// A window as a keyboard user goes through it: the Tab order and the mnemonics. The window must
// be active, as the keys go to the focused control.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace Tastatur {

// A focused widget by the name of the control it belongs to: the line edit of a combo box and the
// tab bar of a tab view go by their owner's name.
inline QString name(const QWidget* w) {
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Tab, or Shift+Tab, from the start until the focus is back there: the controls reached in their
// order, the start last.
inline QStringList runde(QWidget* start, Qt::Key taste = Qt::Key_Tab) {
    start->setFocus(Qt::TabFocusReason);
    const QWidget* anfang = QApplication::focusWidget();
    QStringList namen;
    for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        namen << name(QApplication::focusWidget());
        if (QApplication::focusWidget() == anfang)
            break;
    }
    return namen;
}

// The same round backwards: reversed, the start still last.
inline QStringList umgekehrt(QStringList runde) {
    if (runde.isEmpty())
        return runde;
    const QString start = runde.takeLast();
    std::reverse(runde.begin(), runde.end());
    return runde << start;
}

// The mnemonic of a label that names the control, shown in its window.
inline QKeySequence beschriftungskuerzel(const QWidget* control) {
    for (const QLabel* l : control->window()->findChildren<QLabel*>())
        if (l->buddy() == control && l->isVisible())
            return QKeySequence::mnemonic(l->text());
    return {};
}

// The mnemonic that reaches a control: in its own text (buttons), else in its label's.
inline QKeySequence kuerzel(const QWidget* control) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(control))
        if (const QKeySequence k = QKeySequence::mnemonic(b->text()); !k.isEmpty())
            return k;
    return beschriftungskuerzel(control);
}

// Presses the control's mnemonic, as a user would in its window.
inline void druecken(QWidget* control) {
    QWidget* fokus = QApplication::focusWidget();
    QTest::keySequence(fokus ? fokus : control->window(), kuerzel(control));
}

// Where the window's shown buttons, labels, group boxes, tabs and menu bar give a mnemonic twice:
// "Alt+E: name, name", empty when each is given once.
inline QStringList doppelteKuerzel(QWidget* fenster) {
    QMultiMap<QString, QString> vergeben;
    const auto eintragen = [&](const QString& text, const QString& wer) {
        if (const QKeySequence k = QKeySequence::mnemonic(text); !k.isEmpty())
            vergeben.insert(k.toString(), wer);
    };
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle << fenster;
    for (const QWidget* w : std::as_const(alle)) {
        if (w->window() != fenster || !w->isVisible())
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            eintragen(b->text(), name(b));
        else if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
            eintragen(l->text(), name(l->buddy()));
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            eintragen(g->title(), name(g));
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                eintragen(t->tabText(i), name(t));
        else if (const auto* m = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : m->actions())
                eintragen(a->text(), a->objectName());
    }
    QStringList doppelt;
    for (const QString& k : vergeben.uniqueKeys())
        if (vergeben.count(k) > 1)
            doppelt << k + QStringLiteral(": ") + vergeben.values(k).join(QStringLiteral(", "));
    return doppelt;
}

// The window's shown buttons (but tool buttons) and labelled controls that no mnemonic reaches.
inline QStringList ohneKuerzel(QWidget* fenster) {
    QStringList ohne;
    for (const QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        if (b->window() == fenster && b->isVisible() && !qobject_cast<const QToolButton*>(b) &&
            kuerzel(b).isEmpty())
            ohne << name(b);
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->window() == fenster && l->isVisible() && l->buddy() &&
            QKeySequence::mnemonic(l->text()).isEmpty())
            ohne << name(l->buddy());
    return ohne;
}

} // namespace Tastatur
