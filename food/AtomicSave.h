#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class QSaveFile;

// The one way the program replaces a file: the bytes go to a temporary file beside it, which
// takes the file's place only once it is complete, so that the previous file stays whole
// whatever fails and whenever the process ends.
namespace AtomicSave {

// Writes bytes to path. Returns why it failed, for the user, or none on success.
std::optional<QString> write(const QString& path, QByteArrayView bytes);
// The same for bytes in several pieces, written one after the other.
std::optional<QString> write(const QString& path, std::span<const QByteArrayView> teile);

// How the bytes reach the temporary file; returns what QIODevice::write returns. Tests put in
// one that fails (a disk that fills up, an I/O error); none restores the plain write.
using Writer = std::function<qint64(QSaveFile& file, QByteArrayView bytes)>;
void setWriterForTesting(Writer writer);

// How the written bytes are put onto the disk; returns what fsync returns, with errno set on
// failure. Tests put in one that fails (ENOSPC, EIO); none restores fsync.
using Syncer = std::function<int(int fileDescriptor)>;
void setSyncerForTesting(Syncer syncer);

} // namespace AtomicSave
