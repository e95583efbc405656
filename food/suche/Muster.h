#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <vector>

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

// The name that a place in a run of names lies in, looked for from the name erster on: mostly that
// one, else found by halving among the names before ende. anfang holds where each name begins and,
// after the last, where it ends.
inline qsizetype nameBei(const std::vector<quint32>& anfang, qsizetype erster, qsizetype ende,
                         qsizetype stelle) {
    if (stelle < qsizetype(anfang[size_t(erster) + 1]))
        return erster;
    return qsizetype(
               std::upper_bound(anfang.begin() + erster, anfang.begin() + ende, quint32(stelle)) -
               anfang.begin()) -
           1;
}
