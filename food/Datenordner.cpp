#include "Datenordner.h"

#include "Importablage.h"

#include <QDir>
#include <QStandardPaths>

namespace Datenordner {

QString ordner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tafelrat/");
}

std::optional<QString> pathForDataFile(const QString& key) {
    const QString folder = ordner();
    QDir().mkpath(folder);
    if (key == QLatin1String("customdaten"))
        return folder + QStringLiteral("TafelratCustomnutr.daten");
    if (key == QLatin1String("plandaten"))
        return folder + QStringLiteral("TafelratPlanmod.daten");
    return std::nullopt;
}

QString importierteDatenbank() {
    return Importablage::datenbank();
}

QString importierteNamen() {
    return Importablage::namen();
}

QString tagebuch() {
    return ordner() + QStringLiteral("tagebuch.sqlite");
}

} // namespace Datenordner
