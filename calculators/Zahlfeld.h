#pragma once

#include <QLineEdit>

#include <optional>

// A text field that shows a number in the user's locale and keeps the number it was given, so
// that reading it back gives that number and not its rounded text. Opened for typing, it takes
// what the one number reader of the program takes (digits with a decimal comma or point) within
// its range; any other text stays as typed, marked, and is told, until it is corrected.
class Zahlfeld : public QLineEdit {
    Q_OBJECT
public:
    // nachkommastellen: decimals shown; -1 shows up to six significant digits.
    explicit Zahlfeld(int nachkommastellen = -1, QWidget* parent = nullptr);

    // Shows the value; a wrong text being corrected stays while the value is the one it had.
    void setFloatValue(float wert);
    void setIntValue(int wert);
    // The value last set; 0 while the field shows a text of its own such as "-".
    float floatValue() const;
    // The value truncated to a whole number.
    int intValue() const;

    // Opens the field for typing or closes it.
    void setEingabe(bool an);
    // What may be typed: from minimum to maximum in the unit, whole numbers only where asked.
    void setBereich(float minimum, float maximum, const QString& einheit, bool ganz = false);
    // A typed number above this is read as centimetres of a measure in metres.
    void setZentimeterUeber(float meter);

    // Whether the text is marked as no value the field takes.
    bool ungueltig() const { return m_ungueltig; }

    // How a value is shown: the locale's decimal separator, no group separators.
    static QString zahltext(float wert, int nachkommastellen = -1);

signals:
    // The user typed a new value and left the field or pressed Return.
    void floatValueEdited(float wert);
    // Why the text typed is not taken; an empty text once it is.
    void hinweis(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // A field that only shows a value is no tab stop; a click still puts the cursor there.
    void changeEvent(QEvent* event) override;

private:
    // The value the text stands for, or why there is none.
    std::optional<float> lesen(QString& warum) const;
    void pruefen();
    void uebernehmen();
    void markieren(bool ungueltig);

    int m_nachkommastellen;
    float m_wert = 0;
    QString m_gesetzt; // the text shown for m_wert
    float m_minimum = 0;
    float m_maximum = 0;
    QString m_einheit;
    bool m_ganz = false;
    std::optional<float> m_zentimeterUeber;
    bool m_ungueltig = false;
};
