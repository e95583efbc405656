#pragma once

// Drag and drop in item views as a user does it. The offscreen platform runs no drag of its
// own, so a drag is started with the mouse and what it carries is read from the drag object;
// a drop is delivered as the events a drop sends to the view.
#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTest>

#include <optional>

// Presses on a cell and moves the mouse far enough to start a drag. The text the drag carries,
// or none when the view starts no drag.
inline std::optional<QString> ziehen(QAbstractItemView* view, const QModelIndex& zelle) {
    view->scrollTo(zelle);
    QWidget* flaeche = view->viewport();
    const QPoint start = view->visualRect(zelle).center();
    const QPoint ende = start + QPoint(0, 3 * QApplication::startDragDistance());
    QTest::mousePress(flaeche, Qt::LeftButton, {}, start);
    QTest::mouseMove(flaeche, start + QPoint(0, 1));
    QTest::mouseMove(flaeche, ende);
    std::optional<QString> text;
    if (QDrag* drag = view->findChild<QDrag*>()) {
        text = drag->mimeData()->text();
        delete drag;
    }
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, ende);
    return text;
}

enum class Ablageort { AufDieZeile, VorDieZeile, UnterDieLetzteZeile };

inline QPoint ablagepunkt(QAbstractItemView* view, Ablageort ort, int zeile) {
    const QAbstractItemModel* m = view->model();
    switch (ort) {
    case Ablageort::AufDieZeile:
        return view->visualRect(m->index(zeile, 0)).center();
    case Ablageort::VorDieZeile:
        return view->visualRect(m->index(zeile, 0)).topLeft() + QPoint(5, 1);
    case Ablageort::UnterDieLetzteZeile:
        break;
    }
    const int letzte = m->rowCount() - 1;
    const int unten = letzte < 0 ? 0 : view->visualRect(m->index(letzte, 0)).bottom();
    return QPoint(5, unten + 10);
}

// Drops a text at a point of the view; whether the view took it.
inline bool ablegen(QAbstractItemView* view, QPoint punkt, const QString& text) {
    QMimeData daten;
    daten.setText(text);
    QWidget* flaeche = view->viewport();
    QDragEnterEvent betreten(punkt, Qt::CopyAction, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(flaeche, &betreten);
    if (!betreten.isAccepted())
        return false;
    QDragMoveEvent bewegen(punkt, Qt::CopyAction, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(flaeche, &bewegen);
    if (!bewegen.isAccepted())
        return false;
    QDropEvent loslassen(punkt, Qt::CopyAction, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(flaeche, &loslassen);
    return loslassen.isAccepted();
}
