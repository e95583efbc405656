#include "Befehlszeile.h"

#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void ausgeben(std::FILE* ziel, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), ziel);
    std::fflush(ziel);
}

} // namespace

Befehlszeile::Befehlszeile(const QString& beschreibung)
    : m_hilfe({QStringLiteral("h"), QStringLiteral("help")},
              QCoreApplication::translate("Tafelrat", "Zeigt diese Hilfe.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("Tafelrat", "Zeigt die Version.")) {
    m_parser.setApplicationDescription(beschreibung);
    // Single-dash words are options of their own, as Qt's (-style, -reverse): read letter by
    // letter, -reverse would be taken for -v.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_hilfe);
    m_parser.addOption(m_version);
}

std::optional<int> Befehlszeile::auswerten(const QStringList& argumente, bool fehlerMelden) {
    const bool gelesen = m_parser.parse(argumente);
    // Help and version win over anything else on the line, as the user asked for them.
    if (m_parser.isSet(m_hilfe)) {
        ausgeben(stdout, m_parser.helpText());
        return 0;
    }
    if (m_parser.isSet(m_version)) {
        ausgeben(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!gelesen && fehlerMelden)
        return falsch(m_parser.errorText());
    return std::nullopt;
}

int Befehlszeile::falsch(const QString& grund) const {
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ausgeben(stderr,
             QStringLiteral("%1: %2\n%3\n")
                 .arg(programm, grund,
                      QCoreApplication::translate("Tafelrat", "Hilfe: %1 --help").arg(programm)));
    return 2;
}
