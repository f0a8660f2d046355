// Strumvalen Guitar - the student who is logged on, his time and his quiz passes.
#pragma once

#include "session/ProgressText.h"
#include "session/QuizTally.h"
#include "session/UnsavedStudents.h"
#include "store/ProfileStore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class KeySignature;
class SessionListener;

/// One student's session: who is logged on, the time he has logged and the quizzes he has passed. Every pass and
/// every change of student is written to his profile at once (each write replaces the file whole), so a crash or a
/// power cut loses at most the minutes since the last pass. A profile that cannot be written stays in memory and
/// goes with the next write that holds; nothing answered while nobody is logged on is recorded.
class StudentSession {
public:
    /// Milliseconds since the epoch.
    using Now = std::function<qint64()>;
    /// Whether the student is on the user list, or a new student whose profile and line could not be written
    /// yet and are written with the next save that holds.
    enum class Registration { Listed, Pending };

    StudentSession(UserFolder::FileBase fileBase, Now now);

    /// Who hears of changes of student and of failed writes; none at first.
    void setListener(SessionListener* newListener) { listener = newListener; }

    bool isLoggedOn() const { return !file.isEmpty(); }
    const QString& studentName() const { return name; }
    const QString& studentFile() const { return file; }
    /// The profile store, holding the logged-on student's profile.
    ProfileStore& store() { return en; }
    const ProfileStore& store() const { return en; }
    /// The profile files that students kept unsaved hold, which no new student may be given.
    QStringList unsavedFiles() const { return unsaved.files(); }

    /// Logs `studentName` on with `profile` (read whole and, where he has a password, checked). The student who
    /// was on is saved first; when that fails he is kept in memory and saved with the next save that holds. This
    /// session's passes start afresh. Then the listener hears of the change and, when a write failed, the student is
    /// told once.
    void logOn(const QString& studentName, const QString& profileFile, ProfileStore profile,
               Registration registration = Registration::Listed, bool applyPreferences = true);

    /// One pass of quiz number `quiz` in `key`: counted for this session and, with a student on, added to his
    /// profile and written at once. False when a student is on and the write failed (the pass stays in memory and
    /// goes with the next save).
    bool recordPass(int quiz, const KeySignature& key, int right, int wrong);

    /// Writes the time since the last save with the student's profile, and every student kept unsaved. False,
    /// after telling the student, when a write failed.
    bool save();

    /// This session's passes, one tally per quiz of the catalogue in its order.
    const std::vector<QuizTally>& tallies() const { return sessionTallies; }
    const QuizTally& tallyOf(int quiz) const;

    /// The logged-on student's progress report at `moment`; "" while nobody is logged on.
    QString progressText(const QDateTime& moment) const;

    /// When the student logged on, in milliseconds since the epoch.
    qint64 logOnTime() const { return loggedOnAt; }

    /// The one line that says whose progress could not be written and why; `keptForLater` while the program
    /// runs on and will try again.
    static QString unsavedMessage(const QStringList& names, const QString& reason, bool keptForLater);

private:
    /// Saves the student who is on before another takes his place; one who cannot be written is kept unsaved.
    /// The names of the students whose save failed just now (none, or him), with why.
    std::pair<QStringList, QString> leaveStudent();
    /// The time since the last save, and the window places, added to the held profile.
    void addTimeToProfile();
    /// Writes the held profile (registering a new student first); false, with the store saying why, when not.
    bool writeCurrentStudent();
    void tell(const QString& message);
    void startTallies();

    Now now;
    ProfileStore en;
    QString name;
    QString file;
    bool listed = true;
    UnsavedStudents unsaved;
    SessionListener* listener = nullptr;
    qint64 loggedOnAt = 0;
    qint64 timeCountedTo = 0;
    /// The profile's log and totals as they were at log-on: the report's "before this session".
    qint64 logAtLogOn = 0;
    std::vector<ProgressText::Total> totalsAtLogOn;
    std::vector<QuizTally> sessionTallies;
};
