/*
 * Builds, shifts and names diary periods; shifting goes back through zeitraumVon, so both ends are
 * always derived afresh.
 */
#include "Zeitraum.h"

#include <QCoreApplication>

Zeitraum zeitraumVon(Zeitraumart art, QDate tag) {
    if (art == Zeitraumart::Woche) {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday moves back by 2 days.
        const QDate montag = tag.addDays(1 - tag.dayOfWeek());
        return {art, montag, montag.addDays(6)};
    }
    const QDate erster(tag.year(), tag.month(), 1);
    return {art, erster, erster.addDays(erster.daysInMonth() - 1)};
}

Zeitraum verschoben(const Zeitraum& zeitraum, int schritte) {
    if (zeitraum.art == Zeitraumart::Woche)
        return zeitraumVon(zeitraum.art, zeitraum.von.addDays(7 * qint64(schritte)));
    return zeitraumVon(zeitraum.art, zeitraum.von.addMonths(schritte));
}

QString zeitraumName(const Zeitraum& zeitraum, const QLocale& locale) {
    if (zeitraum.art == Zeitraumart::Monat)
        return locale.standaloneMonthName(zeitraum.von.month()) + QLatin1Char(' ') +
               QString::number(zeitraum.von.year());
    int jahr = 0;
    // The ISO week's year can differ from the date's: Monday, 30 December can open week 1 of the
    // next year.
    const int woche = zeitraum.von.weekNumber(&jahr);
    return QCoreApplication::translate("Tafelrat", "Woche %1/%2, %3 bis %4")
        .arg(woche)
        .arg(jahr)
        .arg(locale.toString(zeitraum.von, QLocale::ShortFormat),
             locale.toString(zeitraum.bis, QLocale::ShortFormat));
}
