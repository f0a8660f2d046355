// Strumvalen Guitar tests - a file system that is full or read-only, for real.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

/// A 2 MB tmpfs mounted on a temporary folder, which a test fills to its last byte or makes read-only, so the
/// program's writes there fail as they do on a full or read-only disk. Mounting needs root (the test command
/// runs as root); where it is refused, `isMounted` is false, `why` says so and the folder is an ordinary one, on
/// which the test puts a failing sync in place of the full disk.
class FullFileSystem {
public:
    FullFileSystem();
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool isMounted() const { return mounted; }
    const QString& why() const { return reason; }
    /// The folder, ending in '/'.
    QString path() const { return dir.path() + QLatin1Char('/'); }

    /// Takes every byte left: from now on no write fits.
    void fill();
    /// Gives the space taken by `fill` back.
    void makeRoom();
    /// Remounts it read-only, or writable again.
    void setReadOnly(bool readOnly);

    /// Every file in it with its bytes, the space taken by `fill` left out: a leftover temporary file shows as
    /// well as a changed one.
    std::map<QString, QByteArray> files() const;

private:
    QString fillerPath() const { return path() + QStringLiteral(".filler"); }

    QTemporaryDir dir;
    bool mounted = false;
    QString reason;
};
