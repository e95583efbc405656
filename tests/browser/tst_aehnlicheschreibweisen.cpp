// The main window's search with the preference "Ähnliche Schreibweisen finden": off it keeps its
// own rules, on it forgives accents, umlauts and case and ranks as the add field does; the
// preference is kept across a restart.
#include "AppController.h"
#include "Hauptfenster.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "Programm.h"
#include "Testsprache.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class AehnlicheSchreibweisentest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    static QAction* einstellung(Programm& p) {
        return p.browser().fenster()->findChild<QAction*>(QStringLiteral("aehnlicheSchreibweisen"));
    }
    static QStringList suchen(Programm& p, const QString& text) {
        QLineEdit* feld = p.browser().fenster()->suchfeld;
        feld->clear();
        // As pasted: the test's keyboard types no accents.
        feld->insert(text);
        QStringList treffer = p.browser().suchtreffer().alleSchluessel();
        treffer.removeFirst(); // "-"
        return treffer;
    }

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
        Meldung::setAntwortgeber([](const Meldung::Inhalt&) { return 0; });
    }

    void offByDefaultOnWhenChosen() {
        const QString creme = QStringLiteral("Crème fraîche von nebenan");
        {
            Programm p;
            Datenmodul eigenes;
            eigenes.setName(creme);
            QVERIFY(!p.lebensmittel().eigenesSichern(eigenes));
            p.zeigen();
            QVERIFY(einstellung(p)->isCheckable());
            QVERIFY(!einstellung(p)->isChecked());
            QVERIFY(!suchen(p, QStringLiteral("CREME")).contains(creme));
            QVERIFY(suchen(p, QStringLiteral("Crème")).contains(creme));
            einstellung(p)->trigger();
            // The hits shown are searched again at once.
            QVERIFY(p.browser().suchtreffer().alleSchluessel().contains(creme));
            QVERIFY(suchen(p, QStringLiteral("creme")).contains(creme));
            // Ranked: the names that begin with the text first.
            const QStringList lachs = suchen(p, Testsprache::jeSprache("lachs", "atlantic salmon"));
            QVERIFY(!lachs.isEmpty());
            QCOMPARE(lachs.front(), QStringLiteral("Lachs"));
        }
        Programm nachNeustart;
        QVERIFY(einstellung(nachNeustart)->isChecked());
        QVERIFY(suchen(nachNeustart, QStringLiteral("fraiche")).contains(creme));
        einstellung(nachNeustart)->trigger();
        QVERIFY(!suchen(nachNeustart, QStringLiteral("fraiche")).contains(creme));
    }
};

QTEST_MAIN(AehnlicheSchreibweisentest)
#include "tst_aehnlicheschreibweisen.moc"
