#include "Reste.h"

#include "Datenordner.h"
#include "Einstellungen.h"

#include <QDir>
#include <QFileInfo>

namespace Reste {
namespace {

// "<name>." and six letters or digits, as QSaveFile makes them.
void zwischenstaendeEntfernen(const QString& datei) {
    const QFileInfo info(datei);
    const QDir ordner = info.dir();
    for (const QString& name : ordner.entryList({info.fileName() + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden)) {
        const QStringView zeichen = QStringView(name).right(6);
        if (std::all_of(zeichen.begin(), zeichen.end(),
                        [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            QFile::remove(ordner.filePath(name));
    }
}

} // namespace

void entfernen() {
    for (const QString& datei : {Datenordner::eigeneLebensmittel(), Datenordner::plan()})
        zwischenstaendeEntfernen(datei);
    const QString einstellungen = Einstellungen::datei();
    zwischenstaendeEntfernen(einstellungen);
    // A lock that names its owner is written in one go; an empty one has none.
    const QFileInfo sperre(einstellungen + QStringLiteral(".lock"));
    if (sperre.isFile() && sperre.size() == 0)
        QFile::remove(sperre.filePath());
}

} // namespace Reste
