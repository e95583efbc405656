#pragma once

class QWidget;

// Measuring the start: with the logging category "tafelrat.start" switched on
// (QT_LOGGING_RULES="tafelrat.start.info=true") the program logs, once the main window has been
// painted for the first time, how long that took since the process started and how much memory
// it holds:
//   tafelrat.start: erstes Bild ms=123 rss_kib=45678 hwm_kib=56789
// (resident now and at most so far).
// TAFELRAT_STARTMESSUNG=1 switches it on as well; TAFELRAT_STARTMESSUNG=beenden also quits the
// program right after, so that a benchmark can start it again; an alert shown on the way is then
// logged ("tafelrat.start: Meldung: …") and closed as a person would close it, so that the start
// goes on to the main window.
namespace Startmessung {

// Before the windows are made.
void einschalten();
// The window whose first paint is measured.
void beobachten(QWidget& fenster);

} // namespace Startmessung
