#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Keeping a file that cannot be read under another name, so that no save writes over it.
namespace Beiseitelegen {

// The name it is kept under: "<path>.unlesbar-<date>", with "-2", "-3", … appended for more the
// same day. A name is taken when a file of that name exists, or one of that name followed by any
// of begleiter (the files that belong to it, such as a database's journal).
QString ziel(const QString& path, const QStringList& begleiter = {});

struct Ergebnis {
    // Where it is kept now.
    std::optional<QString> nach;
    // Why it could not be moved; it then stays where it is.
    std::optional<QString> nichtBeiseitegelegt;
};

// Moves path to ziel(path, begleiter), and with it each "<path><begleiter>" that exists to
// "<ziel><begleiter>".
Ergebnis verschieben(const QString& path, const QStringList& begleiter = {});

// What became of it, for the user: where it is kept now, or that it stays under its own name and
// why, and that it is not written over. Empty when it was neither moved nor tried.
QString verbleib(const QString& path, const Ergebnis& ergebnis);

} // namespace Beiseitelegen
