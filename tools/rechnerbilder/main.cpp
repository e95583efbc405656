// Draws each page of the window "Körperrechner" in a few characteristic states and writes one
// PNG per state into a folder, for the documentation: tafelrat-rechnerbilder <folder>
// The calculators run in a temporary home, so the user's stored measures are neither read nor
// changed.
#include "AnthroController.h"
#include "Bildausgabe.h"
#include "FloatSlider.h"
#include "Koerperwerte.h"
#include "Rechnerfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// Turns a displayed value into the slider's whole-number position, counted in steps from the
// minimum: 95 with minimum 20 and step 0.5 gives (95 - 20) / 0.5 = 150. The caller passes minimum
// and step, so both must match the slider's range. Rounding keeps a quotient just below a whole
// number from losing a step.
void ziehen(FloatSlider* regler, double wert, double minimum, double schritt) {
    regler->setValue(int(std::lround((wert - minimum) / schritt)));
}

// Builds new calculators for each picture, so no state depends on the one drawn before it.
class Schreiber {
public:
    explicit Schreiber(QDir ordner) : m_ordner(std::move(ordner)) {}

    // A fresh start of the calculators with nothing stored, set up by the user's moves, with
    // the named page in front.
    void zustand(const QString& datei, const char* seite,
                 const std::function<void(AnthroController&, Rechnerfenster&)>& setzen) {
        // Must come before the calculators are built, or settings left by the previous state could
        // shape this one.
        QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).clear();
        Koerperwerte koerper;
        AnthroController rechner(koerper);
        Rechnerfenster& f = *rechner.fenster();
        // The page is found by its object name, not by its tab title.
        f.seiten->setCurrentWidget(f.seiten->findChild<QWidget*>(QString::fromLatin1(seite)));
        f.resize(500, 360);
        f.show();
        // The moves act on a window already shown; the events they leave pending are handled
        // before the picture is taken.
        setzen(rechner, f);
        QApplication::processEvents();

        // A failed write is only noted, so the remaining pictures are still drawn and main returns
        // 1 at the end.
        if (!Bildausgabe::speichern(Bildausgabe::aufnahme(f),
                                    m_ordner.filePath(datei + QStringLiteral(".png"))))
            m_fehler = true;
    }

    bool fehler() const { return m_fehler; }

private:
    QDir m_ordner;
    bool m_fehler = false;
};

void koerpermasse(Schreiber& s) {
    s.zustand("koerpermasse", "koerpermasse", [](AnthroController&, Rechnerfenster&) {});
    s.zustand("koerpermasse-imperial", "koerpermasse", [](AnthroController&, Rechnerfenster& f) {
        // Both sliders are moved before the unit switch is clicked, so the positions follow the
        // ranges valid until then.
        ziehen(f.gewichtn, 95, 20, 0.5);
        ziehen(f.taillen, 98, 40, 1);
        f.metrikeinaus->click();
    });
}

void energie(Schreiber& s) {
    s.zustand("energie", "energie", [](AnthroController&, Rechnerfenster&) {});
    s.zustand("energie-reduktion", "energie", [](AnthroController&, Rechnerfenster& f) {
        ziehen(f.gewichtn, 65, 20, 0.5);
        // click() emits clicked as a user's press does, which setChecked() would not; button(1)
        // looks up the id 1, not a position.
        f.geschlechtszellen->button(1)->click();
        f.arbeitszellen->button(1)->click();
        f.gewichtredu->click();
    });
    s.zustand("energie-unter-10", "energie",
              [](AnthroController&, Rechnerfenster& f) { f.alter->setValue(8); });
}

void alkohol(Schreiber& s) {
    s.zustand("alkohol", "alkohol",
              [](AnthroController&, Rechnerfenster& f) { ziehen(f.zieher, 330, 0, 1); });
    s.zustand("alkohol-frau", "alkohol", [](AnthroController& c, Rechnerfenster& f) {
        ziehen(f.gewichtn, 60, 20, 0.5);
        f.geschlechtszellen->button(1)->click();
        f.alkohol->setCurrentText(QStringLiteral("Rotwein"));
        // Choosing a text in code does not emit QComboBox::activated, so the controller is told by
        // hand before the amount is drawn.
        c.welcheralkohol();
        ziehen(f.zieher, 300, 0, 1);
    });
}

void sport(Schreiber& s) {
    s.zustand("sport", "sport", [](AnthroController& c, Rechnerfenster& f) {
        f.sport->setCurrentText(QStringLiteral("Jogging"));
        c.welchersport(f.sport->currentText());
        ziehen(f.sportmenge, 1.5, 0, 0.5);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Without a folder of its own the program must stop, because zustand() clears the settings and
    // would then reach the user's.
    if (!home.isValid()) {
        QTextStream(stderr) << "cannot create a temporary folder\n";
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto ordner = Bildausgabe::ordner(app, "tafelrat-rechnerbilder");
    if (!ordner)
        return 1;
    if (QPixmap(":/bilder/smile.png").isNull())
        QTextStream(stderr) << "note: no face images in this build, the faces stay empty\n";

    Schreiber s(*ordner);
    koerpermasse(s);
    energie(s);
    alkohol(s);
    sport(s);
    return s.fehler() ? 1 : 0;
}
