// Strumvalen Guitar - students whose work could not be written yet.
#pragma once

#include "store/ProfileStore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// The students the program has moved on from (another student logged on) while their profiles could not be
/// written, on a full or read-only disk: each kept whole in memory and written with the next save that holds,
/// so a student's progress outlives a failing disk for as long as the program runs. A student created while
/// nothing could be written is kept unlisted: his profile and his line on the user list are written together
/// once they can be.
class UnsavedStudents {
public:
    struct Student {
        QString name;
        QString file;
        bool listed = true; // false: not yet on the user list, and his file not yet written
        ProfileStore store; // holding his profile as it should be on disk
    };

    /// Keeps `student`, in place of anything kept for his file.
    void keep(Student student);

    /// Takes out what is kept for `file`: a student who logs on again works on from his unsaved profile.
    std::optional<Student> take(const QString& file);

    /// Writes every kept student; those written leave. True when none is left; else `lastFailure` says why.
    bool writeAll();

    QStringList names() const;
    /// The profile files kept students hold or will take, so no new student is given one of them.
    QStringList files() const;
    const QString& lastFailure() const { return failure; }

private:
    bool write(Student& student);

    std::vector<Student> students;
    QString failure;
};
