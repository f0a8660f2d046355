// The windows' side of a student's session: his preferences applied at log-on, his window places kept with his
// profile, and what could not be saved said over the mode window.
#include "app/StrumvalenMain.h"

#include "global/Pause.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/staff/ControlledStaff.h"
#include "modes/Mode.h"

#include <QWidget>

#include <algorithm>

namespace {

/// A preference value, 0 for one the profile does not hold.
int prefAt(const std::vector<int32_t>& prefs, int index) {
    // Only the upper end is tested, so `index` must not be negative. A short or empty profile
    // reads as zeros, which the callers treat as an ordinary setting.
    return index < static_cast<int>(prefs.size()) ? prefs[static_cast<size_t>(index)] : 0;
}

void moveWindow(QWidget* window, int x, int y) {
    if (window)
        window->move(x, y);
}

} // namespace

void StrumvalenMain::studentChanged(bool applyPreferences) {
    // Runs end before the preferences are applied. Only the mode in use has its menu entries
    // enabled here; the others get theirs in `processModeChange`.
    startRunsAfresh();
    if (modeInUse)
        modeInUse->userMenuOptionsEnable(true);
    if (applyPreferences)
        setupSession();
}

void StrumvalenMain::startRunsAfresh() {
    for (QuizCatalogue::ModeId id : QuizCatalogue::quizModes) {
        // Modes never chosen are null and have no run to end. The argument is true for the mode in
        // use alone.
        if (Mode* mode = getMode(id))
            mode->endRunUnrecorded(mode == modeInUse);
    }
}

void StrumvalenMain::setupSession() {
    if (!studentSession.isLoggedOn())
        return;
    const std::vector<int32_t>& p = studentSession.store().getCachedPrefs();
    // Places, fretboard size and More Info are restored only when this is exactly 1; hand, sound
    // and octave digits below are applied either way.
    if (prefAt(p, ProfileStore::PREF_SAVE_WINDOW) == 1) {
        if (sheetMusic)
            moveWindow(sheetMusic->getFrame(), prefAt(p, ProfileStore::PREF_SM_X), prefAt(p, ProfileStore::PREF_SM_Y));
        if (virtualGuitar) {
            virtualGuitar->prefSize(prefAt(p, ProfileStore::PREF_INST_SIZE));
            moveWindow(virtualGuitar->getFrame(), prefAt(p, ProfileStore::PREF_INST_X),
                       prefAt(p, ProfileStore::PREF_INST_Y));
        }
        if (modeInUse) {
            const bool larger = prefAt(p, ProfileStore::PREF_MODE_MORELESS) == 1;
            // `prefMoreInfo` is called only on a real change, and before the move.
            if (modeInUse->isShowingMoreInfo() != larger)
                modeInUse->prefMoreInfo(larger);
            moveWindow(modeInUse->modeWindow, prefAt(p, ProfileStore::PREF_MODE_X),
                       prefAt(p, ProfileStore::PREF_MODE_Y));
        }
    }
    // Hand and sound become 0 or 1, so a stored 2 counts as 1. Octave digits need exactly 1, so an
    // empty profile gives 0, 0 and false.
    applyPreferences(prefAt(p, ProfileStore::PREF_HAND) == 0 ? 0 : 1, prefAt(p, ProfileStore::PREF_SOUND) == 0 ? 0 : 1,
                     prefAt(p, ProfileStore::PREF_USE_OCTAVE_NUM) == 1);
}

// Works on the window's top-left corner. On a screen of 1024 x 768, (1100, -20) becomes (974, 0),
// which leaves a strip 50 wide to take hold of.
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

void StrumvalenMain::rememberWindowPlaces(std::vector<int32_t>& p) {
    QWidget* staffWindow = sheetMusic ? sheetMusic->getFrame() : nullptr;
    // With the staff window hidden, as after Close, the places already in `p` are kept. `p` is
    // indexed directly, without the length test of `prefAt`, so it must already hold every entry
    // used here.
    if (p[ProfileStore::PREF_SAVE_WINDOW] != 1 || !staffWindow || !staffWindow->isVisible())
        return;
    // The y value goes into the entry right after x, so each pair of indexes must stay adjacent. A
    // missing window is stored as 0, 0.
    const auto remember = [this, &p](QWidget* window, int xIndex) {
        QPoint place = window ? window->pos() : QPoint();
        onScreenIt(place);
        p[static_cast<size_t>(xIndex)] = place.x();
        p[static_cast<size_t>(xIndex) + 1] = place.y();
    };
    remember(staffWindow, ProfileStore::PREF_SM_X);
    remember(virtualGuitar ? virtualGuitar->getFrame() : nullptr, ProfileStore::PREF_INST_X);
    p[ProfileStore::PREF_INST_SIZE] = virtualGuitar ? virtualGuitar->getAxeWidth() : 0;
    remember(modeInUse ? modeInUse->modeWindow : nullptr, ProfileStore::PREF_MODE_X);
    p[ProfileStore::PREF_MODE_MORELESS] = modeInUse && modeInUse->isShowingMoreInfo() ? 1 : 0;
    p[ProfileStore::PREF_KSPF_X] = 0;
    p[ProfileStore::PREF_KSPF_Y] = 0;
}

void StrumvalenMain::tellStudent(const QString& message) {
    // Without dialogs or a mode the message is dropped. Unlike `openUserDialog`, this does not ask
    // whether the dialogs are available.
    if (userDialogs && modeInUse)
        userDialogs->tell(*modeInUse, message);
}
