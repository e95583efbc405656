// The plan window on a 1024 x 768 screen, opened where the program places it: every control
// inside it and the window no larger than the screen, the evaluation scrolling rather than
// pushing the print button off; its place kept across a restart; the print preview's toolbar
// whole at that width.
#include "AppController.h"
#include "Druckausgabe.h"
#include "Hauptfenster.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planfensterplatz.h"
#include "Planfusszeile.h"
#include "Planmodul.h"
#include "Programm.h"
#include "Testsprache.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

const QRect bildschirm1024(0, 32, 1024, 736); // below a panel of 32 pixels

QRect imFenster(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class Planfensterlayouttest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
        Meldung::setAntwortgeber([](const Meldung::Inhalt&) { return 0; });
    }

    void everythingInsideA1024Screen() {
        Programm programm;
        Hauptfenster& haupt = *programm.browser().fenster();
        haupt.setGeometry(
            QRect(bildschirm1024.topLeft(), Hauptfenster::anfangsgroesse(bildschirm1024)));
        programm.zeigen();
        programm.planmodul().showWindow();
        Planfenster& fenster = *programm.planmodul().planfenster();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QRect suchfeld(haupt.suchfeld->mapToGlobal(QPoint(0, 0)), haupt.suchfeld->size());
        const QRect platz =
            Planfensterplatz::platz(bildschirm1024, haupt.frameGeometry(), suchfeld, {1100, 750});
        fenster.setGeometry(platz);
        QCoreApplication::processEvents();
        // Not held larger than the screen by what it holds.
        QCOMPARE(fenster.size(), platz.size());
        QVERIFY(bildschirm1024.contains(fenster.geometry()));
        QVERIFY(!fenster.geometry().intersects(suchfeld));

        const auto* auswertung =
            fenster.findChild<QScrollArea*>(QStringLiteral("auswertungsrollbereich"));
        QVERIFY(auswertung);
        for (int seite = 0; seite < fenster.boxinhalt->count(); ++seite) {
            fenster.boxinhalt->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            for (const QWidget* w : fenster.findChildren<QWidget*>()) {
                if (!w->isVisible() || w->window() != &fenster)
                    continue;
                const QString name = w->objectName().isEmpty()
                                         ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
                // The evaluation's controls are reached by scrolling its area; the sums beneath
                // the table scroll with its columns and are cut off where they are.
                if (auswertung->widget()->isAncestorOf(w) || fenster.fusszeile->isAncestorOf(w))
                    continue;
                QVERIFY2(fenster.rect().contains(imFenster(w)), qPrintable(name));
                // A spin box's or date field's own text field is the box's inside, sized by it.
                const bool inneres = qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
                if (!inneres && (qobject_cast<const QAbstractButton*>(w) ||
                                 qobject_cast<const QLineEdit*>(w))) {
                    const QSize noetig = w->minimumSizeHint();
                    QVERIFY2(w->width() >= noetig.width() && w->height() >= noetig.height(),
                             qPrintable(name));
                }
            }
        }
        QVERIFY(fenster.druckenknopf->isVisible());
        QVERIFY(fenster.findChild<QLineEdit*>(QStringLiteral("hinzufuegefeld"))->isVisible());
        QVERIFY(fenster.PlanTabelle->height() >
                4 * fenster.PlanTabelle->verticalHeader()->defaultSectionSize());
        QVERIFY(auswertung->height() > 100);
    }

    // Moved and sized by the user, the window opens there again after a restart.
    void keepsItsPlace() {
        const QRect gewaehlt(QPoint(40, 60), QSize(900, 640));
        {
            Programm programm;
            programm.planmodul().showWindow();
            QWidget& fenster = *programm.planmodul().planfenster();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            fenster.setGeometry(gewaehlt);
            QCoreApplication::processEvents();
            fenster.close();
        }
        Programm programm;
        programm.planmodul().showWindow();
        QWidget& fenster = *programm.planmodul().planfenster();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(fenster.size(), gewaehlt.size());
        QCOMPARE(fenster.geometry().topLeft(), gewaehlt.topLeft());
    }

    // At 1024 pixels wide the preview's toolbar shows every button, the print button among
    // them, with nothing behind an overflow arrow.
    void previewToolbarWhole() {
        QPrinter drucker;
        QPrintPreviewDialog vorschau(&drucker);
        Druckausgabe::vorschauEinrichten(vorschau, bildschirm1024);
        vorschau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorschau));
        QVERIFY(vorschau.frameGeometry().width() <= bildschirm1024.width());
        const QToolBar* leiste = vorschau.findChild<QToolBar*>();
        QVERIFY(leiste);
        for (const QAbstractButton* b : leiste->findChildren<QAbstractButton*>()) {
            if (b->objectName() == QLatin1String("qt_toolbar_ext_button"))
                QVERIFY2(!b->isVisible(), "the toolbar overflows");
            else
                QVERIFY(leiste->rect().contains(b->geometry()));
        }
    }
};

QTEST_MAIN(Planfensterlayouttest)
#include "tst_planfensterlayout.moc"
