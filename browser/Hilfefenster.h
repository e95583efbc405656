#pragma once

#include <QDialog>

class QTextBrowser;

// A short guide to the program: finding foods, the amount, the display pages, the profile
// search, own foods, the plan, the keyboard, and what the disease marks mean.
class Hilfefenster : public QDialog {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* parent = nullptr);

    // Shows the guide from its beginning, or from the legend of the marks.
    void anfangZeigen();
    void kennzeichenZeigen();

    QTextBrowser* text() const { return m_text; }

private:
    void zeigen(const QString& anker);

    QTextBrowser* m_text;
};
