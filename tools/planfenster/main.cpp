// Draws the plan window with a sample day's plan from the built-in database: the whole window,
// then the evaluation area with each of its pages. Writes PNGs into a folder, for the
// documentation: tafelrat-planfenster <folder>
#include "Bildausgabe.h"
#include "Hinzufuegefeld.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Mengeneingabe.h"
#include "Planauswertung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Eintrag {
    const char* name;
    const char* gramm;
};

// Breakfast, lunch, dinner and two snacks.
constexpr Eintrag tagesplan[] = {
    {"Haferflocken", "60"},
    {"Kuhmilch 3,5 % Fett", "200"},
    {"Apfel, roh", "150"},
    {"Lachs", "150"},
    {"Pellkartoffeln", "250"},
    {"Brokkoli, gekocht", "200"},
    {"Joghurt 1,5 % Fett", "150"},
    {"Walnüsse", "20"},
    {"Vollkornbrot", "120"},
    {"Butter", "10"},
    {"Gouda 48 % Fett i. Tr.", "30"},
    {"Orange", "150"},
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: the plan is written as it is built and must not touch the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const auto ordner = Bildausgabe::ordner(app, "tafelrat-planfenster");
    if (!ordner)
        return 1;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden();
    Lebensmittelbestand bestand;
    bestand.setzen(db.daten.verzeichnis());
    Tagebuch tagebuch;
    Tagesplan tag(tagebuch);
    Koerperwerte koerper;
    // A woman of 1.68 m and 72 kg, of moderate work, who aims at a fifth less than her need.
    Koerperangaben angaben;
    angaben.geschlecht = Geschlecht::Frau;
    angaben.groesse = 1.68f;
    angaben.gewicht = 72;
    angaben.arbeit = Arbeit::Mittelschwer;
    angaben.reduktion = true;
    koerper.setzen(angaben);
    tagebuch.oeffnen();
    Planmodul plan(bestand, tag, koerper);
    plan.tagebuchVerwenden(tagebuch);
    plan.showWindow();
    for (const Eintrag& e : tagesplan) {
        const QString name = QString::fromUtf8(e.name);
        if (!bestand.lebensmittel(name)) {
            QTextStream(stderr) << "not in the database: " << name << "\n";
            return 1;
        }
        tag.anhaengen(name);
        tag.mengeSetzen(int(tag.eintraege().size()) - 1,
                        std::get<float>(Mengeneingabe::lesen(QString::fromLatin1(e.gramm))));
    }
    plan.auswertung()->Wunschaenderung->setText(QStringLiteral("-2"));
    emit plan.auswertung()->Wunschaenderung->editingFinished();

    Planfenster& fenster = *plan.planfenster();
    fenster.resize(1100, 820);
    app.processEvents();
    bool gut = Bildausgabe::speichern(Bildausgabe::aufnahme(fenster),
                                      ordner->filePath(QStringLiteral("planfenster.png")));
    // The add field while a name is typed: the hits drop down, the amount waits beside it.
    Hinzufuegefeld& feld = *plan.hinzufuegefeld();
    feld.namensfeld()->setText(QStringLiteral("kase"));
    feld.mengenfeld()->setText(QStringLiteral("30 g"));
    app.processEvents();
    gut &= Bildausgabe::speichern(Bildausgabe::aufnahme(fenster),
                                  ordner->filePath(QStringLiteral("hinzufuegefeld.png")));
    feld.namensfeld()->clear();
    feld.mengenfeld()->clear();
    feld.trefferliste()->hide();

    QTabWidget* box = fenster.boxinhalt;
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        app.processEvents();
        gut &= Bildausgabe::speichern(
            Bildausgabe::aufnahme(*box),
            ordner->filePath(
                QStringLiteral("auswertung-%1.png").arg(box->widget(i)->objectName())));
    }
    return gut ? 0 : 1;
}
