#pragma once

#include <QDir>
#include <QImage>

#include <optional>

class QApplication;
class QWidget;

// The documentation's pictures: widgets drawn at twice their size, so they stay sharp on
// high-density screens, and written as PNG into a folder named on the command line.
namespace Bildausgabe {

constexpr qreal pixeldichte = 2;

// The widget with its children on its window colour.
QImage aufnahme(QWidget& widget);
// Writes the picture as PNG; says on stderr what could not be written.
bool speichern(const QImage& bild, const QString& pfad);

// The folder given as the only argument, created if need be; otherwise says why on stderr.
std::optional<QDir> ordner(const QApplication& app, const char* programm);

} // namespace Bildausgabe
