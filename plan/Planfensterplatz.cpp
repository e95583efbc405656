/*
 * Plain rectangle arithmetic without state: candidate places are tried in a fixed order and the
 * first that fits is returned. The last place alone may lose height.
 */
#include "Planfensterplatz.h"

#include <algorithm>

namespace Planfensterplatz {

QRect platz(const QRect& verfuegbar, const QRect& hauptfenster, const QRect& freihalten,
            QSize gewuenscht) {
    const QSize groesse = gewuenscht.boundedTo(verfuegbar.size());
    // `groesse` is already bounded by the free area, so the upper limit cannot fall below the
    // lower one. With 1080 rows from 0, a height of 700 and a main window at 500, the top becomes
    // 380.
    const int oben = std::clamp(hauptfenster.top(), verfuegbar.top(),
                                verfuegbar.bottom() + 1 - groesse.height());
    const QRect rechts(QPoint(hauptfenster.right() + 1, oben), groesse);
    const QRect links(QPoint(hauptfenster.left() - groesse.width(), oben), groesse);
    for (const QRect& daneben : {rechts, links})
        if (verfuegbar.contains(daneben))
            return daneben;
    const QRect amRand(QPoint(verfuegbar.right() + 1 - groesse.width(), verfuegbar.top()), groesse);
    if (!amRand.intersects(freihalten))
        return amRand;
    const int unterDemFeld = std::max(freihalten.bottom() + 1, verfuegbar.top());
    return QRect(amRand.left(), unterDemFeld, groesse.width(),
                 std::min(groesse.height(), verfuegbar.bottom() + 1 - unterDemFeld));
}

} // namespace Planfensterplatz
