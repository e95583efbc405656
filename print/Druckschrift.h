#pragma once

#include <QFont>
#include <QStringList>

// Helvetica, or the sans-serif font closest to it in its widths, so that printed titles and
// columns keep their places; unhinted, so that the widths are the font's own at every size.
QFont druckschrift();
