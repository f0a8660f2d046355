/*
 * Builds a throwaway tree for the store's tests, with the store's folder one level below the
 * temporary root so that a path through "../" still lands inside the tree. Paths given to write
 * and bytes start at the inner folder, while snapshot walks the whole root and uses full paths as
 * keys.
 */
#include "StoreFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

StoreFolder::StoreFolder() {
    QDir().mkpath(programPath());
}

QString StoreFolder::programPath() const {
    return outerPath() + QStringLiteral("program/");
}

QString StoreFolder::outerPath() const {
    return dir.path() + QLatin1Char('/');
}

ProfileStore StoreFolder::makeStore() const {
    const QString base = programPath();
    return ProfileStore([base](const QString& name) -> QString { return base + name; }, [] { return CREATED; },
                        PasswordCost::Minimum);
}

void StoreFolder::write(const QString& path, const QByteArray& bytes) const {
    // cleanPath folds "program/../x" into "x" beside the program's folder, so only the target's
    // real parents are made.
    const QString target = QDir::cleanPath(programPath() + path);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray StoreFolder::bytes(const QString& path) const {
    QFile file(programPath() + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<QString, QByteArray> StoreFolder::snapshot() const {
    std::map<QString, QByteArray> files;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // The marker keeps an unreadable file distinct from an empty one.
        files[path] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}
