// Alerts as a user answers them: Escape and the window's close button give the "no" or "cancel"
// button, or no answer at all where the alert names none.
#include "Meldung.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Shows the alert and, once it is up, does to it what `antworten` does; returns the answer. An
// alert that stays open after that fails the test instead of waiting for a person.
int zeigenUnd(const Meldung::Inhalt& inhalt, std::function<void(QMessageBox*)> antworten) {
    bool bliebOffen = false;
    QTimer::singleShot(0, [antworten, &bliebOffen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        antworten(box);
        if (box->isVisible()) {
            bliebOffen = true;
            box->done(0);
        }
    });
    const int antwort = Meldung::zeigen(nullptr, inhalt);
    return bliebOffen ? -2 : antwort;
}

void escape(QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Escape);
}

} // namespace

class Meldungstest : public QObject {
    Q_OBJECT
private slots:
    void escapeAndClose_data() {
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<int>("abbrechen");
        QTest::addColumn<bool>("schliessen"); // the window's close button instead of Escape
        QTest::addColumn<int>("antwort");
        const QStringList neustart = {"Jetzt neu starten", "Später"};
        const QStringList loeschen = {"Nein", "Ja"};
        QTest::newRow("Escape: later") << neustart << 1 << false << 1;
        QTest::newRow("Escape: no, given first") << loeschen << 0 << false << 0;
        QTest::newRow("closed: no") << loeschen << 0 << true << 0;
        QTest::newRow("Escape without a cancel button: no answer") << neustart << -1 << false << -1;
        QTest::newRow("closed without a cancel button: no answer") << neustart << -1 << true << -1;
        QTest::newRow("one button") << QStringList{"ok"} << -1 << false << 0;
        QTest::newRow("no buttons: OK") << QStringList{} << -1 << true << 0;
    }
    void escapeAndClose() {
        QFETCH(QStringList, knoepfe);
        QFETCH(int, abbrechen);
        QFETCH(bool, schliessen);
        const Meldung::Inhalt inhalt{QMessageBox::Question, "Frage", "", knoepfe, abbrechen};
        const int antwort = zeigenUnd(inhalt, [schliessen](QMessageBox* box) {
            if (schliessen)
                box->close();
            else
                escape(box);
        });
        QTEST(antwort, "antwort");
    }

    void returnPressesTheDefaultButton() {
        const Meldung::Inhalt inhalt{QMessageBox::Question, "Löschen?", "", {"Nein", "Ja"}, 0};
        QCOMPARE(zeigenUnd(inhalt, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }),
                 0);
        QCOMPARE(zeigenUnd(inhalt,
                           [](QMessageBox* box) {
                               for (QAbstractButton* b : box->buttons())
                                   if (b->text() == QLatin1String("Ja"))
                                       b->click();
                           }),
                 1);
    }
};

QTEST_MAIN(Meldungstest)
#include "tst_meldung.moc"
