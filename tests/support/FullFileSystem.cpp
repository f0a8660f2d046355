/*
 * Mounts a small tmpfs over a temporary folder so that writes there fail with the kernel's own
 * errors. The constructor settles whether the mount worked, and fill and setReadOnly do nothing
 * when it did not. makeRoom undoes fill by deleting the filler file.
 */
#include "support/FullFileSystem.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const char* const OPTIONS = "size=2m,mode=0755";

} // namespace

FullFileSystem::FullFileSystem() {
    const QByteArray target = QFile::encodeName(dir.path());
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, OPTIONS) == 0)
        mounted = true;
    else
        reason = QStringLiteral("a tmpfs could not be mounted (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

FullFileSystem::~FullFileSystem() {
    // MNT_DETACH lets the unmount go through while a file is still open; dir removes the folder
    // only after this body has run.
    if (mounted)
        ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
}

void FullFileSystem::fill() {
    if (!mounted)
        return;
    const int fd = ::open(QFile::encodeName(fillerPath()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    // Large writes first, then single bytes, so not even the tail of the last page is left.
    const std::vector<char> block(64 * 1024, 'x');
    // Halving leads from 65536 down to 1, and each size repeats until a write fails or comes up
    // short.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::fsync(fd);
    ::close(fd);
}

void FullFileSystem::makeRoom() {
    QFile::remove(fillerPath());
}

void FullFileSystem::setReadOnly(bool readOnly) {
    if (!mounted)
        return;
    // A remount keeps the files; leaving MS_RDONLY out makes the mount writable again.
    unsigned long flags = MS_REMOUNT;
    if (readOnly)
        flags |= MS_RDONLY;
    ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", flags, OPTIONS);
}

std::map<QString, QByteArray> FullFileSystem::files() const {
    std::map<QString, QByteArray> all;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.fileName() == fillerPath())
            continue;
        all[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return all;
}
