/*
 * Holds what the two show-me modes have in common, leaving the notes themselves to the concrete
 * mode, which is reached through actionTaker and checkOwnAction. A switch to the mode runs reinit,
 * which readies both instruments, reads the staff's key and asks for fresh notes. Later key
 * changes and menu commands come in through processScaleChange and checkThisAction.
 */
#include "modes/ShowMeMode.h"

#include "global/WindowFront.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/staff/SheetLabels.h"
#include "modes/ModeFrame.h"
#include "modes/ModeHost.h"
#include "modes/ShowMeModeFrame.h"

// actionTaker and smmf are still null after this constructor; the concrete mode has to set them,
// which is why several methods test them first.
ShowMeMode::ShowMeMode(ModeHost& control, const QString& label, int menuIndex, NoteZoneSheetMusic* sheet,
                       NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : Mode(control, label, sheet, fretboard, intervals, chords), modeId(menuIndex),
      mousyNoteOcc(Note(Note::C, 4), 0, NoteOcc::REGULAR, false), keyToUse(Note(Note::C), Scale::MAJOR) {}

ShowMeMode::~ShowMeMode() = default;

// The pointer does nothing here: the student works through menus and buttons.
void ShowMeMode::processDrag(NoteZone*, NoteOcc*) {}
void ShowMeMode::processUp(NoteZone*, NoteOcc*) {}
void ShowMeMode::processMove(NoteZone*, NoteOcc*) {}
void ShowMeMode::processEnter(NoteZone*, NoteOcc*) {}
void ShowMeMode::processExit(NoteZone*, NoteOcc*) {}

void ShowMeMode::clear() {
    instrument->clearAll();
    sheetMusic->clearAll();
}

void ShowMeMode::reinit() {
    sheetMusic->lockNotes(type);
    sheetMusic->allowSnapping(false);
    instrument->lockNotes(type);
    // The key is read before newNotes is called, so the concrete mode builds its notes in the key
    // the staff shows now, not the one left from an earlier visit.
    keyToUse = sheetMusic->getScale();
    if (actionTaker) {
        actionTaker->setRequiredSheetSize();
        actionTaker->newNotes(true);
    }
    // Drawn after newNotes, so the marked range is the window as the concrete mode leaves it.
    instrument->drawRange(position, endPosition);
    needClick = false;
    instrument->setNeedClick(false);
}

void ShowMeMode::processScaleChange(NoteZone*, Scale* scale) {
    if (!scale)
        return;
    // The fretboard and keyToUse both take the new key before newNotes runs, so the notes and
    // their spelling agree.
    instrument->setScale(*scale);
    keyToUse = *scale;
    if (actionTaker)
        actionTaker->newNotes(false);
}

void ShowMeMode::prefMoreInfo(bool moreInfo) {
    if (!smmf)
        return;
    // The button's state is set before the command is issued, so whatever handles MORE_INFO finds
    // the new state.
    smmf->setMoreInfo(moreInfo);
    if (actionTaker)
        actionTaker->doAction(QString(ModeFrame::MORE_INFO));
}

void ShowMeMode::stopPlaying() {
    // The playing flag guards the stop call, so a second call in a row does nothing.
    if (mousyNoteOcc.getPlaying()) {
        instrument->stopNoteOcc(&mousyNoteOcc);
        mousyNoteOcc.setPlaying(false);
    }
}

bool ShowMeMode::checkImageButtons(const QString& command) {
    if (command != ModeFrame::MORE_INFO || !smmf)
        return false;
    moreInfoApplied(smmf->applyMoreInfo());
    return true;
}

void ShowMeMode::hide() {
    if (smmf)
        smmf->hide();
}

// ---- Commands ----

void ShowMeMode::setRequiredSheetSize() {
    sheetMusic->setSheetMusicWidth(NoteZoneSheetMusic::SHEET_LARGE_WIDTH);
}

void ShowMeMode::setVisible(bool visible) {
    if (!visible) {
        smmf->setVisible(false);
        return;
    }
    WindowFront::show(smmf);
    leaveOnly(modeItems, modeId);
}

void ShowMeMode::actionPerformed(const QString& command) {
    checkThisAction(command);
}

void ShowMeMode::itemStateChanged(const QString& command) {
    checkThisAction(command);
}

void ShowMeMode::checkThisAction(const QString& command) {
    // The order matters: the common commands come first, then the key signature picker, and only
    // what neither takes reaches the concrete mode.
    if (checkModeAction(command))
        return;
    if (command == SheetLabels::CHOOSE_KEY_SIGNATURE) {
        sheetMusic->showKeySigPicker();
        return;
    }
    checkOwnAction(command);
}
