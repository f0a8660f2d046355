#include "store/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

int systemSync(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

AtomicFile::Sync& currentSync() {
    static AtomicFile::Sync sync = &systemSync;
    return sync;
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString AtomicFile::whyNotWritable(const QString& folder, const QString& otherwise) {
    // Qt words some of these failures with the file's path ("Existing file ... is not writable"); the file
    // system's own condition is what the student can act on.
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly())
        return errnoText(EROFS);
    if (storage.isValid() && storage.bytesAvailable() == 0)
        return errnoText(ENOSPC);
    return otherwise;
}

void AtomicFile::setSyncForTesting(Sync sync) {
    currentSync() = sync ? std::move(sync) : Sync(&systemSync);
}

AtomicFile::Result AtomicFile::failure(const QString& reason) {
    return {false, reason};
}

AtomicFile::Result AtomicFile::replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(whyNotWritable(QFileInfo(path).absolutePath(), file.errorString()));
    // Every step is checked before the rename: commit() alone has been seen to rename a temporary file whose
    // buffered bytes never reached the disk.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    if (const int error = currentSync()(file.handle()); error != 0) {
        file.cancelWriting();
        return failure(errnoText(error));
    }
    struct stat written {};
    if (::fstat(file.handle(), &written) != 0 || written.st_size != bytes.size()) {
        file.cancelWriting();
        return failure(QStringLiteral("the file was written short"));
    }
    if (!file.commit())
        return failure(file.errorString());
    return {true, {}};
}
