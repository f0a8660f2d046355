// The controller's side of a student's session: his preferences applied at log-on, his time and quiz progress
// written to his profile, and his progress report.
#include "operationModes/StrumvalenMain.h"

#include "global/Pause.h"
#include "noteZone/fretboard/ControlledFretboard.h"
#include "noteZone/staff/ControlledStaff.h"
#include "operationModes/Mode.h"
#include "operationModes/ProgressText.h"

#include <QWidget>

#include <algorithm>

namespace {

/// A preference value, 0 for one the profile does not hold.
int prefAt(const std::vector<int32_t>& prefs, int index) {
    return index < static_cast<int>(prefs.size()) ? prefs[static_cast<size_t>(index)] : 0;
}

void moveWindow(QWidget* window, int x, int y) {
    if (window)
        window->move(x, y);
}

} // namespace

// The order matters here: leaveStudent must still see the old student's en and the tallies held by
// the modes, so these are cleared or replaced only after it has returned.
void StrumvalenMain::logOn(const QString& name, const QString& file, Enigma profile, SessionSetup setup,
                           Registration registration) {
    auto [failed, reason] = leaveStudent();
    startRunsAfresh();
    // A student whose last write failed comes back from memory, because the kept profile can hold
    // progress that the passed one lacks. If he was not yet registered then, he is pending again
    // now.
    if (std::optional<UnsavedStudents::Student> kept = unsaved.take(file)) {
        profile = std::move(kept->store);
        registration = kept->listed ? Registration::Listed : Registration::Pending;
    }
    en = std::move(profile);
    currentListed = registration == Registration::Listed;
    setCurrentStuff(name, file);
    if (modeInUse)
        modeInUse->userMenuOptionsEnable(true);
    if (setup == SessionSetup::Apply)
        setupSession();
    // A pending student is reported as well, after the one who left if that write failed; the
    // reason from the earlier failure is the one shown.
    if (!currentListed) {
        failed << name;
        if (reason.isEmpty())
            reason = en.lastFailure();
    }
    if (!failed.isEmpty())
        tellStudent(unsavedMessage(failed, reason, true));
}

// Books the session and writes the profile. The result names the student whose write failed and
// why; both parts are empty when the write succeeded or nobody was logged on.
std::pair<QStringList, QString> StrumvalenMain::leaveStudent() {
    if (currUserFile.isEmpty())
        return {};
    addSessionToProfile();
    QStringList failed;
    QString reason;
    if (!writeCurrentStudent()) {
        failed << currUser;
        reason = en.lastFailure();
        // The copy of en is needed because logOn overwrites en soon afterwards. The listed flag
        // goes along so that logOn can restore it when the student returns.
        unsaved.keep({currUser, currUserFile, currentListed, en});
    }
    // Those kept from before were told about when they failed; they are only tried again here.
    unsaved.writeAll();
    return {failed, reason};
}

// Without this, answers given before the log-on would be booked to the new student at his first
// save.
void StrumvalenMain::startRunsAfresh() {
    for (Mode* mode : getTestingModes()) {
        if (!mode)
            continue;
        mode->resetTestBlobs();
        mode->endRunUnrecorded(mode == modeInUse);
    }
}

void StrumvalenMain::setupSession() {
    if (currUserFile.isEmpty())
        return;
    const std::vector<int32_t>& p = en.getCachedPrefs();
    if (prefAt(p, Enigma::PREF_SAVE_WINDOW) == 1) {
        if (sheetMusic)
            moveWindow(sheetMusic->getFrame(), prefAt(p, Enigma::PREF_SM_X), prefAt(p, Enigma::PREF_SM_Y));
        if (virtualGuitar) {
            virtualGuitar->prefSize(prefAt(p, Enigma::PREF_INST_SIZE));
            moveWindow(virtualGuitar->getFrame(), prefAt(p, Enigma::PREF_INST_X), prefAt(p, Enigma::PREF_INST_Y));
        }
        if (modeInUse) {
            const bool larger = prefAt(p, Enigma::PREF_MODE_MORELESS) == 1;
            if (modeInUse->isShowingMoreInfo() != larger)
                modeInUse->prefMoreInfo(larger);
            moveWindow(modeInUse->padre, prefAt(p, Enigma::PREF_MODE_X), prefAt(p, Enigma::PREF_MODE_Y));
        }
    }
    // These apply even when window saving is off. Any nonzero hand or sound value counts as 1,
    // while octave numbers need exactly 1.
    flipPrefs(prefAt(p, Enigma::PREF_HAND) == 0 ? 0 : 1, prefAt(p, Enigma::PREF_SOUND) == 0 ? 0 : 1,
              prefAt(p, Enigma::PREF_USE_OCTAVE_NUM) == 1);
}

// Pulls a stray place back: on a screen 1920 wide, x = -30 becomes 0 and x = 2000 becomes 1870,
// leaving 50 pixels of width for the window.
void StrumvalenMain::onScreenIt(QPoint& point) const {
    if (point.x() < 0)
        point.setX(0);
    if (point.y() < 0)
        point.setY(0);
    if (point.x() > screenSize.width())
        point.setX(screenSize.width() - 50);
    if (point.y() > screenSize.height())
        point.setY(screenSize.height() - 50);
}

// The slot is quizBase / 100 - 1, so base 300 lands in slot 2 and nonzero bases must lie between
// 100 and 999. A slot without a mode stays null, so callers test each pointer.
std::array<Mode*, 9> StrumvalenMain::getTestingModes() const {
    std::array<Mode*, 9> modes{};
    for (const ModeEntry& entry : modeTable)
        if (entry.quizBase != 0)
            modes[static_cast<size_t>(entry.quizBase / 100 - 1)] = (this->*entry.field).get();
    return modes;
}

void StrumvalenMain::addSessionToProfile() {
    // The time is counted once, however often progress is saved.
    const qint64 now = Pause::currentTimeMillis();
    // With 600000 ms logged, a start at 1000000 and now at 1060000, the log becomes 660000 and the
    // start moves to 1060000, so the next call adds only what follows.
    en.setCachedLog(en.getCachedLog() + now - thisSessionStartTime);
    thisSessionStartTime = now;

    std::vector<int32_t>& p = en.getCachedPrefs();
    // Grows a short list so that the direct indexing below is valid; the max keeps a longer list
    // from being cut.
    p.resize(std::max<size_t>(p.size(), Enigma::PREF_NUM_PREFS), 0);
    QWidget* staffWindow = sheetMusic ? sheetMusic->getFrame() : nullptr;
    if (p[Enigma::PREF_SAVE_WINDOW] == 1 && staffWindow && staffWindow->isVisible()) {
        // Stores x at xIndex and y in the slot after it, so each Y preference must directly follow
        // its X. A missing window is stored as 0, 0.
        const auto remember = [this, &p](QWidget* window, int xIndex) {
            QPoint place = window ? window->pos() : QPoint();
            onScreenIt(place);
            p[static_cast<size_t>(xIndex)] = place.x();
            p[static_cast<size_t>(xIndex) + 1] = place.y();
        };
        remember(staffWindow, Enigma::PREF_SM_X);
        remember(virtualGuitar ? virtualGuitar->getFrame() : nullptr, Enigma::PREF_INST_X);
        p[Enigma::PREF_INST_SIZE] = virtualGuitar ? virtualGuitar->getAxeWidth() : 0;
        remember(modeInUse ? modeInUse->padre : nullptr, Enigma::PREF_MODE_X);
        p[Enigma::PREF_MODE_MORELESS] = modeInUse && modeInUse->isShowingMoreInfo() ? 1 : 0;
        p[Enigma::PREF_KSPF_X] = 0;
        p[Enigma::PREF_KSPF_Y] = 0;
    }

    std::vector<ProgressText::Total> totals = ProgressText::totalsOf(en);
    for (Mode* mode : getTestingModes()) {
        if (!mode)
            continue;
        // Merged first, then reset: from here on the answers live in the totals, so a second save
        // does not count them again, even when writing the profile fails.
        ProgressText::mergeInto(totals, mode->getTestBlobs());
        mode->resetTestBlobs();
    }
    ProgressText::storeTotals(totals, en);
}

// A listed student is rewritten in his own file; a pending one is registered, and the file name
// that comes back replaces his. After a failure he stays pending, so the next save tries to
// register him again.
bool StrumvalenMain::writeCurrentStudent() {
    if (currentListed)
        return en.writeReg(currUserFile);
    const std::optional<QString> file = en.registerHeld(currUser, currUserFile);
    if (!file)
        return false;
    currUserFile = *file;
    currentListed = true;
    return true;
}

bool StrumvalenMain::saveSessionInfo() {
    QStringList failed;
    QString reason;
    if (!currUserFile.isEmpty()) {
        addSessionToProfile();
        if (!writeCurrentStudent()) {
            failed << currUser;
            reason = en.lastFailure();
        }
    }
    // Students kept from earlier are tried even with nobody logged on. The current one needs no
    // copy there, since en still holds his booked progress.
    if (!unsaved.writeAll()) {
        failed << unsaved.names();
        if (reason.isEmpty())
            reason = unsaved.lastFailure();
    }
    if (failed.isEmpty())
        return true;
    tellStudent(unsavedMessage(failed, reason, false));
    return false;
}

QString StrumvalenMain::unsavedMessage(const QStringList& names, const QString& reason, bool keptForLater) {
    QStringList whose;
    for (const QString& name : names)
        whose << name + QStringLiteral("'s");
    // Both values go in with a single arg call, so a "%2" inside a name stays plain text. Two
    // names read as "A's and B's progress".
    QString line = QStringLiteral("Unable to write user registration file. %1 progress could not be saved (%2)")
                       .arg(whose.join(QStringLiteral(" and ")), reason);
    line += keptForLater ? QStringLiteral("; it is kept and saved as soon as the disk can be written.")
                         : QStringLiteral(".");
    return line;
}

void StrumvalenMain::tellStudent(const QString& message) {
    if (userDialogs && modeInUse)
        userDialogs->tell(*modeInUse, message);
}

QString StrumvalenMain::getProgressText() const {
    if (currUserFile.isEmpty())
        return {};
    // The time and tallies since the last booking are handed over beside the stored values, not
    // added to en, so showing the report changes nothing and the report can sum the two.
    ProgressText::Input input;
    input.userName = currUser;
    input.now = QDateTime::currentDateTime();
    input.periodMs = Pause::currentTimeMillis() - thisSessionStartTime;
    input.storedLogMs = en.getCachedLog();
    input.stored = ProgressText::totalsOf(en);
    const std::array<Mode*, 9> modes = getTestingModes();
    for (size_t i = 0; i < modes.size(); ++i)
        input.modes[i] = modes[i] ? &modes[i]->getTestBlobs() : nullptr;
    return ProgressText::getProgressText(input);
}
