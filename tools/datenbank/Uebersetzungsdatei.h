#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A Qt Linguist translation source (.ts) with one finished translation per food key, under the
// context in which the program looks up its keys.
QByteArray uebersetzungsdatei(const QMap<QString, QString>& uebersetzung, const QString& sprache);
