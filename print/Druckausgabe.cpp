#include "Druckausgabe.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

namespace Druckausgabe {
namespace {

QPrinter* gemeinsamerDrucker = nullptr;

Direktdruck& direktdruck() {
    static Direktdruck d;
    return d;
}

// Records a widget and the children it shows. Each widget is recorded on its own, clipped to its
// part of its parents: a whole widget tree rendered into a picture loses the clipping of the
// children, whose drawing then spills over their neighbours.
void aufnehmen(QPainter& painter, QWidget* w, QPoint ort, const QRect& sichtbar,
               QWidget::RenderFlags flags) {
    painter.save();
    painter.setClipRect(sichtbar);
    w->render(&painter, ort, QRegion(), flags);
    painter.restore();
    for (QObject* o : w->children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (!kind || kind->isWindow() || kind->isHidden())
            continue;
        const QPoint kindort = ort + kind->pos();
        aufnehmen(painter, kind, kindort, sichtbar & QRect(kindort, kind->size()), {});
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

void ausgeben(QWidget* fenster, const QString& dokumentname, const Zeichnung& zeichnung) {
    QPrinter& d = drucker();
    d.setDocName(dokumentname);
    if (direktdruck()) {
        direktdruck()(d, zeichnung);
        return;
    }
    QPrintPreviewDialog vorschau(&d, fenster);
    vorschau.setWindowTitle(dokumentname);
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
        // Rendered straight onto a printer, a widget becomes one bitmap; recorded as drawing
        // commands first, it prints sharp at any scale with its texts as text.
        QPicture bild;
        {
            QPainter aufnahme(&bild);
            aufnehmen(aufnahme, ansicht, QPoint(), ansicht->rect(), QWidget::DrawWindowBackground);
        }
        QPainter painter(&d);
        painter.setTransform(einpassen(ansicht->size(), d));
        // A picture plays back enlarged by the ratio of the printer's resolution to its own.
        painter.scale(double(bild.logicalDpiX()) / d.logicalDpiX(),
                      double(bild.logicalDpiY()) / d.logicalDpiY());
        painter.drawPicture(0, 0, bild);
    });
}

} // namespace Druckausgabe
