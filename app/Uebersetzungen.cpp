/*
 * Lists the resource folder to find the program's own translation tables, so a further table needs
 * no change here, then adds Qt's; the translators belong to the current application object and go
 * with it.
 */
#include "Uebersetzungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QTranslator>

namespace {

void laden(const QString& tabelle, const QString& ordner) {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QLocale(), tabelle, QStringLiteral("_"), ordner))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

} // namespace

void uebersetzungenLaden() {
    const QString eigene = QStringLiteral(":/i18n");
    QSet<QString> tabellen;
    // lebensmittel_en.qm gives "lebensmittel"; the set keeps a table with several languages from
    // being installed twice. Table names therefore must not contain an underscore.
    for (const QString& datei : QDir(eigene).entryList({QStringLiteral("*.qm")}))
        tabellen.insert(datei.section(QLatin1Char('_'), 0, 0));
    for (const QString& tabelle : std::as_const(tabellen))
        laden(tabelle, eigene);
    // Qt's texts for the widgets: buttons, file dialog, context menus of text fields.
    laden(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
