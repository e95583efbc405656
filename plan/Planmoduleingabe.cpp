// The plan window's add field, and where the window opens and what size it has.
#include "Hinzufuegefeld.h"
#include "Planfenster.h"
#include "Planfensterplatz.h"
#include "Planmodul.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QToolButton>

namespace {

const QString geometrieschluessel = QStringLiteral("Planfenster/geometrie");

QSettings einstellungen() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

// Keeps the window's size and place whenever it is hidden or closed.
class Lagemerker : public QObject {
public:
    using QObject::QObject;
    // The cast relies on this filter being installed on a widget; platzEinrichten puts it on the
    // plan window only. The event is passed on, so the window still hides or closes as usual.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Hide || ereignis->type() == QEvent::Close)
            einstellungen().setValue(geometrieschluessel,
                                     static_cast<QWidget*>(objekt)->saveGeometry());
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

void Planmodul::nebenFenster(QWidget* hauptfenster, QWidget* freihalten) {
    m_hauptfenster = hauptfenster;
    m_freihalten = freihalten;
}

// Without a diary there is no add field, and the window keeps its own focus handling.
void Planmodul::eingabeEinrichten() {
    if (!m_tagebuch)
        return;
    m_hinzufuegefeld = new Hinzufuegefeld(m_bestand, m_plan, *m_tagebuch);
    m_fenster->hinzufuegefeldEinsetzen(m_hinzufuegefeld, m_hinzufuegefeld->favoritknopf());
    m_fenster->setFocusProxy(m_hinzufuegefeld->namensfeld());
    m_hinzufuegefeld->bereit();
    // Whole rows are selected because ausgewaehlteZeilen asks for selectedRows: the entry just
    // added can then be copied or moved at once.
    connect(m_hinzufuegefeld, &Hinzufuegefeld::hinzugefuegt, this, [this](int zeile) {
        QTableView* tabelle = m_fenster->PlanTabelle;
        const QModelIndex neu = tabelle->model()->index(zeile, 0);
        tabelle->selectionModel()->setCurrentIndex(neu, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        tabelle->scrollTo(neu);
    });
}

// restoreGeometry returns false for an empty byte array, so a first start, with nothing stored,
// falls through to the computed place. Without a main window the window keeps its default place.
void Planmodul::platzEinrichten() {
    if (!m_fenster->restoreGeometry(einstellungen().value(geometrieschluessel).toByteArray()) &&
        m_hauptfenster) {
        const QRect verfuegbar = m_hauptfenster->screen()->availableGeometry();
        // A widget's own position is relative to its parent, so its corner is mapped to the
        // screen, where the other rectangles are measured too.
        const QRect freihalten =
            m_freihalten ? QRect(m_freihalten->mapToGlobal(QPoint(0, 0)), m_freihalten->size())
                         : QRect();
        m_fenster->setGeometry(Planfensterplatz::platz(verfuegbar, m_hauptfenster->frameGeometry(),
                                                       freihalten, m_fenster->size()));
    }
    // The filter is a child of the window and is deleted with it.
    m_fenster->installEventFilter(new Lagemerker(m_fenster));
}
