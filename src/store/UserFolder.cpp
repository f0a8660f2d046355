#include "store/UserFolder.h"

#include "store/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>

namespace {

const QString FOLDER_RESOURCE = QStringLiteral("users");
const QString LOCK_RESOURCE = QStringLiteral("users/namFile.lock");

/// How long a change waits for another copy of the program to finish its own.
constexpr int LOCK_WAIT_MS = 10'000;

/// How old a lock file must be before a copy of the program may take it over. A copy killed after creating
/// the lock file but before writing its process id into it leaves an empty file, which cannot be shown to
/// be dead and is taken over only at this age (Qt's own default, 30 s, is longer than anyone waits). A copy
/// that is alive holds an flock() on its lock file from just after creating it, and a lock file is only
/// taken away when that flock can be had, so a live lock held longer than this is still respected.
constexpr int STALE_LOCK_MS = 2'000;

} // namespace

const QString UserFolder::LIST_RESOURCE = QStringLiteral("users/namFile");

std::optional<int> UserFolder::profileNumber(QStringView resource) {
    const QStringView prefix = u"users/u";
    const QStringView suffix = u".z20";
    if (!resource.startsWith(prefix) || !resource.endsWith(suffix))
        return std::nullopt;
    const QStringView digits = resource.sliced(prefix.size(), resource.size() - prefix.size() - suffix.size());
    if (digits.isEmpty() || digits.size() > 3 || (digits.size() > 1 && digits.front() == u'0'))
        return std::nullopt;
    int number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

QString UserFolder::profileResource(int number) {
    return QStringLiteral("users/u%1.z20").arg(number);
}

UserFolder::UserFolder(FileBase base) : fileBase(std::move(base)) {}

UserFolder::Contents UserFolder::read(const QString& resource, qsizetype maxBytes) const {
    const QFileInfo info(path(resource));
    if (!info.exists())
        return {Contents::Status::Missing, {}};
    // Only a plain file: a pipe or a device in its place would hang or flood the reader.
    QFile file(info.filePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return {};
    return {Contents::Status::Read, bytes};
}

bool UserFolder::exists(const QString& resource) const {
    return QFileInfo::exists(path(resource));
}

bool UserFolder::replace(const QString& resource, const QByteArray& bytes) const {
    if (!makeFolder())
        return false;
    const AtomicFile::Result result = AtomicFile::replace(path(resource), bytes);
    failure = result.reason;
    return result.written;
}

std::unique_ptr<QLockFile> UserFolder::lock() const {
    if (!makeFolder())
        return nullptr;
    auto held = std::make_unique<QLockFile>(path(LOCK_RESOURCE));
    held->setStaleLockTime(STALE_LOCK_MS);
    if (!held->tryLock(LOCK_WAIT_MS)) {
        failure =
            held->error() == QLockFile::LockFailedError
                ? QStringLiteral("the students' folder is in use by another copy of the program")
                : AtomicFile::whyNotWritable(path(FOLDER_RESOURCE), QString::fromLocal8Bit(std::strerror(EACCES)));
        return nullptr;
    }
    return held;
}

bool UserFolder::makeFolder() const {
    if (QDir().mkpath(path(FOLDER_RESOURCE)))
        return true;
    failure = QStringLiteral("the folder \"users\" could not be made");
    return false;
}
