#pragma once

#include "Archive.h"

class QIODevice;

namespace typedstream {

// Writes a generic tree as NSArchiver does: objects by identity (table index), classes, shared
// strings and C strings by text, every number in its smallest form. Throws ArchiveError when a
// value does not match its type code or the device refuses the bytes.
class ArchiveWriter {
public:
    static QByteArray write(const Archive& archive);
    static void write(const Archive& archive, QIODevice& device);
};

} // namespace typedstream
