/*
 * Builds the print font from families tried in order, so a later name serves only where the
 * earlier ones are not installed.
 */
#include "Druckschrift.h"

QFont druckschrift() {
    QFont f;
    f.setFamilies({QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("Nimbus Sans L"), QStringLiteral("TeX Gyre Heros"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
