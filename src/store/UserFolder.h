// Strumvalen Guitar - the students' folder on disk.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

/// The folder "users/" below the program's folder: which files may live there, how one is read and how one
/// is replaced.
///
/// Only two kinds of resource are ever touched: the user list "users/namFile" and the profiles
/// "users/u<N>.z20" for N from 0 to 999, written in decimal without leading zeros. A profile's path is made
/// from its number alone, never from text read from a file. Every file is replaced whole (written aside,
/// flushed, then renamed over the old one), so a crash or a full disk leaves the old file or the new one,
/// never a mixture. Two copies of the program may share the folder: `lock` serialises their changes to the
/// user list and their choice of new profile numbers.
class UserFolder {
public:
    /// Resource name ("users/namFile") to file path; in the program, the resource locator's.
    using FileBase = std::function<QString(const QString&)>;

    static constexpr int MAX_PROFILES = 1000;
    static const QString LIST_RESOURCE;

    /// The profile number of a resource name "users/u<N>.z20", or nothing for any other text.
    static std::optional<int> profileNumber(QStringView resource);

    /// The resource name of profile `number` (0..999).
    static QString profileResource(int number);

    explicit UserFolder(FileBase fileBase);

    /// What reading a file gave: its bytes, or that it is not there, or that it could not be read (or is
    /// larger than `maxBytes`).
    struct Contents {
        enum class Status { Read, Missing, Failed };
        Status status = Status::Failed;
        QByteArray bytes;
    };
    Contents read(const QString& resource, qsizetype maxBytes) const;

    bool exists(const QString& resource) const;

    /// Deletes the file; true when it is gone (or was never there).
    bool remove(const QString& resource) const { return !exists(resource) || QFile::remove(path(resource)); }

    /// Replaces the file whole with `bytes`, creating the folder on first need. False when anything failed;
    /// the old file is then untouched and `lastFailure` says why.
    bool replace(const QString& resource, const QByteArray& bytes) const;

    /// Why the last `replace` failed ("No space left on device"); empty after one that held.
    const QString& lastFailure() const { return failure; }
    /// Records why a write the store was about to make could not be made (a list it could not read first).
    void setFailure(const QString& reason) const { failure = reason; }

    /// Holds the folder's lock (created with the folder if need be) until the result is destroyed; nullptr
    /// when the lock could not be had within a few seconds. A lock left by a copy of the program that died
    /// is taken over: at once when it names a process that is gone, after two seconds when the copy died
    /// before it could name itself in it.
    std::unique_ptr<QLockFile> lock() const;

private:
    QString path(const QString& resource) const { return fileBase(resource); }
    bool makeFolder() const;

    FileBase fileBase;
    mutable QString failure;
};
