// The print preview opens and closes offscreen, as the GUI tests run.
#include "AppController.h"
#include "Hauptfenster.h"
#include "Importinstallation.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Programm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Starts the whole program on a data folder of its own, opens the plan window and requests
// printing, while a timer closes the modal dialogs that come up. The request holds the test inside
// the preview's event loop, so the timer has to be running before the signal is emitted.
class Vorschautest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        // Set before a Programm exists, so that the paths it looks up lead into the temporary
        // folder.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    }

    void vorschauOeffnetUndSchliesst() {
        // A database of 25 foods, all of them in the plan.
        Lebensmittelverzeichnis klein;
        {
            // The inner scope ends this first Programm before the small database is installed; its
            // foods are copied out because they go with it.
            Programm eingebaut;
            const QStringList schluessel = eingebaut.lebensmittel().datenbankliste().schluessel;
            for (int i = 0; i < 25; ++i)
                klein.insert(schluessel[i], *eingebaut.lebensmittel().lebensmittel(schluessel[i]));
        }
        QCOMPARE(Importinstallation::einrichten(klein, {}), std::nullopt);
        Programm programm;
        programm.zeigen();
        QCOMPARE(programm.lebensmittel().datenbank().size(), 25);
        for (const QString& k : programm.lebensmittel().datenbankliste().schluessel)
            programm.tagesplan().anhaengen(k);
        programm.browser().Planmoduloeffnen();
        Planfenster* fenster = programm.planmodul().planfenster();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));

        bool vorschauGesehen = false;
        QTimer schliesser;
        // Repeats every 300 ms: a question box ahead of the preview gets its first button clicked,
        // and a later tick reaches the preview itself.
        connect(&schliesser, &QTimer::timeout, this, [&] {
            QWidget* oben = QApplication::activeModalWidget();
            if (auto* frage = qobject_cast<QMessageBox*>(oben)) {
                frage->buttons().value(0)->click();
            } else if (auto* vorschau = qobject_cast<QPrintPreviewDialog*>(oben)) {
                vorschauGesehen = true;
                vorschau->reject();
            }
        });
        schliesser.start(300);
        QElapsedTimer uhr;
        uhr.start();
        emit programm.planmodul().druckenAngefordert();
        QVERIFY(vorschauGesehen);
        QVERIFY2(uhr.elapsed() < 10000, qPrintable(QString::number(uhr.elapsed())));
    }
};

QTEST_MAIN(Vorschautest)
#include "tst_vorschau.moc"
