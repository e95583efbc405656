// The English interface: every text the windows show has an English entry (food names without
// one aside), and no German text is shown that bypasses the translations.
#include "AnthroController.h"
#include "AppController.h"
#include "Programm.h"
#include "Hauptfenster.h"
#include "Hilfefenster.h"
#include "Koerperwerte.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Programmmenue.h"
#include "Rechnerfenster.h"
#include "Rechnermenue.h"
#include "Tastatur.h"
#include "Uebersetzungen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

namespace {

// Asked after every other table, so it hears of each text that none of them translates.
class Luecken : public QTranslator {
public:
    mutable QSet<QString> texte;
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* text, const char*, int) const override {
        if (qstrcmp(kontext, "Tafelrat") == 0)
            texte.insert(QString::fromUtf8(text));
        return {};
    }
};

// Texts a user reads on a widget.
QStringList texte(const QWidget* w) {
    QStringList t{w->toolTip(), w->windowTitle()};
    if (const auto* l = qobject_cast<const QLabel*>(w))
        t << l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        t << b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        t << g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        t << e->placeholderText();
    if (const auto* r = qobject_cast<const QTabWidget*>(w))
        for (int i = 0; i < r->count(); ++i)
            t << r->tabText(i) << r->tabToolTip(i);
    if (const auto* v = qobject_cast<const QTableView*>(w))
        for (int s = 0; s < v->model()->columnCount(); ++s)
            t << v->model()->headerData(s, Qt::Horizontal).toString();
    if (const auto* b = qobject_cast<const QTextBrowser*>(w))
        t << b->toPlainText();
    for (const QAction* a : w->actions())
        t << a->text() << a->toolTip();
    return t;
}

} // namespace

class EnglischeOberflaechetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    Luecken m_luecken;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCoreApplication::installTranslator(&m_luecken);
        uebersetzungenLaden();
        Meldung::setAntwortgeber([](const Meldung::Inhalt&) { return 1; });
    }

    void everyShownTextIsEnglish() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        Programmmenue& menue = programm_c.menue();
        Hauptfenster& f = *c.fenster();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QList<QWidget*> fenster = {&f, f.einfenster};

        // What a user goes through: a search, a food at another amount, the pages, a profile
        // search with a threshold that is no number, the menus, the plan, help and About.
        QTest::keyClicks(f.suchfeld, "apple");
        const QModelIndex treffer = f.Tabelle->model()->index(1, 2);
        QTest::mouseClick(f.Tabelle->viewport(), Qt::LeftButton, {},
                          f.Tabelle->visualRect(treffer).center());
        f.lebensmittelmenge[0]->setValue(150);
        f.lebensmittelmenge[0]->setValue(1);
        f.suchprofil[0]->click();
        QTest::keyClicks(f.proteineingabe, "abc");
        f.profilsuchknopf->click();
        for (QAction* m : f.menuBar()->actions())
            m->menu()->popup(QPoint());
        c.Planmoduloeffnen();
        fenster << programm_c.planmodul().planfenster();
        c.runToolbarCustomizationPalette();
        programm_c.rechner().zeigen();
        fenster << programm_c.rechner().fenster();
        menue.hilfe();
        menue.ueber();
        fenster << f.findChild<Hilfefenster*>();
        for (int i = 0; i < f.DatenAnsicht->count(); ++i) {
            f.DatenAnsicht->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }

        // Food names without an English entry stay German; that is what they are called. A name
        // search's hits are listed under their shown names, which are looked up once more.
        QSet<QString> namen;
        for (const QString& k : programm_c.lebensmittel().datenbankliste().schluessel)
            namen << k << lokalisiert(k);
        QStringList ohneEnglisch;
        for (const QString& t : std::as_const(m_luecken.texte))
            if (!namen.contains(t) && !programm_c.lebensmittel().eigene().contains(t) &&
                t.contains(QRegularExpression(QStringLiteral("\\p{L}{2}"))))
                ohneEnglisch << t;
        ohneEnglisch.sort();
        QVERIFY2(ohneEnglisch.isEmpty(), qPrintable(ohneEnglisch.join(QStringLiteral(" | "))));

        // Texts set without the translations: German letters or words give them away.
        const QRegularExpression deutsch(
            QStringLiteral("[äöüÄÖÜß]|\\b(und|gramm|Lebensmittel|der|die|das)\\b"));
        QStringList gefunden;
        for (QWidget* w : std::as_const(fenster)) {
            QList<QWidget*> alle = w->findChildren<QWidget*>();
            alle << w;
            for (const QWidget* kind : alle) {
                if (kind == f.feldA || kind == f.Tabelle->viewport())
                    continue; // the food's name
                for (const QString& t : texte(kind))
                    if (t.contains(deutsch))
                        gefunden << QStringLiteral("%1: %2").arg(kind->objectName(), t);
            }
        }
        QVERIFY2(gefunden.isEmpty(), qPrintable(gefunden.join(QStringLiteral(" | "))));

        // The English mnemonics are given once in each window, page by page, the save box's
        // beside the menus.
        f.sichernBoxknopf->click();
        QStringList doppelt;
        for (QWidget* w : std::as_const(fenster)) {
            w->show();
            const QList<QTabWidget*> ansichten = w->findChildren<QTabWidget*>();
            for (QTabWidget* ansicht : ansichten)
                for (int i = 0; i < ansicht->count(); ++i) {
                    ansicht->setCurrentIndex(i);
                    doppelt << Tastatur::doppelteKuerzel(w);
                }
            doppelt << Tastatur::doppelteKuerzel(w);
        }
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(EnglischeOberflaechetest)
#include "tst_englischeoberflaeche.moc"
