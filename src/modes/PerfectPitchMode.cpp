#include "modes/PerfectPitchMode.h"

#include "instruments/common/NoteZone.h"
#include "instruments/common/NoteZoneInstrument.h"

#include <QAction>

#include <array>
#include <tuple>
#include <utility>

namespace {

/// The fret range of each position: the open strings alone, then the five-fret windows.
constexpr std::array<std::pair<int, int>, 5> positionFrets{{{0, 0}, {0, 4}, {5, 9}, {10, 14}, {15, 19}}};
constexpr int OPEN_STRINGS_ITEM = 0;

/// The items of the Accidentals menu.
constexpr int USE_KEY_ITEM = 0;
constexpr int CHROMATIC_ITEM = 1;

} // namespace

PerfectPitchMode::PerfectPitchMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                   NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : LearnNotesMode(control, label, sheet, fretboard, intervals, chords,
                     QStringLiteral("images/modes/PerfectPitch.gif"), true, true) {
    doSheetDisplayLast = true;
    createMenus();
}

std::unique_ptr<Mode> PerfectPitchMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                               NoteZoneInstrument* fretboard) {
    return std::make_unique<PerfectPitchMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

void PerfectPitchMode::createMenus() {
    createModeMenu(modeMenuBar);
    addPositionMenu(testNames);
    addStringMenu(stringNames, true);
    addAccidentalsMenu(accNames, {});
    addKeySignatureMenu();

    // The open strings on every string, as the fretboard spells them: a recorded quiz.
    choosePosition(QString(testNames[OPEN_STRINGS_ITEM]));
    startShowingPosition();
    wereInTestMode = string == -1;
}

// ---- The coupling of the open strings with the other menus ----

void PerfectPitchMode::disableNoAccs() {
    NoteZone::leaveOnly(accsCbmi, CHROMATIC_ITEM);
    accsCbmi[USE_KEY_ITEM]->setEnabled(false);
    accAttack = USE_7NAT_5ACC;
}

void PerfectPitchMode::enableNoAccs(bool restore) {
    accsCbmi[USE_KEY_ITEM]->setEnabled(true);
    if (!restore)
        return;
    NoteZone::leaveOnly(accsCbmi, USE_KEY_ITEM);
    accAttack = USE_IMPLIED_KEY;
}

void PerfectPitchMode::disableStrings() {
    const int allStrings = static_cast<int>(stringCbmi.size()) - 1;
    NoteZone::leaveOnly(stringCbmi, allStrings);
    for (int s = 0; s < allStrings; ++s)
        stringCbmi[static_cast<std::size_t>(s)]->setEnabled(false);
}

void PerfectPitchMode::enableStrings() {
    for (std::size_t s = 0; s + 1 < stringCbmi.size(); ++s)
        stringCbmi[s]->setEnabled(true);
}

bool PerfectPitchMode::choosePosition(const QString& command) {
    // Whether the open strings were the choice before this one.
    const bool wasOpenStrings = posCbmi[OPEN_STRINGS_ITEM]->isChecked();
    const int index = pick(posCbmi, testNames, command);
    if (index < 0)
        return false;
    std::tie(position, endPosition) = positionFrets[static_cast<std::size_t>(index)];
    currentTestIndex = index;
    if (index == OPEN_STRINGS_ITEM) {
        disableStrings();
        string = -1;
        disableNoAccs();
    } else {
        enableStrings();
        enableNoAccs(wasOpenStrings);
    }
    return true;
}

bool PerfectPitchMode::chooseAccidentals(const QString& command) {
    const int index = pick(accsCbmi, accNames, command);
    if (index < 0)
        return false;
    accAttack = index == USE_KEY_ITEM ? USE_IMPLIED_KEY : USE_7NAT_5ACC;
    return true;
}

// ---- Questions ----

void PerfectPitchMode::throwUpNotes() {
    if (!qNO)
        return;
    // Nothing is written: the staff shows the note once the answer is judged.
    instrument->playNoteOcc(&*qNO);
    qNO->setPlaying(true);
    state = JUST_QUERIED;
    needClick = false;
    instrument->setNeedClick(false);
}
