#pragma once

#include <QString>

#include <memory>

// Texts that strings point into without holding them (QString::fromRawData), for lists of a
// million names that would otherwise take a copy of every name. What such a string points into is
// kept here until the program ends, so that no copy of it, wherever it is kept, can outlive it.
namespace Bleibendetexte {

// Keeps the text, and what holds it, until the program ends.
void behalten(const QString& text, std::shared_ptr<const void> halter);

// A string over part of a text that was kept.
inline QString teil(QStringView stueck) {
    return QString::fromRawData(stueck.data(), stueck.size());
}

} // namespace Bleibendetexte
