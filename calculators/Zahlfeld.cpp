/*
 * Keeps a number beside the text shown for it and counts as holding that number only while the
 * field still has that text. Typing goes through pruefen at each edit and through uebernehmen on
 * Return or on leaving, and both ask lesen for a value or a reason. An accepted value is announced
 * by floatValueEdited but not stored, so the receiver calls setFloatValue for the field to hold
 * it.
 */
#include "Zahlfeld.h"

#include "Dezimalzahl.h"
#include "Ganzzahl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <cmath>

Zahlfeld::Zahlfeld(int nachkommastellen, QWidget* parent)
    : QLineEdit(parent), m_nachkommastellen(nachkommastellen) {
    setAlignment(Qt::AlignRight);
    setReadOnly(true);
    connect(this, &QLineEdit::textEdited, this, &Zahlfeld::pruefen);
    connect(this, &QLineEdit::editingFinished, this, &Zahlfeld::uebernehmen);
}

QString Zahlfeld::zahltext(float wert, int nachkommastellen) {
    QLocale locale;
    // A group separator could be taken for the decimal comma or point that typing accepts.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (nachkommastellen < 0)
        return locale.toString(double(wert), 'g', 6);
    return locale.toString(double(wert), 'f', nachkommastellen);
}

void Zahlfeld::setFloatValue(float wert) {
    // A wrong text the user is correcting stays while the value it would replace is unchanged.
    if (m_ungueltig && wert == m_wert && m_gesetzt == zahltext(wert, m_nachkommastellen))
        return;
    m_wert = wert;
    m_gesetzt = zahltext(wert, m_nachkommastellen);
    // setText does not emit textEdited, so a value set by the program never runs through pruefen.
    setText(m_gesetzt);
    setModified(false);
    markieren(false);
}

void Zahlfeld::setIntValue(int wert) {
    setFloatValue(float(wert));
    // Replaces the text made from the float by plain digits: with six significant digits 1234567
    // would show in exponent form. m_gesetzt has to change with it, or floatValue would give 0.
    m_gesetzt = QString::number(wert);
    setText(m_gesetzt);
}

float Zahlfeld::floatValue() const {
    return text() == m_gesetzt ? m_wert : 0.0f;
}

int Zahlfeld::intValue() const {
    return abschneiden(floatValue());
}

void Zahlfeld::setEingabe(bool an) {
    setReadOnly(!an);
}

void Zahlfeld::setBereich(float minimum, float maximum, const QString& einheit, bool ganz) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_einheit = einheit;
    m_ganz = ganz;
}

void Zahlfeld::setZentimeterUeber(float meter) {
    m_zentimeterUeber = meter;
}

std::optional<float> Zahlfeld::lesen(QString& warum) const {
    const std::optional<double> zahl = eingabezahl(text());
    if (!zahl) {
        warum = QCoreApplication::translate("Tafelrat", "„%1“ ist keine Zahl: erlaubt sind "
                                                        "Ziffern mit einem Komma oder Punkt.")
                    .arg(text().left(20));
        return std::nullopt;
    }
    double wert = *zahl;
    // With a limit of 3, a typed 175 becomes 1.75, while 1.75 stays as it is. This comes before
    // the range check because the range is in metres.
    if (m_zentimeterUeber && wert > double(*m_zentimeterUeber))
        wert /= 100;
    const QString bereich = QCoreApplication::translate("Tafelrat", "Erlaubt sind %1 bis %2 %3.")
                                .arg(zahltext(m_minimum), zahltext(m_maximum), m_einheit);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too.
    if (!(wert >= double(m_minimum) && wert <= double(m_maximum))) {
        warum = bereich;
        return std::nullopt;
    }
    if (m_ganz && wert != std::trunc(wert)) {
        warum = QCoreApplication::translate("Tafelrat", "Nur ganze Zahlen. %1").arg(bereich);
        return std::nullopt;
    }
    return float(wert);
}

// A text that cannot become a number is told while typing, so that a wrong key is seen at once;
// the range is told when the value is taken.
void Zahlfeld::pruefen() {
    const QString t = text().trimmed();
    // A lone sign or separator may be the start of a number, so it is not marked yet.
    const bool anfang = t.isEmpty() || t == u"-" || t == u"+" || t == u"," || t == u".";
    if (anfang || eingabezahl(t)) {
        if (m_ungueltig) {
            markieren(false);
            emit hinweis(QString());
        }
        return;
    }
    QString warum;
    // Called for the reason only; the value is not used while typing.
    lesen(warum);
    markieren(true);
    emit hinweis(warum);
}

void Zahlfeld::uebernehmen() {
    if (isReadOnly() || !isModified())
        return;
    if (text().trimmed().isEmpty())
        return; // goes back to the value on leaving
    QString warum;
    const std::optional<float> wert = lesen(warum);
    if (!wert) {
        markieren(true);
        emit hinweis(warum);
        return;
    }
    // Cleared before the signal, because editingFinished comes once for Return and again on
    // leaving, and the second must not announce the same value.
    setModified(false);
    markieren(false);
    emit hinweis(QString());
    emit floatValueEdited(*wert);
}

void Zahlfeld::markieren(bool ungueltig) {
    if (ungueltig == m_ungueltig)
        return;
    m_ungueltig = ungueltig;
    QPalette p = palette();
    p.setColor(QPalette::Text, ungueltig ? QColor(Qt::red) : QColor(Qt::black));
    setPalette(p);
}

void Zahlfeld::changeEvent(QEvent* event) {
    // setReadOnly sends this event, so setEingabe also decides whether Tab reaches the field.
    if (event->type() == QEvent::ReadOnlyChange)
        setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
    QLineEdit::changeEvent(event);
}

void Zahlfeld::focusOutEvent(QFocusEvent* event) {
    // The base class goes first: it emits editingFinished, and uebernehmen must see the emptied
    // text before the old value is put back.
    QLineEdit::focusOutEvent(event);
    // An emptied field shows its value again; a wrong text stays, marked, to be corrected.
    if (!isReadOnly() && text().trimmed().isEmpty()) {
        setText(m_gesetzt);
        setModified(false);
        markieren(false);
        emit hinweis(QString());
    }
}
