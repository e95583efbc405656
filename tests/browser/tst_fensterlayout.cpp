// The main window's layout at the sizes users' screens give it: everything visible, nothing cut
// or squeezed, and the energy split's circles whole and round however the window is shaped.
#include "AppController.h"
#include "Hauptfenster.h"
#include "Lebensmitteltabelle.h"
#include "Meldung.h"
#include "Naehrstofftorten.h"
#include "NahrstoffraumView.h"
#include "Programm.h"
#include "Testsprache.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A widget's rectangle in the window's coordinates.
QRect imFenster(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class Fensterlayouttest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<Programm> m_programm;
    AppController* m_c = nullptr;

    Hauptfenster& f() { return *m_c->fenster(); }
    void seiteZeigen(int seite) {
        f().DatenAnsicht->setCurrentIndex(seite);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
        Meldung::setAntwortgeber([](const Meldung::Inhalt&) { return 0; });
    }
    void init() {
        m_programm = std::make_unique<Programm>();
        m_c = &m_programm->browser();
        f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
    }
    void cleanup() {
        m_c = nullptr;
        m_programm.reset();
    }

    void opensWithinTheScreen_data() {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QSize>("groesse");
        // The screens' free areas below a panel of 32 pixels.
        QTest::newRow("1024x768") << QRect(0, 32, 1024, 736) << QSize(1008, 688);
        QTest::newRow("1280x800") << QRect(0, 32, 1280, 768) << QSize(1180, 720);
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QSize(1180, 780);
    }
    void opensWithinTheScreen() {
        QFETCH(QRect, verfuegbar);
        QTEST(Hauptfenster::anfangsgroesse(verfuegbar), "groesse");
    }

    // At each size every control of every page lies inside the window and gets at least the room
    // it needs. The window takes the sizes a screen gives it; asked to be shorter than its
    // controls allow, it stops where they still fit, wherever the font puts that.
    void everythingVisible_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("opened on a 1024x768 screen")
            << Hauptfenster::anfangsgroesse(QRect(0, 32, 1024, 736));
        QTest::newRow("opened on a 1280x800 screen")
            << Hauptfenster::anfangsgroesse(QRect(0, 32, 1280, 768));
        QTest::newRow("1600x900") << QSize(1600, 900);
        QTest::newRow("wide and as short as it goes") << QSize(1600, 1);
    }
    void everythingVisible() {
        QFETCH(QSize, groesse);
        f().resize(groesse);
        QCoreApplication::processEvents();
        if (groesse.height() > 1)
            QCOMPARE(f().size(), groesse);
        else
            QCOMPARE(f().width(), groesse.width());
        const QRect fenster = f().rect();
        for (int seite = 0; seite < f().DatenAnsicht->count(); ++seite) {
            seiteZeigen(seite);
            for (const QWidget* w : f().findChildren<QWidget*>()) {
                if (!w->isVisible() || w->window() != &f())
                    continue;
                const QString name = w->objectName().isEmpty()
                                         ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
                QVERIFY2(fenster.contains(imFenster(w)), qPrintable(name));
                // Texts get the room they need; the legend's coloured squares have no text.
                const bool beschriftet =
                    qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w);
                if (beschriftet && !w->property("text").toString().isEmpty()) {
                    const QSize noetig = w->minimumSizeHint();
                    QVERIFY2(w->width() >= noetig.width() && w->height() >= noetig.height(),
                             qPrintable(QStringLiteral("%1 \"%2\" %3x%4, needs %5x%6")
                                            .arg(name, w->property("text").toString())
                                            .arg(w->width())
                                            .arg(w->height())
                                            .arg(noetig.width())
                                            .arg(noetig.height())));
                }
            }
        }
    }

    void circlesStayWholeAndRound_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1600x900") << QSize(1600, 900);
        QTest::newRow("wide and as short as it goes") << QSize(1600, 1);
        QTest::newRow("narrow and tall") << QSize(1008, 1000);
    }
    void circlesStayWholeAndRound() {
        QFETCH(QSize, groesse);
        f().resize(groesse);
        seiteZeigen(f().DatenAnsicht->indexOf(f().DatenAnsicht->findChild<QWidget*>("vier")));
        // As drawn, so that what is checked is what a user sees.
        QVERIFY(!f().grab().isNull());
        const NahrstoffraumView* kreis = f().nahrview;
        const QRect ansicht = imFenster(kreis);
        QVERIFY(f().rect().contains(ansicht));
        QVERIFY(ansicht.width() > 100);

        const auto stuecke = naehrstofftorten(kreis->width(), kreis->height(), {}, {});
        const QRectF innen(0, 0, kreis->width(), kreis->height());
        for (const Tortenstueck& s : stuecke) {
            const QRectF umriss(s.mitte.x() - s.radius, s.mitte.y() - s.radius, 2 * s.radius,
                                2 * s.radius);
            QVERIFY2(innen.contains(umriss),
                     qPrintable(
                         QStringLiteral("%1 x %2 view").arg(kreis->width()).arg(kreis->height())));
            QCOMPARE(s.radius, stuecke[0].radius);
        }
        // The captions stand under the circles, inside the window. The circles' lowest point in
        // the view's downward coordinates is its height less the centre's height above the bottom,
        // plus the radius.
        const qreal unten = kreis->height() - stuecke[0].mitte.y() + stuecke[0].radius;
        for (const char* titel : {"Empfehlung", "Dieses Lebensmittel"}) {
            const QString text =
                Testsprache::englisch()
                    ? QString::fromLatin1(titel[0] == 'E' ? "Recommended" : "This food")
                    : QString::fromUtf8(titel);
            const QLabel* l = nullptr;
            for (const QLabel* k : kreis->parentWidget()->findChildren<QLabel*>())
                if (k->text() == text)
                    l = k;
            QVERIFY2(l, titel);
            QVERIFY(f().rect().contains(imFenster(l)));
            QVERIFY(l->geometry().top() >= kreis->geometry().top() + unten);
        }
    }

    // The name columns are wide by default, follow the window until the user sets them, and
    // keep what the user set at the next start.
    void columnWidthsFollowTheWindowUntilTheUserSetsThem() {
        QHeaderView* kopf = f().Tabelle->horizontalHeader();
        for (const int breite : {1024, 1600}) {
            f().resize(breite, 768);
            QCoreApplication::processEvents();
            QVERIFY(kopf->sectionSize(0) >= f().Tabelle->viewport()->width() * 2 / 5);
        }
        QCOMPARE(kopf->sectionResizeMode(0), QHeaderView::Interactive);

        // Dragging the right edge of the first column's header.
        const int rand = kopf->sectionViewportPosition(1) - 1;
        const int y = kopf->height() / 2;
        QTest::mousePress(kopf->viewport(), Qt::LeftButton, {}, QPoint(rand, y));
        QTest::mouseMove(kopf->viewport(), QPoint(rand - 60, y));
        QTest::mouseRelease(kopf->viewport(), Qt::LeftButton, {}, QPoint(rand - 60, y));
        const int gewaehlt = kopf->sectionSize(0);
        QVERIFY(gewaehlt < rand - 40);
        f().resize(1200, 768);
        QCoreApplication::processEvents();
        QCOMPARE(kopf->sectionSize(0), gewaehlt);
        m_c->tabelle()->neuLaden(); // as when an own food is added
        QCOMPARE(kopf->sectionSize(0), gewaehlt);

        m_programm = std::make_unique<Programm>();
        m_c = &m_programm->browser();
        f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QCOMPARE(f().Tabelle->horizontalHeader()->sectionSize(0), gewaehlt);
    }
};

QTEST_MAIN(Fensterlayouttest)
#include "tst_fensterlayout.moc"
