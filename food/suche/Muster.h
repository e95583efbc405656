#pragma once

#include <QByteArrayView>

// A text searched for in a long run of UTF-8 names: positions whose first and last bytes fit are
// looked for sixteen at a time, and only those compared in full. A UTF-8 text found in UTF-8
// always begins where a character begins.
class Muster {
public:
    explicit Muster(QByteArrayView text) : m_text(text) {}

    qsizetype size() const { return m_text.size(); }

    // Where it next begins from ab on, or -1.
    qsizetype finden(QByteArrayView in, qsizetype ab) const;

private:
    QByteArrayView m_text;
};
