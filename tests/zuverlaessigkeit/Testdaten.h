#pragma once

// Small fixtures shared by the reliability tests.

#include "AppController.h"
#include "Datenmodul.h"
#include "Hauptfenster.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace Testdaten {

inline Datenmodul lebensmittel(const QString& name, float kal, float protein = 0) {
    Datenmodul d;
    d.setName(name);
    d.setkal(kal);
    d.setprotein(protein);
    d.setuebergewicht(QStringLiteral("+"));
    return d;
}

// A database of a few foods, names differing in case as real ones do.
inline Lebensmittelverzeichnis datenbank() {
    Lebensmittelverzeichnis v;
    for (const Datenmodul& d : {lebensmittel("Apfel", 52, 0.3f), lebensmittel("apfelmus", 70),
                                lebensmittel("Brot", 250, 8), lebensmittel("Milch", 64, 3.2f),
                                lebensmittel("Zucker", 400)})
        v.insert(*d.name(), d);
    return v;
}

// n own foods "Eigenes 1" … "Eigenes n".
inline Lebensmittelverzeichnis eigene(int n) {
    Lebensmittelverzeichnis v;
    for (int i = 1; i <= n; ++i) {
        const QString name = QStringLiteral("Eigenes %1").arg(i);
        v.insert(name, lebensmittel(name, float(i), float(i) / 4));
    }
    return v;
}

inline QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Enters an own food through the input sheet as a user does and clicks "Übernehmen".
inline void eingeben(AppController& c, const QString& name, const QString& kal,
                     const QString& protein = QString()) {
    Hauptfenster& f = *c.fenster();
    c.Fenster();
    f.EingabeFensterfeldA->setText(name);
    f.EingabeFensterfeldB->setText(kal);
    f.eingabeNaehrstofffelder[0]->setText(protein);
    QTest::mouseClick(f.uebernehmenknopf, Qt::LeftButton);
}

} // namespace Testdaten
