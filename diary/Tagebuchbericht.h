#pragma once

#include "Tagebuchquellen.h"

#include <QString>

#include <optional>

class QPrinter;

// The diary's report of a period as PDF: the title and the period, a table per day (the meals'
// entries with their amounts and values, units in the heading, the day's totals and their shares
// of the need, the energy's against the target), then the period's averages and its chart.
namespace Tagebuchbericht {

// Draws the report onto the printer, which the caller has set up (format, file).
void zeichnen(QPrinter& drucker, const Tagebuchquellen& quellen, QDate von, QDate bis);

// Writes the report as a PDF file, through the atomic save: a file there before stays whole
// when anything fails. Returns why it failed.
std::optional<QString> pdfSchreiben(const QString& pfad, const Tagebuchquellen& quellen, QDate von,
                                    QDate bis);

// Writes the entries of the period as CSV (Tagebuchexport::csv) in the user's locale, through
// the atomic save. Returns why it failed.
std::optional<QString> csvSchreiben(const QString& pfad, const Tagebuchquellen& quellen, QDate von,
                                    QDate bis, QChar trenner);

} // namespace Tagebuchbericht
