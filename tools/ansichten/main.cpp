// Draws each indicator view in its characteristic states and writes one PNG per state into a
// folder, for the documentation: tafelrat-ansichten <folder>
#include "Bildausgabe.h"
#include "CustomProgressIndicator.h"
#include "FaceView.h"
#include "GewichtsverlaufView.h"
#include "NahrstoffraumView.h"
#include "WertungView.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTextStream>

#include <functional>

namespace {

using Bildausgabe::pixeldichte;
// Margin on each side of the view in logical units, so it scales with pixeldichte; it leaves room
// for the frame that aufnahme draws.
constexpr int rand = 8;

// The view on a window-coloured ground, with its bounds marked by a thin dashed frame.
QImage aufnahme(QWidget& view) {
    // Logical size with the margin on both sides: a 120 x 20 view gives 136 x 36, and with
    // pixeldichte 2 an image of 272 x 72 pixels.
    const QSize flaeche = view.size() + QSize(2 * rand, 2 * rand);
    QImage bild(flaeche * pixeldichte, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixeldichte);
    bild.fill(QColor(0xf0, 0xf0, 0xf0));
    // DrawChildren without DrawWindowBackground keeps the grey fill visible behind whatever the
    // view leaves unpainted.
    view.render(&bild, QPoint(rand, rand), QRegion(), QWidget::DrawChildren);
    QPainter painter(&bild);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.5, Qt::DashLine));
    // Half a unit outside the view: for a width of 120 the frame runs from 7.5 to 128.5 while the
    // view covers 8 to 128, so the line hides nothing of it.
    painter.drawRect(QRectF(rand - 0.5, rand - 0.5, view.width() + 1, view.height() + 1));
    return bild;
}

// Each state gets a newly built view, so nothing set for one picture shows in the next. A failed
// write is remembered but does not stop the pictures after it.
class Schreiber {
public:
    explicit Schreiber(QDir ordner) : m_ordner(std::move(ordner)) {}

    template <typename View>
    void zustand(const QString& datei, QSize groesse, const std::function<void(View&)>& setzen) {
        View view;
        view.resize(groesse);
        // Runs after resize, so the setter already finds the view at its final size.
        setzen(view);
        if (!Bildausgabe::speichern(aufnahme(view),
                                    m_ordner.filePath(datei + QStringLiteral(".png"))))
            m_fehler = true;
    }

    bool fehler() const { return m_fehler; }

private:
    QDir m_ordner;
    bool m_fehler = false;
};

void balken(Schreiber& s) {
    const QSize g(120, 20);
    s.zustand<WertungView>("wertung-frisch", g, [](WertungView&) {});
    s.zustand<WertungView>("wertung-gut-80", g, [](WertungView& v) {
        v.drawaRect(3);
        v.drawabalken(80);
    });
    s.zustand<WertungView>("wertung-mittel-50", g, [](WertungView& v) {
        v.drawaRect(2);
        v.drawabalken(50);
    });
    s.zustand<WertungView>("wertung-schlecht-15", g, [](WertungView& v) {
        v.drawaRect(1);
        v.drawabalken(15);
    });
    s.zustand<WertungView>("wertung-250", g, [](WertungView& v) {
        v.drawaRect(3);
        v.drawabalken(250);
    });
    s.zustand<WertungView>("wertung-1", g, [](WertungView& v) {
        v.drawaRect(1);
        v.drawabalken(1);
    });

    const QSize f(120, 14);
    using C = CustomProgressIndicator;
    s.zustand<C>("fortschritt-frisch", f, [](C&) {});
    s.zustand<C>("fortschritt-35", f, [](C& v) { v.setDoubleValue(35); });
    s.zustand<C>("fortschritt-120", f, [](C& v) { v.setDoubleValue(120); });
}

void gesichter(Schreiber& s) {
    const QPixmap bilder[] = {QPixmap(":/bilder/smile.png"), QPixmap(":/bilder/nocrie-nosmile.png"),
                              QPixmap(":/bilder/crie.png")};
    // The returned setter holds the pixmaps by reference, which works because zustand runs it
    // before gesichter returns; nummer is copied since it ends with this call.
    const auto mitBildern = [&](int nummer) {
        return [&bilder, nummer](FaceView& v) {
            v.setImage(bilder[0]);
            v.setImage2(bilder[1]);
            v.setImage3(bilder[2]);
            v.entscheidung(nummer);
        };
    };
    const QSize g(48, 48);
    s.zustand<FaceView>("gesicht-frisch", g, [](FaceView&) {});
    s.zustand<FaceView>("gesicht-1", g, mitBildern(1));
    s.zustand<FaceView>("gesicht-2", g, mitBildern(2));
    s.zustand<FaceView>("gesicht-3", g, mitBildern(3));
    s.zustand<FaceView>("gesicht-breit", QSize(96, 48), mitBildern(1));
}

void kreise(Schreiber& s) {
    const QSize g(300, 250);
    using N = NahrstoffraumView;
    const auto anteile = [](float p, float k, float f) {
        return [p, k, f](N& v) {
            v.wert1(p);
            v.wert2(k);
            v.wert3(f);
        };
    };
    s.zustand<N>("kreis-frisch", g, [](N&) {});
    // The shares add up to 100 here; kreis-luecke below reaches only 90 and kreis-ueber 120.
    s.zustand<N>("kreis-typisch", g, anteile(22, 41, 37));
    s.zustand<N>("kreis-leer", g, anteile(0, 0, 0));
    s.zustand<N>("kreis-luecke", g, anteile(20, 50, 20));
    s.zustand<N>("kreis-ueber", g, anteile(30, 60, 30));
}

void verlauf(Schreiber& s) {
    const QSize g(322, 230);
    using G = GewichtsverlaufView;
    const auto eingaben = [](int gewicht, int bedarf, int zufuhr, float groesse) {
        return [=](G& v) {
            v.wert1(gewicht);
            v.wert2(bedarf);
            v.wert3(zufuhr);
            v.wert4(groesse);
        };
    };
    s.zustand<G>("verlauf-frisch", g, [](G&) {});
    // Intake minus need is 1500 - 2500 = -1000 here, +1000 for verlauf-zunehmen, 0 for
    // verlauf-gleich and -2400 for verlauf-schwer.
    s.zustand<G>("verlauf-abnehmen", g, eingaben(80, 2500, 1500, 1.80f));
    s.zustand<G>("verlauf-zunehmen", g, eingaben(60, 1900, 2900, 1.68f));
    s.zustand<G>("verlauf-gleich", g, eingaben(72, 2200, 2200, 1.75f));
    s.zustand<G>("verlauf-schwer", g, eingaben(236, 3600, 1200, 1.90f));
}

} // namespace

int main(int argc, char* argv[]) {
    // Must happen before QApplication is built, which picks its platform then. A platform the
    // caller has set is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto ordner = Bildausgabe::ordner(app, "tafelrat-ansichten");
    if (!ordner)
        return 1;
    // A missing image is only worth a note: the run goes on and the exit code does not change.
    if (QPixmap(":/bilder/smile.png").isNull())
        QTextStream(stderr) << "note: no face images in this build, the faces stay empty\n";

    Schreiber s(*ordner);
    balken(s);
    gesichter(s);
    kreise(s);
    verlauf(s);
    return s.fehler() ? 1 : 0;
}
