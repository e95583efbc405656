#pragma once

// What each store holds after its i-th save in the kill test: the saving child and the checking
// test compute it alike, so that the test knows which contents are whole.

#include "Datenmodul.h"

#include <QMap>
#include <QString>

namespace Speicherstaende {

// Own foods: 1 to 40 foods, their values naming the save.
inline Lebensmittelverzeichnis eigene(qint64 i) {
    Lebensmittelverzeichnis v;
    for (int n = 0; n <= i % 40; ++n) {
        Datenmodul d;
        d.setName(QStringLiteral("Eigenes %1").arg(n));
        d.setkal(float(i));
        d.setprotein(float(n));
        d.setuebergewicht(QStringLiteral("+"));
        v.insert(*d.name(), d);
    }
    return v;
}

// The plan: 30 entries of the database below, the first one's amount naming the save.
inline QStringList planNamen() {
    QStringList namen;
    for (int n = 10; n < 40; ++n)
        namen << QStringLiteral("Lebensmittel %1").arg(n);
    return namen;
}
inline Lebensmittelverzeichnis planDatenbank() {
    Lebensmittelverzeichnis v;
    for (const QString& name : planNamen()) {
        Datenmodul d;
        d.setName(name);
        d.setkal(100);
        v.insert(name, d);
    }
    return v;
}
inline float planMenge(qint64 i) {
    return float(i % 99991);
}
inline Lebensmittelverzeichnis plan(qint64 i) {
    Lebensmittelverzeichnis v;
    for (const QString& name : planNamen()) {
        Datenmodul d;
        d.setName(name);
        d.setkal(name == planNamen().front() ? planMenge(i) : 100);
        v.insert(name, d);
    }
    return v;
}

// An imported database: 1 to 60 foods whose keys and English names name the save.
inline Lebensmittelverzeichnis importDaten(qint64 i) {
    Lebensmittelverzeichnis v;
    for (int n = 0; n <= i % 60; ++n) {
        Datenmodul d;
        d.setName(QStringLiteral("Import %1 Nr. %2").arg(i).arg(n));
        d.setkal(float(n));
        v.insert(*d.name(), d);
    }
    return v;
}
inline QMap<QString, QString> importNamen(qint64 i) {
    QMap<QString, QString> namen;
    for (const QString& key : importDaten(i).keys())
        namen.insert(key, QStringLiteral("Imported %1").arg(i));
    return namen;
}

} // namespace Speicherstaende
