#pragma once

class QDialog;
class QTextBrowser;

// Lays out a window that shows a text: the text, a Close button beneath it, Ctrl+W and Escape
// close it.
void textfensterEinrichten(QDialog& fenster, QTextBrowser* text, int breite, int hoehe);
