// Strumvalen Guitar tests - a private program folder with a profile store on it.
#pragma once

#include "store/ProfileStore.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

/// A temporary folder holding the program's folder "program/" and room beside it, so a test can plant files
/// that a careless store would reach through "../". Stores made here date new profiles by a fixed clock
/// and hash passwords at the least cost.
class StoreFolder {
public:
    static constexpr qint64 CREATED = 1'700'000'000'123;

    StoreFolder();

    /// The program's folder, ending in '/'.
    QString programPath() const;
    /// The folder around the program's folder, ending in '/'.
    QString outerPath() const;

    ProfileStore makeStore() const;

    /// Writes `bytes` to `path`, relative to the program's folder, making folders on the way.
    void write(const QString& path, const QByteArray& bytes) const;
    /// The bytes at `path`, relative to the program's folder (empty when missing).
    QByteArray bytes(const QString& path) const;

    /// Every file under the outer folder with its contents, for checking that nothing changed.
    std::map<QString, QByteArray> snapshot() const;

private:
    QTemporaryDir dir;
};
