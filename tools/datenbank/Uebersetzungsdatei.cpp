/*
 * Builds the whole XML text in memory with a stream writer and returns its bytes, leaving the
 * writing to disk to the caller. The map is walked in ascending key order, so equal maps give
 * equal output.
 */
#include "Uebersetzungsdatei.h"

#include "Lokalisierung.h"

#include <QXmlStreamWriter>

QByteArray uebersetzungsdatei(const QMap<QString, QString>& uebersetzung, const QString& sprache) {
    QByteArray ergebnis;
    QXmlStreamWriter xml(&ergebnis);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), sprache);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("de"));
    // A single context encloses all messages, and its name is the shared constant
    // lokalisierungsKontext rather than a literal here.
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QString::fromLatin1(lokalisierungsKontext));
    for (auto it = uebersetzung.cbegin(); it != uebersetzung.cend(); ++it) {
        xml.writeStartElement(QStringLiteral("message"));
        // writeTextElement escapes markup characters, so a key containing & or < still gives
        // well-formed XML.
        xml.writeTextElement(QStringLiteral("source"), it.key());
        xml.writeTextElement(QStringLiteral("translation"), it.value());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return ergebnis;
}
