/*
 * Lets the player build a chord by placing notes and taking them off, shown on the fretboard and
 * the staff together, and sound it note by note or strummed. Pointer events from either zone
 * arrive in the process methods, which update mousyNoteOcc, the one note under the pointer, and
 * pass it to both zones and the frame. Placed notes are owned by notesVector, while the zones
 * receive plain pointers to them, so a note must leave the zones before it is destroyed. A note's
 * selected mark ties the two together: it tells which placed note a press will replace or remove.
 */
#include "modes/CalculatorMode.h"

#include "global/WindowFront.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "modes/CalculatorModeFrame.h"
#include "modes/CommandLabels.h"
#include "modes/ModeHost.h"

#include <algorithm>
#include <vector>

CalculatorMode::CalculatorMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                               NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : Mode(control, label, sheet, fretboard, intervals, chords),
      cmf(new CalculatorModeFrame(*this, label, width, height, control.fileCommands())),
      mousyNoteOcc(Note(Note::C, 4), 0, NoteOcc::REGULAR, false) {
    padre = cmf;
    notesVector.reserve(10);
    createMenus();
}

CalculatorMode::~CalculatorMode() = default;

// Builds the mode without interval and chord zones, and ignores the number it is given.
std::unique_ptr<Mode> CalculatorMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                             NoteZoneInstrument* fretboard) {
    return std::make_unique<CalculatorMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

void CalculatorMode::createMenus() {
    menuBar1 = cmf->menuBar();
    createModeMenu(menuBar1);
}

// The pointers stay owned by notesVector and are valid only until the note is taken off or the
// chord is cleared.
std::vector<const NoteOcc*> CalculatorMode::getPlacedNotes() const {
    std::vector<const NoteOcc*> placed;
    for (const auto& note : notesVector)
        placed.push_back(note.get());
    return placed;
}

// ---- Following the pointer ----

void CalculatorMode::modifyMousy(NoteOcc* occ) {
    // Small pointer moves within one place stop here, so neither the views nor the selection are
    // worked out again for them.
    if (!occ || occ->isOrEquals(mousyNoteOcc))
        return;
    mousyNoteOcc.mutate(*occ);
    instrument->modifyMouseNoteOcc(&mousyNoteOcc);
    sheetMusic->modifyMouseNoteOcc(&mousyNoteOcc);
    cmf->modifyMouseNoteOcc(&mousyNoteOcc);
    // Asked only after the fretboard has the new mouse note, so that the answer belongs to the new
    // place.
    if (const NoteOcc* s = instrument->calculateSelectedNote())
        selectPlaced(s, true);
    else
        unselectAll();
}

// Compares by value rather than address, so s need not be the object held in notesVector.
void CalculatorMode::selectPlaced(const NoteOcc* s, bool unselectOthers) {
    for (const auto& placed : notesVector) {
        if (placed->isOrEquals(*s))
            setSelectedEverywhere(*placed, true);
        else if (unselectOthers)
            setSelectedEverywhere(*placed, false);
    }
}

void CalculatorMode::unselectAll() {
    for (const auto& placed : notesVector) {
        if (placed->getSelected())
            setSelectedEverywhere(*placed, false);
    }
}

// The one place where the note's own mark and both zones change together; setting the mark alone
// would leave the zones showing something else.
void CalculatorMode::setSelectedEverywhere(NoteOcc& placed, bool selected) {
    placed.setSelected(selected);
    if (selected) {
        instrument->selectNoteOcc(&placed);
        sheetMusic->selectNoteOcc(&placed);
    } else {
        instrument->unSelectNoteOcc(&placed);
        sheetMusic->unSelectNoteOcc(&placed);
    }
}

void CalculatorMode::setMouseEverywhere(NoteOcc* occ) {
    instrument->setMouseNoteOcc(occ);
    sheetMusic->setMouseNoteOcc(occ);
    cmf->setMouseNoteOcc(occ);
}

void CalculatorMode::processMove(NoteZone*, NoteOcc* occ) {
    modifyMousy(occ);
}

void CalculatorMode::processEnter(NoteZone*, NoteOcc* occ) {
    if (!occ)
        return;
    // The zones get the mouse note afresh here, whereas modifyMousy changes one they already have.
    // Others need no unselecting, since processExit has already unselected everything.
    setMouseEverywhere(occ);
    mousyNoteOcc.mutate(*occ);
    if (const NoteOcc* s = instrument->calculateSelectedNote())
        selectPlaced(s, false);
}

void CalculatorMode::processExit(NoteZone*, NoteOcc*) {
    instrument->clearMouseNoteOcc(&mousyNoteOcc);
    sheetMusic->clearMouseNoteOcc(&mousyNoteOcc);
    cmf->clearMouseNoteOcc(&mousyNoteOcc);
    // With nothing selected, no placed note can be taken for the one under the pointer once it has
    // left.
    unselectAll();
}

// ---- Sounding, placing and taking off ----

void CalculatorMode::processDown(NoteZone*, NoteOcc* occ, PressCode pressCode) {
    // Catches up with the pointer first, so that the press acts on the place pressed and the
    // selection belongs to it.
    modifyMousy(occ);
    if (pressCode == PressCode::SOUND) {
        instrument->playNoteOcc(&mousyNoteOcc);
        mousyNoteOcc.setPlaying(true);
    } else if (pressCode == PressCode::PLACE) {
        placeOrTakeOff();
    }
}

// A press on a string without a note places one. A press on the placed note itself takes it off,
// and a press elsewhere on that string takes the old note off and places the new one.
void CalculatorMode::placeOrTakeOff() {
    // The note on the pointer's string is the one selected while the pointer is there.
    const auto onString = std::find_if(notesVector.begin(), notesVector.end(),
                                       [](const std::unique_ptr<NoteOcc>& placed) { return placed->getSelected(); });
    bool same = false;
    if (onString != notesVector.end()) {
        // Moved out of the vector before the entry is erased, so the note lives to the end of this
        // block, while the calls below still use it.
        const std::unique_ptr<NoteOcc> e = std::move(*onString);
        notesVector.erase(onString);
        if (e->getPlaying()) {
            instrument->stopNoteOcc(e.get());
            e->setPlaying(false);
        }
        same = e->isOrEquals(mousyNoteOcc);
        NoteOcc* gone = same ? &mousyNoteOcc : e.get();
        sheetMusic->deleteNoteOcc(gone);
        instrument->deleteNoteOcc(gone);
        // Taking the note off erased the place under the pointer: show the pointer's note there again.
        setMouseEverywhere(&mousyNoteOcc);
    }
    if (!same) {
        // The note is a copy, so later pointer moves do not change it. It lives on the heap, so
        // the pointers given to the zones stay valid when it moves into the vector and when the
        // vector grows.
        auto n = std::make_unique<NoteOcc>(mousyNoteOcc);
        n->setSelected(true);
        sheetMusic->addNoteOcc(n.get());
        instrument->addNoteOcc(n.get());
        instrument->selectNoteOcc(n.get());
        sheetMusic->selectNoteOcc(n.get());
        instrument->playNoteOcc(n.get());
        n->setPlaying(true);
        notesVector.push_back(std::move(n));
    }
    updatePlayAndClear();
}

void CalculatorMode::processDrag(NoteZone*, NoteOcc* occ) {
    if (!occ || occ->isOrEquals(mousyNoteOcc))
        return;
    // Must come before modifyMousy: stopPlaying stops the place held in mousyNoteOcc, which is
    // still the old one here. A drag within the same place returned above and lets the note ring
    // on.
    stopPlaying();
    modifyMousy(occ);
    mousyNoteOcc.setPlaying(true);
    instrument->playNoteOcc(&mousyNoteOcc);
}

void CalculatorMode::processUp(NoteZone*, NoteOcc* occ) {
    stopPlaying();
    modifyMousy(occ);
}

// Stops what the last press began. If the pointer's note is sounding, only that is stopped;
// otherwise, as after placing a note, every placed note marked as playing is.
void CalculatorMode::stopPlaying() {
    if (mousyNoteOcc.getPlaying()) {
        // The mark stays until the pointer's note changes; stopping a place twice is harmless.
        instrument->stopNoteOcc(&mousyNoteOcc);
        return;
    }
    stopPlacedNotes();
}

void CalculatorMode::stopPlacedNotes() {
    for (const auto& placed : notesVector) {
        if (placed->getPlaying()) {
            instrument->stopNoteOcc(placed.get());
            placed->setPlaying(false);
        }
    }
}

// ---- Life cycle ----

void CalculatorMode::clear() {
    // Empties only the zones. notesVector keeps the chord so that reinit can show it again;
    // clearAll is the one that discards it.
    instrument->clearAll();
    sheetMusic->clearAll();
}

void CalculatorMode::reinit() {
    if (!notesVector.empty()) {
        // The chord was built in one input type; both zones must pick that type again.
        const InputType type = notesVector.front()->getType();
        // The type is restored before the chord is handed over, because switching type clears the
        // staff. The first note speaks for all, since processInputTypeChange empties the chord.
        if (sheetMusic->getInputMode() != type)
            sheetMusic->setInputMode(type);
        instrument->setInputMode(type);
        cmf->enablePlayAndClear();
    } else {
        cmf->disablePlayAndClear();
    }
    std::vector<NoteOcc*> chord;
    for (const auto& placed : notesVector)
        chord.push_back(placed.get());
    instrument->initAll(chord, nullptr);
    sheetMusic->initAll(chord, nullptr);

    instrument->setMouseEquiv(true);
    sheetMusic->unlockNotes();
    // Comes after the input type is restored, as the staff uses it to decide whether the key
    // signature item may be enabled.
    sheetMusic->allowSnapping(true);
    instrument->unlockNotes();
    sheetMusic->setSheetMusicWidth(NoteZoneSheetMusic::SHEET_SMALL_WIDTH);
    instrument->eraseDisplayedRange();
    needClick = false;
    instrument->setNeedClick(false);
}

// A null scale leaves the current one in place.
void CalculatorMode::processScaleChange(NoteZone*, Scale* scale) {
    if (scale)
        instrument->setScale(*scale);
}

void CalculatorMode::processInputTypeChange(NoteZone* zone, InputType inputType) {
    // The reporting zone has switched and cleared itself already; the other one follows.
    if (zone == instrument)
        sheetMusic->setInputMode(inputType);
    else if (zone == sheetMusic)
        instrument->setInputMode(inputType);
    notesVector.clear();
    cmf->disablePlayAndClear();
}

void CalculatorMode::setVisible(bool visible) {
    if (!visible) {
        cmf->setVisible(false);
        return;
    }
    WindowFront::show(cmf);
    // Ticks this mode's entry in the mode menu again each time the window is shown; hiding returns
    // before this.
    leaveOnly(modeCbmi, QuizCatalogue::EXPLORE_MUSIC);
}

// ---- Commands ----

void CalculatorMode::actionPerformed(const QString& command) {
    checkModeAction(command);
}

void CalculatorMode::doAction(const QString& command) {
    using namespace CommandLabels;
    if (command == ModeFrame::MORE_INFO) {
        moreInfoApplied(cmf->applyMoreInfo());
    } else if (command == PLAY_ALL) {
        std::vector<NoteOcc*> chord;
        for (const auto& placed : notesVector) {
            chord.push_back(placed.get());
            // Marked as playing so that stopPlacedNotes, which skips unmarked notes, can silence
            // the strum later.
            placed->setPlaying(true);
        }
        instrument->strumNoteOccs(chord);
    } else if (command == STOP_ALL) {
        stopPlacedNotes();
    } else if (command == CLEAR_ALL) {
        clearAll();
    }
}

void CalculatorMode::prefMoreInfo(bool moreInfo) {
    // Sets the option first, since the command that follows applies it from the frame, as if the
    // user had chosen it.
    cmf->setMoreInfo(moreInfo);
    doAction(QString(ModeFrame::MORE_INFO));
}

void CalculatorMode::clearAll() {
    // The zones let go of the notes before notesVector destroys them.
    instrument->clearAll();
    sheetMusic->clearAll();
    notesVector.clear();
    cmf->disablePlayAndClear();
}

void CalculatorMode::updatePlayAndClear() {
    if (notesVector.empty())
        cmf->disablePlayAndClear();
    else
        cmf->enablePlayAndClear();
}
