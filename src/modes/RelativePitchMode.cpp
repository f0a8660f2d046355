/*
 * Asks the student to find a note by ear from a shown tonic. The constructor sets the quiz flags
 * and then builds the menus, whose handlers turn a chosen label into the fields that describe the
 * question: the fret window, the string distance and the accidentals. When a question is up, the
 * tonic alone goes onto the staff and the fretboard, while the question note is only heard.
 */
#include "modes/RelativePitchMode.h"

#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"

RelativePitchMode::RelativePitchMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                     NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : LearnNotesMode(control, label, sheet, fretboard, intervals, chords,
                     QStringLiteral("images/modes/RelativePitch.gif"), false, true) {
    // Every string of the position is asked, so every run is a recorded quiz.
    string = -1;
    wereInTestMode = true;
    usingTonic = true;
    modeThatWantsBoth = true;
    doSheetDisplayLast = true;
    createMenus();
}

std::unique_ptr<Mode> RelativePitchMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                                NoteZoneInstrument* fretboard) {
    return std::make_unique<RelativePitchMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

void RelativePitchMode::createMenus() {
    createModeMenu(modeMenuBar);
    addPositionMenu(posNames);
    addStringMenu(testNames, false);
    addAccidentalsMenu(accNames, {});
    addKeySignatureMenu();

    // The defaults go through the same handlers as a menu command, so the fields and the menus
    // start in agreement. The position is set before startShowingPosition is called.
    chooseAccidentals(QString(accNames[0]));
    choosePosition(QString(posNames[0]));
    startShowingPosition();
    chooseString(QString(testNames[0]));
}

bool RelativePitchMode::choosePosition(const QString& command) {
    const int index = pick(posCbmi, posNames, command);
    if (index < 0)
        return false;
    // Only the frets change: the quiz recorded stays the string distance's.
    position = index * FRETS_PER_POSITION;
    // Both ends belong to the window, so neighbouring positions share no fret: index 1 starts at
    // FRETS_PER_POSITION, one past the end of index 0.
    endPosition = position + FRETS_PER_POSITION - 1;
    return true;
}

bool RelativePitchMode::chooseString(const QString& command) {
    const int index = pick(stringCbmi, testNames, command);
    if (index < 0)
        return false;
    // The item's index serves twice: as the string distance of the question and as the quiz the
    // run is recorded in.
    jump = index;
    currentTestIndex = index;
    return true;
}

bool RelativePitchMode::chooseAccidentals(const QString& command) {
    const int index = pick(accsCbmi, accNames, command);
    if (index < 0)
        return false;
    // Only the first item selects the implied key; every other known label gives USE_7NAT_5ACC.
    accAttack = index == 0 ? USE_IMPLIED_KEY : USE_7NAT_5ACC;
    return true;
}

void RelativePitchMode::throwUpNotes() {
    // Without a question nothing sounds and the state stays as it was.
    if (!qNO)
        return;
    if (qTonicNO) {
        sheetMusic->addNoteOcc(&*qTonicNO);
        instrument->addNoteOcc(&*qTonicNO);
        playBoth();
    } else {
        playEm(); // the pool always holds a tonic for a question; heard alone, the question is still asked
    }
    state = JUST_QUERIED;
    needClick = false;
    instrument->setNeedClick(false);
}
