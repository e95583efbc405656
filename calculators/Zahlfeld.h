#pragma once

#include <QLineEdit>

// A text field that shows a number in the user's locale and keeps the number it was given, so
// that reading it back gives that number and not its rounded text. Once the text is changed
// (typed, or set to something else such as "-") the text is read instead: a leading number with
// a decimal comma or point, and 0 where there is none.
class Zahlfeld : public QLineEdit {
    Q_OBJECT
public:
    // nachkommastellen: decimals shown; -1 shows up to six significant digits.
    explicit Zahlfeld(int nachkommastellen = -1, QWidget* parent = nullptr);

    void setFloatValue(float wert);
    void setIntValue(int wert);
    float floatValue() const;
    // The value truncated to a whole number.
    int intValue() const;

    // Lets the user type a measure: digits with one decimal comma or point. A text left
    // incomplete goes back to the value shown before.
    void setEingabe(bool an);

    // How a value is shown: the locale's decimal separator, no group separators.
    static QString zahltext(float wert, int nachkommastellen = -1);

signals:
    // The user typed a new value and left the field or pressed Return.
    void floatValueEdited(float wert);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // A field that only shows a value is no tab stop; a click still puts the cursor there.
    void changeEvent(QEvent* event) override;

private:
    int m_nachkommastellen;
    float m_wert = 0;
    QString m_gesetzt; // the text shown for m_wert
};
