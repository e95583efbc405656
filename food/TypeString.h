#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace typedstream {

// Parsed form of a type string: codes, [N t] arrays and {name=t...} structs.
struct TypeNode {
    char code = 0;
    qint64 count = 0;             // '[': number of elements
    std::vector<TypeNode> fields; // '[': the element type; '{': the fields
};

// Throws ArchiveError(at, ...) for an empty or malformed type string or an unknown code.
std::vector<TypeNode> parseTypeString(const QByteArray& types, qint64 at);

} // namespace typedstream
