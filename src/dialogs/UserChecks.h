// Strumvalen Guitar - the rules for students' names and passwords, with the message each broken rule gets.
#pragma once

#include <QString>

#include <functional>

/// Names: letters and digits only, 3 to 12 of them, unique whatever the letter case. Passwords: letters and
/// digits only, at most 12, compared whatever the letter case; an empty password means none. Each check
/// returns the message for the first rule broken, in the order the student should hear them, or "" when all hold.
class UserChecks {
public:
    static constexpr int MIN_NAME = 3;
    static constexpr int MAX_NAME = 12;
    static constexpr int MAX_PASSWORD = 12;

    /// The new-user form; `nameTaken` is asked only once the name itself is well formed.
    static QString newUserProblem(const QString& name, const QString& password, const QString& again,
                                  const std::function<bool(const QString&)>& nameTaken);

    /// The change-password form; `oldMatches` tells whether the old password is right.
    static QString changePasswordProblem(bool oldMatches, const QString& old, const QString& password,
                                         const QString& again);
};
