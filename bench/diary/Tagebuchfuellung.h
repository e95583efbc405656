#pragma once
// Ten years of a diary for the benchmarks: tage days from erster of 20 entries each, five in
// each meal, every day's foods different.
#include "Tagebuch.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace Tagebuchfuellung {

// Written in one transaction, as a copy of ten years would be; the diary itself takes one per
// change.
inline void fuellen(const QString& pfad, QDate erster, int tage, const QStringList& namen) {
    {
        Tagebuch tagebuch(pfad);
        tagebuch.oeffnen();
        tagebuch.einfuegen(erster, Mahlzeit::Fruehstueck, 0, "Apfel", 1);
        tagebuch.entfernen(tagebuch.eintraege(erster).first().id);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fuellen");
        db.setDatabaseName(pfad);
        db.open();
        QSqlQuery q(db);
        q.exec("BEGIN");
        q.prepare("INSERT INTO eintrag (datum, mahlzeit, position, lebensmittel, menge) VALUES "
                  "(?, ?, ?, ?, ?)");
        for (int t = 0; t < tage; ++t)
            for (int i = 0; i < 20; ++i) {
                q.addBindValue(erster.addDays(t).toJulianDay());
                q.addBindValue(i / 5);
                q.addBindValue(i % 5);
                q.addBindValue(namen[(t * 20 + i) % namen.size()]);
                q.addBindValue(double(50 + (t + i * 37) % 250));
                q.exec();
            }
        q.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("fuellen");
}

} // namespace Tagebuchfuellung
