#include "Lokalisierung.h"

#include <QCoreApplication>

namespace {
QHash<QString, QString>& lebensmittelnamen() {
    static QHash<QString, QString> namen;
    return namen;
}
} // namespace

void setLebensmittelnamen(QHash<QString, QString> namen) {
    lebensmittelnamen() = std::move(namen);
}

QString lokalisiert(const QString& key) {
    const auto& namen = lebensmittelnamen();
    if (!namen.isEmpty()) {
        const auto it = namen.constFind(key);
        if (it != namen.constEnd())
            return *it;
    }
    QString text = QCoreApplication::translate(lokalisierungsKontext, key.toUtf8().constData());
    // Untranslated, the key itself is returned, so that its text is held once.
    return text == key ? key : text;
}
