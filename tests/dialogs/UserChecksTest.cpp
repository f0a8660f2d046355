// The rules for new students' names and passwords, and the message each broken rule gets, in order.
#include "dialogs/UserChecks.h"

#include <gtest/gtest.h>

namespace {

// This takes the place of the lookup among registered students, with one name taken in any letter
// case.
bool takenIfBeta(const QString& name) {
    return name.compare(QStringLiteral("beta"), Qt::CaseInsensitive) == 0;
}

} // namespace

TEST(UserChecksTest, NewUserFormGetsTheFirstBrokenRulesMessage) {
    // An empty message means that the form is accepted. The lengths are tried at the edge: 12
    // characters pass and 13 do not. "A?" breaks two rules and gets the message about characters,
    // so those are checked before the length.
    const struct {
        const char* name;
        const char* password;
        const char* again;
        const char* message;
    } cases[] = {
        {"Anna", "", "", ""},
        {"Anna", "secret1", "SECRET1", ""},
        {"An", "", "", "Please enter at least 3 characters"},
        {"Abcdefghijklm", "", "", "Please enter no more than 12 characters"},
        {"Abcdefghijkl", "", "", ""},
        {"An na", "", "", "You must only input Letters or Digits (no Spaces)"},
        {"A?", "", "", "You must only input Letters or Digits (no Spaces)"},
        {"", "", "", "Please enter at least 3 characters"},
        {"BETA", "", "", "The name you typed in is already taken!"},
        {"Anna", "pass word", "pass word", "Passwords must contain only Letters or Digits"},
        {"Anna", "abcdefghijklm", "abcdefghijklm", "Passwords can be up to 12 characters long"},
        {"Anna", "one", "two", "The two passwords must be the same..."},
        {"Anna", "one", "", "The two passwords must be the same..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password + " / " + c.again);
        EXPECT_EQ(UserChecks::newUserProblem(QString::fromLatin1(c.name), QString::fromLatin1(c.password),
                                             QString::fromLatin1(c.again), takenIfBeta)
                      .toStdString(),
                  c.message);
    }
}

// The lookup is passed in as a function, so counting its calls shows when the name is compared
// with those registered.
TEST(UserChecksTest, ATakenNameIsAskedAboutOnlyOnceTheNameIsWellFormed) {
    int asked = 0;
    const auto counting = [&asked](const QString&) {
        // The comma counts the call and then returns false, so the name is reported as free.
        return ++asked, false;
    };
    // "x y" is long enough but has a space, and "xy" has good characters but is one too short.
    // Either fault must end the check before the lookup.
    UserChecks::newUserProblem(QStringLiteral("x y"), {}, {}, counting);
    UserChecks::newUserProblem(QStringLiteral("xy"), {}, {}, counting);
    EXPECT_EQ(asked, 0);
    // Three characters is the shortest name allowed, and it must be looked up once, not twice.
    UserChecks::newUserProblem(QStringLiteral("xyz"), {}, {}, counting);
    EXPECT_EQ(asked, 1);
}

TEST(UserChecksTest, ChangePasswordFormChecksInOrder) {
    // Whether the old password matches is decided by the caller and handed in as oldMatches. The
    // row "b d", "n w", "x" breaks several rules and gets the message about the old password,
    // which is therefore checked first. "o d" shows that an old password is checked for its
    // characters even when it matches, and the row of empty fields passes, which is how a password
    // is removed.
    const struct {
        bool oldMatches;
        const char* old;
        const char* password;
        const char* again;
        const char* message;
    } cases[] = {
        {true, "old", "new", "NEW", ""},
        {true, "", "", "", ""},
        {false, "bad", "new", "new", "The Old password is incorrect...Try Again"},
        {false, "b d", "n w", "x", "The Old password is incorrect...Try Again"},
        {true, "old", "n w", "n w", "You must only input Letters or Digits"},
        {true, "o d", "new", "new", "You must only input Letters or Digits"},
        {true, "old", "abcdefghijklm", "abcdefghijklm", "Passwords can be up to 12 characters long"},
        {true, "old", "one", "two", "The two New passwords must be the same...Try Again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.old) + " / " + c.password + " / " + c.again);
        EXPECT_EQ(UserChecks::changePasswordProblem(c.oldMatches, QString::fromLatin1(c.old),
                                                    QString::fromLatin1(c.password), QString::fromLatin1(c.again))
                      .toStdString(),
                  c.message);
    }
}
