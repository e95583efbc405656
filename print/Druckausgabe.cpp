#include "Druckausgabe.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

#include <vector>

namespace Druckausgabe {
namespace {

QPrinter* gemeinsamerDrucker = nullptr;

Direktdruck& direktdruck() {
    static Direktdruck d;
    return d;
}

// A widget recorded as drawing commands, in its own coordinates, and where it lies in the view.
struct Aufnahme {
    QPicture bild;
    QPoint ort;
};

// Records a widget and the children it shows, each on its own and clipped to its part of its
// parents. Rendered straight onto a printer a widget becomes one bitmap; as drawing commands it
// prints sharp at any scale, with its texts as text. A whole widget tree recorded in one picture
// loses the clipping of the children, whose drawing then spills over their neighbours.
void aufnehmen(std::vector<Aufnahme>& aufnahmen, QWidget* w, QPoint ort, const QRect& sichtbar,
               QWidget::RenderFlags flags) {
    Aufnahme a;
    a.ort = ort;
    {
        QPainter painter(&a.bild);
        painter.setClipRect(sichtbar.translated(-ort));
        w->render(&painter, QPoint(), QRegion(), flags);
    }
    aufnahmen.push_back(std::move(a));
    for (QObject* o : w->children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (!kind || kind->isWindow() || kind->isHidden())
            continue;
        const QPoint kindort = ort + kind->pos();
        aufnehmen(aufnahmen, kind, kindort, sichtbar & QRect(kindort, kind->size()), {});
    }
}

} // namespace

QPrinter& drucker() {
    if (!gemeinsamerDrucker) {
        gemeinsamerDrucker = new QPrinter(QPrinter::HighResolution);
        // Released with the application, while the printing system is still there.
        qAddPostRoutine([] {
            delete gemeinsamerDrucker;
            gemeinsamerDrucker = nullptr;
        });
    }
    return *gemeinsamerDrucker;
}

void setDirektdruck(Direktdruck d) {
    direktdruck() = std::move(d);
}

void vorschauEinrichten(QPrintPreviewDialog& vorschau, const QRect& verfuegbar) {
    const QToolBar* leiste = vorschau.findChild<QToolBar*>();
    if (!leiste)
        return;
    const QSize rahmen = vorschau.frameGeometry().size() - vorschau.geometry().size();
    const int breite = leiste->sizeHint().width() +
                       2 * vorschau.style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                       rahmen.width();
    const QSize groesse(std::max(vorschau.width(), breite),
                        std::max(vorschau.height(), verfuegbar.height() * 4 / 5));
    vorschau.resize(groesse.boundedTo(verfuegbar.size() - rahmen));
}

void ausgeben(QWidget* fenster, const QString& dokumentname, const Zeichnung& zeichnung) {
    QPrinter& d = drucker();
    d.setDocName(dokumentname);
    // Printer and paper stay as chosen; a page range was meant for the job it was chosen for.
    d.setPrintRange(QPrinter::AllPages);
    d.setFromTo(0, 0);
    if (direktdruck()) {
        direktdruck()(d, zeichnung);
        return;
    }
    QPrintPreviewDialog vorschau(&d, fenster);
    vorschau.setWindowTitle(dokumentname);
    vorschauEinrichten(vorschau,
                       (fenster ? fenster->screen() : vorschau.screen())->availableGeometry());
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&zeichnung](QPrinter* p) { zeichnung(*p); });
    vorschau.exec();
}

QTransform einpassen(QSizeF inhalt, const QPrinter& drucker) {
    if (inhalt.isEmpty())
        return {};
    // Without full-page printing the painter's origin is the printable area's top left.
    const QSizeF flaeche = drucker.pageRect(QPrinter::DevicePixel).size();
    const double s = std::min(flaeche.width() / inhalt.width(), flaeche.height() / inhalt.height());
    return QTransform::fromScale(s, s);
}

void ansichtDrucken(QWidget* ansicht, const QString& dokumentname) {
    ausgeben(ansicht->window(), dokumentname, [ansicht](QPrinter& d) {
        std::vector<Aufnahme> aufnahmen;
        aufnehmen(aufnahmen, ansicht, QPoint(), ansicht->rect(), QWidget::DrawWindowBackground);
        QPainter painter(&d);
        painter.setTransform(einpassen(ansicht->size(), d));
        for (const Aufnahme& a : aufnahmen) {
            painter.save();
            painter.translate(a.ort);
            // A picture plays back enlarged by the ratio of the printer's resolution to its own.
            painter.scale(double(a.bild.logicalDpiX()) / d.logicalDpiX(),
                          double(a.bild.logicalDpiY()) / d.logicalDpiY());
            painter.drawPicture(0, 0, a.bild);
            painter.restore();
        }
    });
}

} // namespace Druckausgabe
