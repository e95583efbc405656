#pragma once

#include <QDialog>

class QTextBrowser;

// The user's handbook, in German or, in an English locale, in English: first steps, the plan,
// the evaluation and its colours, the marks, the calculators, printing and the databases.
class Handbuchfenster : public QDialog {
    Q_OBJECT
public:
    explicit Handbuchfenster(QWidget* parent = nullptr);

    // Shows the handbook from its beginning.
    void zeigen();

    QTextBrowser* text() const { return m_text; }

    // The handbook's resource in the locale's language.
    static QString quelle();

private:
    QTextBrowser* m_text;
};
