/*
 * Checks the new-user and change-password forms against the rules for names and passwords. Both
 * functions test one rule at a time and return at the first that fails, so the order of the tests
 * decides which message the student sees; an empty string means no objection. What counts as a
 * letter or digit is left to Mode.
 */
#include "dialogs/UserChecks.h"

#include "modes/Mode.h"

namespace {

bool checkLetterDigit(const QString& text) {
    return Mode::checkLetterDigit(text);
}

} // namespace

QString UserChecks::newUserProblem(const QString& name, const QString& password, const QString& again,
                                   const std::function<bool(const QString&)>& nameTaken) {
    if (!checkLetterDigit(name))
        return QStringLiteral("You must only input Letters or Digits (no Spaces)");
    // Both limits are themselves allowed: 3 and 12 characters pass, 2 and 13 do not.
    if (name.size() < MIN_NAME)
        return QStringLiteral("Please enter at least 3 characters");
    if (name.size() > MAX_NAME)
        return QStringLiteral("Please enter no more than 12 characters");
    if (nameTaken(name))
        return QStringLiteral("The name you typed in is already taken!");
    if (!checkLetterDigit(password) || !checkLetterDigit(again))
        return QStringLiteral("Passwords must contain only Letters or Digits");
    if (password.size() > MAX_PASSWORD || again.size() > MAX_PASSWORD)
        return QStringLiteral("Passwords can be up to 12 characters long");
    // "Abc1" and "aBC1" count as the same password here.
    if (password.compare(again, Qt::CaseInsensitive) != 0)
        return QStringLiteral("The two passwords must be the same...");
    return {};
}

QString UserChecks::changePasswordProblem(bool oldMatches, const QString& old, const QString& password,
                                          const QString& again) {
    if (!oldMatches)
        return QStringLiteral("The Old password is incorrect...Try Again");
    // The old password is held to letters and digits too, but not to the length limit.
    if (!checkLetterDigit(old) || !checkLetterDigit(password) || !checkLetterDigit(again))
        return QStringLiteral("You must only input Letters or Digits");
    if (password.size() > MAX_PASSWORD || again.size() > MAX_PASSWORD)
        return QStringLiteral("Passwords can be up to 12 characters long");
    if (password.compare(again, Qt::CaseInsensitive) != 0)
        return QStringLiteral("The two New passwords must be the same...Try Again");
    return {};
}
