// Where the plan window opens: beside the main window where the screen has room, never over the
// main window's search field, never larger than the screen's free area.
#include "Planfensterplatz.h"

#include <QTest>

// Feeds Planfensterplatz::platz, by way of a data table, a free screen area, the main window, its
// search field and a wanted size, and compares the result with an exact rectangle. Two further
// checks hold for each row: the result lies inside the free area and leaves the search field
// uncovered.
class Planfensterplatztest : public QObject {
    Q_OBJECT
private slots:
    void platz_data() {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QRect>("hauptfenster");
        QTest::addColumn<QRect>("suchfeld");
        QTest::addColumn<QSize>("gewuenscht");
        QTest::addColumn<QRect>("erwartet");
        QTest::newRow("room on the right")
            << QRect(0, 0, 2560, 1440) << QRect(10, 40, 1180, 780) << QRect(900, 80, 250, 30)
            << QSize(1100, 750) << QRect(1190, 40, 1100, 750);
        QTest::newRow("room on the left only")
            << QRect(0, 0, 2560, 1440) << QRect(1300, 40, 1180, 780) << QRect(2200, 80, 250, 30)
            << QSize(1100, 750) << QRect(200, 40, 1100, 750);
        // The top would follow the main window's 600, but 600 + 750 passes the lower edge at 1000,
        // so it rises to 1000 - 750 = 250.
        QTest::newRow("beside, moved up to fit")
            << QRect(0, 0, 2400, 1000) << QRect(0, 600, 1180, 380) << QRect(900, 640, 250, 30)
            << QSize(1100, 750) << QRect(1180, 250, 1100, 750);
        QTest::newRow("no room beside: at the right edge, clear of the field on the left")
            << QRect(0, 32, 1920, 1048) << QRect(0, 32, 1180, 780) << QRect(20, 80, 250, 30)
            << QSize(1100, 750) << QRect(820, 32, 1100, 750);
        // The field ends at 90 + 30 = 120 and the area at 32 + 736 = 768, which leaves 648 of the
        // wanted 750 in height; the width is cut to 1024.
        QTest::newRow("1024x768, main window full: below the search field")
            << QRect(0, 32, 1024, 736) << QRect(0, 32, 1008, 688) << QRect(700, 90, 250, 30)
            << QSize(1100, 750) << QRect(0, 120, 1024, 648);
        QTest::newRow("search field at the top edge")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 30)
            << QSize(1000, 700) << QRect(24, 30, 1000, 700);
    }
    void platz() {
        QFETCH(QRect, verfuegbar);
        QFETCH(QRect, hauptfenster);
        QFETCH(QRect, suchfeld);
        QFETCH(QSize, gewuenscht);
        const QRect r = Planfensterplatz::platz(verfuegbar, hauptfenster, suchfeld, gewuenscht);
        QTEST(r, "erwartet");
        QVERIFY(verfuegbar.contains(r));
        QVERIFY(!r.intersects(suchfeld));
    }
};

QTEST_MAIN(Planfensterplatztest)
#include "tst_planfensterplatz.moc"
