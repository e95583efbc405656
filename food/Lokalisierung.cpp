#include "Lokalisierung.h"

#include <QCoreApplication>

namespace {
std::function<QString(const QString&)>& lebensmittelnamen() {
    static std::function<QString(const QString&)> nachschlagen;
    return nachschlagen;
}
} // namespace

void setLebensmittelnamen(QHash<QString, QString> namen) {
    if (namen.isEmpty())
        lebensmittelnamen() = nullptr;
    else
        lebensmittelnamen() = [namen = std::move(namen)](const QString& key) {
            return namen.value(key);
        };
}

void setLebensmittelnamensquelle(std::function<QString(const QString&)> nachschlagen) {
    lebensmittelnamen() = std::move(nachschlagen);
}

QString lokalisiert(const QString& key) {
    if (const auto& nachschlagen = lebensmittelnamen()) {
        QString name = nachschlagen(key);
        if (!name.isNull())
            return QString(name.constData(), name.size()); // a copy: the names may be replaced
    }
    QString text = QCoreApplication::translate(lokalisierungsKontext, key.toUtf8().constData());
    // Untranslated, the key itself is returned, so that its text is held once.
    return text == key ? key : text;
}
