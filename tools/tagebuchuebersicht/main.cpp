// Draws the diary's overview of a sample week and month from the built-in database, for the
// documentation: tafelrat-tagebuchuebersicht <folder>
// Writes uebersicht-woche.png and uebersicht-monat.png.
#include "Bildausgabe.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Tagebuch.h"
#include "Uebersichtsfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Eintrag {
    Mahlzeit mahlzeit;
    const char* name;
    float gramm;
};

constexpr Eintrag tag[] = {
    {Mahlzeit::Fruehstueck, "Haferflocken", 60},
    {Mahlzeit::Fruehstueck, "Kuhmilch 3,5 % Fett", 200},
    {Mahlzeit::Fruehstueck, "Apfel, roh", 150},
    {Mahlzeit::Mittagessen, "Lachs", 150},
    {Mahlzeit::Mittagessen, "Pellkartoffeln", 250},
    {Mahlzeit::Mittagessen, "Brokkoli, gekocht", 200},
    {Mahlzeit::Zwischenmahlzeit, "Joghurt 1,5 % Fett", 150},
    {Mahlzeit::Zwischenmahlzeit, "Walnüsse", 20},
    {Mahlzeit::Abendessen, "Vollkornbrot", 120},
    {Mahlzeit::Abendessen, "Butter", 10},
    {Mahlzeit::Abendessen, "Gouda 48 % Fett i. Tr.", 30},
    {Mahlzeit::Abendessen, "Orange", 150},
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: the diary is written as it is filled and must not touch the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const auto ordner = Bildausgabe::ordner(app, "tafelrat-tagebuchuebersicht");
    if (!ordner)
        return 1;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    Lebensmittelbestand lebensmittel;
    lebensmittel.laden(false);
    // A woman of 1.68 m and 72 kg.
    Koerperwerte koerper;
    Koerperangaben angaben;
    angaben.gewicht = 72;
    angaben.groesse = 1.68f;
    angaben.geschlecht = Geschlecht::Frau;
    angaben.alter = 42;
    koerper.setzen(angaben);

    Tagebuch tagebuch(home.filePath(QStringLiteral("tagebuch.sqlite")));
    tagebuch.oeffnen();
    // A fixed week, so that the picture stays the same: every day the sample day, a little more
    // or less of it and now and then a meal left out; Thursday not kept.
    const QDate montag(2026, 3, 2);
    for (int t = 0; t < 7; ++t) {
        if (t == 3)
            continue;
        const float faktor = 0.75f + 0.1f * float((t * 5) % 7);
        for (const Eintrag& e : tag) {
            if (t == 5 && e.mahlzeit == Mahlzeit::Mittagessen)
                continue;
            const QString name = QString::fromUtf8(e.name);
            if (!lebensmittel.lebensmittel(name)) {
                QTextStream(stderr) << "not in the database: " << name << "\n";
                return 1;
            }
            tagebuch.einfuegen(montag.addDays(t), e.mahlzeit, -1, name, e.gramm * faktor);
        }
    }
    for (const auto& [t, kg] :
         {std::pair{-2, 72.6f}, {0, 72.4f}, {2, 72.5f}, {4, 72.1f}, {6, 71.9f}})
        tagebuch.gewichtSetzen(montag.addDays(t), kg);

    Uebersichtsfenster fenster({tagebuch, lebensmittel, koerper});
    fenster.zeigen(zeitraumVon(Zeitraumart::Woche, montag));
    fenster.resize(1100, 860);
    fenster.show();
    app.processEvents();
    bool gut = Bildausgabe::speichern(Bildausgabe::aufnahme(fenster),
                                      ordner->filePath(QStringLiteral("uebersicht-woche.png")));
    fenster.zeigen(zeitraumVon(Zeitraumart::Monat, montag));
    app.processEvents();
    gut &= Bildausgabe::speichern(Bildausgabe::aufnahme(fenster),
                                  ordner->filePath(QStringLiteral("uebersicht-monat.png")));
    return gut ? 0 : 1;
}
