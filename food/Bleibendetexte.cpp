/*
 * Keeps each text with its holder until the program ends, under a lock; texts are compared by
 * buffer address, so equal texts in separate buffers are both kept.
 */
#include "Bleibendetexte.h"

#include <mutex>
#include <vector>

namespace Bleibendetexte {

void behalten(const QString& text, std::shared_ptr<const void> halter) {
    static std::mutex schutz;
    static std::vector<std::pair<QString, std::shared_ptr<const void>>> behalten;
    const std::lock_guard sperre(schutz);
    // A text kept already is kept once.
    for (const auto& [t, h] : behalten)
        if (t.constData() == text.constData() && h == halter)
            return;
    behalten.emplace_back(text, std::move(halter));
}

} // namespace Bleibendetexte
