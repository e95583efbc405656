#include "Lokalisierung.h"

#include <QCoreApplication>

QString lokalisiert(const QString& key) {
    return QCoreApplication::translate(lokalisierungsKontext, key.toUtf8().constData());
}
