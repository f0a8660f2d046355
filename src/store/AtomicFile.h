// Strumvalen Guitar - replacing a file whole, or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// Writes a file aside and renames it over the old one only once the new bytes are proven on disk: written,
/// flushed, synced and of the right size. Any failure leaves the old file exactly as it was.
///
/// A plain write-and-rename is not enough: a small write stays in the file object's buffer, so a full disk
/// shows only when the buffer is flushed, and a rename that follows an unnoticed short write replaces a
/// student's file with an empty one.
class AtomicFile {
public:
    /// What a replace came to: success, or the reason it failed in words a student can read ("No space left
    /// on device").
    struct Result {
        bool written = false;
        QString reason;
        explicit operator bool() const { return written; }
    };

    static Result replace(const QString& path, const QByteArray& bytes);

    /// Why nothing can be written in `folder` when its file system is read-only or full; `otherwise` when it is
    /// neither.
    static QString whyNotWritable(const QString& folder, const QString& otherwise);

    /// Makes `fd` durable; 0 on success, else an errno value. The system's fsync unless a test put a failing
    /// one in its place (for machines where a full file system cannot be mounted).
    using Sync = std::function<int(int fd)>;
    static void setSyncForTesting(Sync sync);

private:
    static Result failure(const QString& reason);
};
