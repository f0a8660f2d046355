/*
 * Carries a student's work from the session into his profile and on to disk. logOn first writes
 * out the student who is leaving, then installs the new profile and freezes its log and totals as
 * the report's starting point. With a student on, a pass goes two ways: into the session tallies,
 * and into `en`, which is written at once. An empty `file` means nobody is on, and passes then
 * reach the tallies alone. Profiles that fail to write as their student leaves wait in `unsaved`,
 * which a change of student and save() both try again.
 */
#include "session/StudentSession.h"

#include "catalogue/QuizCatalogue.h"
#include "session/SessionListener.h"

#include <algorithm>

// `en` is given the member `now`, since `clock` has been moved from by then; this needs `now`
// declared before `en` in the class.
StudentSession::StudentSession(UserFolder::FileBase fileBase, Now clock)
    : now(std::move(clock)), en(std::move(fileBase), now) {
    startTallies();
}

void StudentSession::startTallies() {
    sessionTallies.clear();
    sessionTallies.reserve(QuizCatalogue::quizNumbers.size());
    for (int quiz : QuizCatalogue::quizNumbers)
        sessionTallies.emplace_back(static_cast<int16_t>(quiz), int16_t{0}, 0, 0, 0);
}

const QuizTally& StudentSession::tallyOf(int quiz) const {
    const auto found = std::find_if(sessionTallies.begin(), sessionTallies.end(),
                                    [quiz](const QuizTally& tally) { return tally.getID() == quiz; });
    return found != sessionTallies.end() ? *found : sessionTallies.front();
}

void StudentSession::logOn(const QString& studentName, const QString& profileFile, ProfileStore profile,
                           Registration registration, bool applyPreferences) {
    // Must come before any member changes: it writes `en`, `name` and `file` as the leaving
    // student left them. If he logs straight back on after a failed write, the take below returns
    // the profile just kept, not the older one passed in.
    auto [failed, reason] = leaveStudent();
    if (std::optional<UnsavedStudents::Student> kept = unsaved.take(profileFile)) {
        profile = std::move(kept->store);
        registration = kept->listed ? Registration::Listed : Registration::Pending;
    }
    en = std::move(profile);
    listed = registration == Registration::Listed;
    name = studentName;
    file = profileFile;
    loggedOnAt = timeCountedTo = now();
    // Copied now because recordPass adds to `en` as well: with 5 passes stored and 2 made since,
    // `en` holds 7, while the report needs 5 and 2 apart.
    logAtLogOn = en.getCachedLog();
    totalsAtLogOn = ProgressText::totalsOf(en);
    startTallies();
    if (listener)
        listener->studentChanged(applyPreferences);
    if (!listed) {
        failed << name;
        if (reason.isEmpty())
            reason = en.lastFailure();
    }
    if (!failed.isEmpty())
        tell(unsavedMessage(failed, reason, true));
}

std::pair<QStringList, QString> StudentSession::leaveStudent() {
    if (file.isEmpty())
        return {};
    // Comes before the write and before the copy into `unsaved`, so either one carries his time up
    // to this moment.
    addTimeToProfile();
    QStringList failed;
    QString reason;
    if (!writeCurrentStudent()) {
        failed << name;
        reason = en.lastFailure();
        unsaved.keep({name, file, listed, en});
    }
    // Those kept from before were told about when they failed; they are only tried again here.
    unsaved.writeAll();
    return {failed, reason};
}

bool StudentSession::recordPass(int quiz, const KeySignature& key, int right, int wrong) {
    const auto tally = std::find_if(sessionTallies.begin(), sessionTallies.end(),
                                    [quiz](const QuizTally& record) { return record.getID() == quiz; });
    if (tally == sessionTallies.end())
        return true;
    tally->bumpUpProg(key, right, wrong);
    if (!isLoggedOn())
        return true;
    // A tally of this pass alone is merged. The session tally would bring its earlier passes along
    // and count them again at the second pass.
    QuizTally pass(static_cast<int16_t>(quiz), 0, 0, 0, 0);
    pass.bumpUpProg(key, right, wrong);
    std::vector<ProgressText::Total> totals = ProgressText::totalsOf(en);
    ProgressText::mergeInto(totals, {pass});
    ProgressText::storeTotals(totals, en);
    addTimeToProfile();
    return writeCurrentStudent();
}

void StudentSession::addTimeToProfile() {
    // The time is counted once, however often the profile is written.
    const qint64 moment = now();
    // Adds just the stretch since the last count: on at 1000, counted at 4000 and at 6000, the log
    // grows by 3000, then 2000.
    en.setCachedLog(en.getCachedLog() + moment - timeCountedTo);
    timeCountedTo = moment;

    std::vector<int32_t>& preferences = en.getCachedPrefs();
    // Fills a short list with zeros before the listener gets it; the maximum keeps a longer list
    // from being cut.
    preferences.resize(std::max<size_t>(preferences.size(), ProfileStore::PREF_NUM_PREFS), 0);
    if (listener)
        listener->rememberWindowPlaces(preferences);
}

bool StudentSession::writeCurrentStudent() {
    if (listed)
        return en.writeReg(file);
    const std::optional<QString> registered = en.registerHeld(name, file);
    if (!registered)
        return false;
    // Later writes use the file name the registration returned, and `listed` keeps him from being
    // registered twice.
    file = *registered;
    listed = true;
    return true;
}

bool StudentSession::save() {
    QStringList failed;
    QString reason;
    if (isLoggedOn()) {
        addTimeToProfile();
        if (!writeCurrentStudent()) {
            failed << name;
            reason = en.lastFailure();
        }
    }
    // Tried even when the current student's write failed; his reason is then the one reported.
    if (!unsaved.writeAll()) {
        failed << unsaved.names();
        if (reason.isEmpty())
            reason = unsaved.lastFailure();
    }
    if (failed.isEmpty())
        return true;
    tell(unsavedMessage(failed, reason, false));
    return false;
}

QString StudentSession::progressText(const QDateTime& moment) const {
    if (!isLoggedOn())
        return {};
    ProgressText::Input input;
    input.userName = name;
    input.now = moment;
    // The session's length comes from the session's own clock, not from `moment`.
    input.periodMs = now() - loggedOnAt;
    input.storedLogMs = logAtLogOn;
    input.stored = totalsAtLogOn;
    input.period = sessionTallies;
    return ProgressText::getProgressText(input);
}

QString StudentSession::unsavedMessage(const QStringList& names, const QString& reason, bool keptForLater) {
    QStringList whose;
    for (const QString& student : names)
        whose << student + QStringLiteral("'s");
    // Both values go in by one arg call, so a "%2" inside a name stays as typed. Names "A" and "B"
    // give "A's and B's progress".
    QString line = QStringLiteral("Unable to write user registration file. %1 progress could not be saved (%2)")
                       .arg(whose.join(QStringLiteral(" and ")), reason);
    line += keptForLater ? QStringLiteral("; it is kept and saved as soon as the disk can be written.")
                         : QStringLiteral(".");
    return line;
}

void StudentSession::tell(const QString& message) {
    if (listener)
        listener->tellStudent(message);
}
