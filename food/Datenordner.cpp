/*
 * Builds the paths of the program's files under the user's generic data location. The two user
 * stores go through pathForDataFile, which also creates the folder; the paths of an imported
 * database come from Importablage, which builds them on ordner() again.
 */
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
    if (key == eigeneLebensmittelSchluessel)
        return folder + QStringLiteral("TafelratCustomnutr.daten");
    if (key == planSchluessel)
        return folder + QStringLiteral("TafelratPlanmod.daten");
    return std::nullopt;
}

QString eigeneLebensmittel() {
    // pathForDataFile knows this key, so the optional holds a path.
    return *pathForDataFile(eigeneLebensmittelSchluessel);
}

QString plan() {
    return *pathForDataFile(planSchluessel);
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
