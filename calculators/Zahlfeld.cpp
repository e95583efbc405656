/*
 * Keeps a number beside its shown text: the setters store both, and floatValue returns the number
 * as long as the text is unchanged, otherwise what the text says. Typing is reported once, through
 * the modified flag.
 */
#include "Zahlfeld.h"

#include "Ganzzahl.h"
#include "Zahleingabe.h"

#include <QEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

Zahlfeld::Zahlfeld(int nachkommastellen, QWidget* parent)
    : QLineEdit(parent), m_nachkommastellen(nachkommastellen) {
    setAlignment(Qt::AlignRight);
    setReadOnly(true);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Return and again on leaving the field. Typing sets the flag and
        // setText clears it, so only new input passes; clearing it before the emit stops a handler
        // that moves the focus from sending twice.
        if (!isModified())
            return;
        setModified(false);
        const float wert = fuehrendeZahl(text());
        emit floatValueEdited(wert);
    });
}

QString Zahlfeld::zahltext(float wert, int nachkommastellen) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (nachkommastellen < 0)
        return locale.toString(double(wert), 'g', 6);
    return locale.toString(double(wert), 'f', nachkommastellen);
}

void Zahlfeld::setFloatValue(float wert) {
    m_wert = wert;
    m_gesetzt = zahltext(wert, m_nachkommastellen);
    setText(m_gesetzt);
}

void Zahlfeld::setIntValue(int wert) {
    m_wert = float(wert);
    m_gesetzt = QString::number(wert);
    setText(m_gesetzt);
}

float Zahlfeld::floatValue() const {
    const QString t = text();
    // 22.857 shown as "22.9" reads back as 22.857.
    return t == m_gesetzt ? m_wert : fuehrendeZahl(t);
}

int Zahlfeld::intValue() const {
    return abschneiden(floatValue());
}

void Zahlfeld::setEingabe(bool an) {
    setReadOnly(!an);
    if (an && !validator()) {
        static const QRegularExpression messwert(QStringLiteral("\\d{1,4}([.,]\\d{0,3})?"));
        setValidator(new QRegularExpressionValidator(messwert, this));
    }
}

void Zahlfeld::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange)
        setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
    QLineEdit::changeEvent(event);
}

void Zahlfeld::focusOutEvent(QFocusEvent* event) {
    // Must precede the base call, which may emit editingFinished: the old text is back by then.
    if (!isReadOnly() && !hasAcceptableInput()) {
        setText(m_gesetzt);
        setModified(false);
    }
    QLineEdit::focusOutEvent(event);
}
