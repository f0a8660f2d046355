// Strumvalen Guitar - the bytes of a profile file.
#pragma once

#include "store/Profile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

/// Turns a profile into the bytes of its file and back. The file is big-endian, field by field in profile
/// order; texts are counted and stored as UTF-16 code units.
///
/// Reading is all or nothing: every length is checked against the bytes left and against the profile's
/// maxima before anything is taken, so a short, damaged or hostile file gives no profile at all rather
/// than half of one. Bytes after the last record are ignored (a new file ends with one more 32-bit zero).
class ProfileFormat {
public:
    /// How a file ends: a new profile carries one more 32-bit zero after its (empty) records; a profile
    /// written back ends with its last record.
    enum class Ending { AfterRecords, ExtraZero };

    /// No legal profile comes near this size; larger files are refused unread.
    static constexpr qsizetype MAX_FILE_SIZE = qsizetype{64} * 1024;

    /// The file's bytes, or nothing for a profile beyond the maxima (which could not be read back).
    static std::optional<QByteArray> write(const Profile& profile, Ending ending);

    /// The profile in `bytes`, or nothing when they do not hold one whole.
    ///
    /// As the format has always been read: a text whose length is 0 or negative is empty; a preference
    /// count of 0 or less gives all preferences 0; a record count of 0 or less (every new file) gives no
    /// records. Then every quiz the program knows but the file lacks gets an empty record, and a short
    /// preference list is filled up with 0.
    static std::optional<Profile> read(QByteArrayView bytes);
};
