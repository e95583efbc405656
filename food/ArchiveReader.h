#pragma once

#include "Archive.h"

class QIODevice;

namespace typedstream {

// Parses a little-endian "streamtyped" archive into its generic tree. Every malformed input ends
// in an ArchiveError naming the offset; nothing is allocated that the input cannot back.
class ArchiveReader {
public:
    // Largest input accepted, so a huge or endless device cannot exhaust memory.
    static constexpr qint64 maximumSize = 512LL * 1024 * 1024;

    static Archive read(const QByteArray& data, StreamStatistics* statistics = nullptr);
    static Archive read(QIODevice& device, StreamStatistics* statistics = nullptr);
    // All bytes of the device, up to maximumSize; throws ArchiveError beyond it or on a read error.
    static QByteArray readAll(QIODevice& device);
};

} // namespace typedstream
