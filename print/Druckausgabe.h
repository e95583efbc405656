#pragma once

#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QRect;
class QWidget;

// How every print job reaches paper: one printer kept for the whole run, so that the printer,
// paper and settings chosen once stay chosen, and a print preview from which the user prints
// through the printer dialog or cancels.
namespace Druckausgabe {

// Draws a job onto a printer; called for the preview and again for printing.
using Zeichnung = std::function<void(QPrinter&)>;

QPrinter& drucker();

// Wide enough that the preview's toolbar shows all its buttons, the print button last among them,
// as far as the free area of the screen allows.
void vorschauEinrichten(QPrintPreviewDialog& vorschau, const QRect& verfuegbar);

// Shows the preview of the drawing and returns when it is closed, printed or not. The name is
// the document's title and the suggested file name when printing to a file.
void ausgeben(QWidget* fenster, const QString& dokumentname, const Zeichnung& zeichnung);

// Tests print at once instead of showing the preview: the function receives the shared printer
// and the job's drawing. An empty function shows the preview again.
using Direktdruck = std::function<void(QPrinter&, const Zeichnung&)>;
void setDirektdruck(Direktdruck direktdruck);

// Scales content of the given size (in the painter's units) to fit the printer's printable area,
// keeping its aspect ratio, with the content's top left at the area's top left.
QTransform einpassen(QSizeF inhalt, const QPrinter& drucker);

// Prints a view as it is shown, on one page fitted into the printable area.
void ansichtDrucken(QWidget* ansicht, const QString& dokumentname);

} // namespace Druckausgabe
