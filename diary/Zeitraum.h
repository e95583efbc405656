#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// A week (Monday to Sunday) or a calendar month of the diary, both days included.
enum class Zeitraumart { Woche, Monat };

struct Zeitraum {
    Zeitraumart art = Zeitraumart::Woche;
    QDate von;
    QDate bis;

    int tage() const { return int(von.daysTo(bis)) + 1; }
    bool operator==(const Zeitraum&) const = default;
};

// The week or month the day lies in.
Zeitraum zeitraumVon(Zeitraumart art, QDate tag);
// The period so many weeks or months later (earlier for a negative number).
Zeitraum verschoben(const Zeitraum& zeitraum, int schritte);
// "Woche 10/2024, 04.03.–10.03.2024" or "März 2024", in the locale's words.
QString zeitraumName(const Zeitraum& zeitraum, const QLocale& locale = QLocale());
