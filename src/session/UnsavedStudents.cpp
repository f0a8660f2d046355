/*
 * Holds at most one unsaved profile per file and retries them on request. A profile leaves the
 * list by being written, by being taken back at log-on, or by being replaced with a newer one for
 * the same file.
 */
#include "session/UnsavedStudents.h"

#include <algorithm>

void UnsavedStudents::keep(Student student) {
    // Drops the older copy, which could otherwise be written after the newer one and undo it.
    take(student.file);
    students.push_back(std::move(student));
}

std::optional<UnsavedStudents::Student> UnsavedStudents::take(const QString& file) {
    const auto at = std::find_if(students.begin(), students.end(), [&](const Student& s) { return s.file == file; });
    if (at == students.end())
        return std::nullopt;
    Student found = std::move(*at);
    students.erase(at);
    return found;
}

bool UnsavedStudents::writeAll() {
    failure.clear();
    std::erase_if(students, [this](Student& student) { return write(student); });
    return students.empty();
}

bool UnsavedStudents::write(Student& student) {
    if (student.listed) {
        if (student.store.writeReg(student.file))
            return true;
    } else if (student.store.registerHeld(student.name, student.file)) {
        return true;
    }
    // Keeps the first failure of a round; writeAll clears it before the next, so an old reason
    // never outlives a good write.
    if (failure.isEmpty())
        failure = student.store.lastFailure();
    return false;
}

QStringList UnsavedStudents::names() const {
    QStringList all;
    for (const Student& student : students)
        all << student.name;
    return all;
}

QStringList UnsavedStudents::files() const {
    QStringList all;
    for (const Student& student : students)
        all << student.file;
    return all;
}
