// The diary's PDF report, exported through the dialog and read back with pdftotext: title,
// period, a table per day with its headings and units, the entries, the day's totals against
// the target, the period's averages. Skipped without pdftotext.
#include "Pdfseiten.h"
#include "Tagebuchfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

class Tagebuchberichttest : public QObject {
    Q_OBJECT
private slots:
    void bericht() {
        Tagebuchfixture f;
        const QString pfad = f.home.filePath("bericht.pdf");
        // A file there before is replaced whole.
        {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        f.aktion("tagebuchExportieren")->trigger();
        auto* dialog = f.hauptfenster.findChild<QDialog*>("exportdialog");
        QVERIFY(dialog);
        dialog->findChild<QDateEdit*>("exportVon")->setDate(f.montag);
        dialog->findChild<QDateEdit*>("exportBis")->setDate(f.montag.addDays(6));
        dialog->findChild<QComboBox*>("exportFormat")->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>("exportDatei")->setText(f.home.filePath("bericht"));
        dialog->findChild<QPushButton*>("exportOk")->click();
        QVERIFY2(f.meldungen.isEmpty(), qPrintable(f.meldungen.join('\n')));

        const QStringList seiten = pdfSeiten(pfad);
        QVERIFY(!seiten.isEmpty());
        const QString text = seiten.join(' ');
        const QLocale locale;
        QVERIFY(seiten.first().startsWith("Ernährungstagebuch"));
        QVERIFY(seiten.first().contains(
            QString("Zeitraum: %1 bis %2")
                .arg(locale.toString(f.montag, QLocale::LongFormat),
                     locale.toString(f.montag.addDays(6), QLocale::LongFormat))
                .simplified()));
        // A table for each of the three days with entries, none for the others.
        for (int tag = 0; tag < 7; ++tag) {
            const QString titel =
                locale.toString(f.montag.addDays(tag), QLocale::LongFormat).simplified();
            QCOMPARE(text.contains(titel), tag == 0 || tag == 2 || tag == 6);
        }
        for (const char* muss :
             {"Lebensmittel", "Menge", "Energie", "Eiweiß", "Vitamin C", "kcal", "mg", "µg",
              "Frühstück", "Abendessen", "Brot", "Lachs", "=Apfel", "Verschwunden", "Summe",
              "Anteil am Tagesbedarf", "Durchschnitt des Zeitraums", "3 Tage mit Einträgen"})
            QVERIFY2(
                text.contains(QString::fromUtf8(muss).normalized(QString::NormalizationForm_KC)),
                muss);
        // The day's total energy against the target, as the day's evaluation measures it.
        const Planbewertung::Ergebnis montag = f.tagesbewertung(0);
        QVERIFY(
            text.contains(QString("%1 %").arg(qint64(montag.anteile[Datenmodul::Kal].prozent))));
        QVERIFY(text.contains(QString("Ziel %1 kcal").arg(locale.toString(f.koerper.ziel()))));
        QFile geschrieben(pfad);
        QVERIFY(geschrieben.open(QIODevice::ReadOnly));
        QVERIFY(geschrieben.readAll().startsWith("%PDF"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const int ohne = ohnePdftotext())
        return ohne;
    Tagebuchberichttest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tagebuchbericht.moc"
