/*
 * Runs free play on the guitar and staff, keeping both in step with the pointer and with the notes
 * placed so far. mousyNoteOcc is the one note under the pointer; notesVector owns the placed
 * notes, and the zones are given raw pointers to them. Pointer events bring mousyNoteOcc up to
 * date through modifyMousy, which also selects the placed note found there, and a placing press
 * then acts on that selection. Placed notes outlive clear, so that reinit can show them again.
 */
#include "modes/ExploreMusicMode.h"

#include "global/WindowFront.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "modes/CommandLabels.h"
#include "modes/ExploreMusicModeFrame.h"
#include "modes/ModeHost.h"

#include <algorithm>
#include <vector>

ExploreMusicMode::ExploreMusicMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                   NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : Mode(control, label, sheet, fretboard, intervals, chords),
      cmf(new ExploreMusicModeFrame(*this, label, width, height, control.fileCommands())),
      mousyNoteOcc(Note(Note::C, 4), 0, NoteOcc::REGULAR, false) {
    modeWindow = cmf;
    // Room for ten only saves reallocation. The vector may still grow, and the notes themselves
    // stay put because it holds pointers.
    notesVector.reserve(10);
    createMenus();
}

ExploreMusicMode::~ExploreMusicMode() = default;

std::unique_ptr<Mode> ExploreMusicMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                               NoteZoneInstrument* fretboard) {
    return std::make_unique<ExploreMusicMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

void ExploreMusicMode::createMenus() {
    modeMenuBar = cmf->menuBar();
    createModeMenu(modeMenuBar);
}

// The pointers are borrowed, in the order the notes were placed; each is good only until its note
// is taken off or cleared.
std::vector<const NoteOcc*> ExploreMusicMode::getPlacedNotes() const {
    std::vector<const NoteOcc*> placed;
    for (const auto& note : notesVector)
        placed.push_back(note.get());
    return placed;
}

// ---- Following the pointer ----

void ExploreMusicMode::modifyMousy(NoteOcc* occ) {
    if (!occ || occ->isOrEquals(mousyNoteOcc))
        return;
    // The copy must change first, since the calls below pass it on to the zones and the row.
    mousyNoteOcc.mutate(*occ);
    instrument->modifyMouseNoteOcc(&mousyNoteOcc);
    sheetMusic->modifyMouseNoteOcc(&mousyNoteOcc);
    cmf->modifyMouseNoteOcc(&mousyNoteOcc);
    if (const NoteOcc* s = instrument->calculateSelectedNote())
        selectPlaced(s, true);
    else
        unselectAll();
}

void ExploreMusicMode::selectPlaced(const NoteOcc* s, bool unselectOthers) {
    for (const auto& placed : notesVector) {
        if (placed->isOrEquals(*s))
            setSelectedEverywhere(*placed, true);
        else if (unselectOthers)
            setSelectedEverywhere(*placed, false);
    }
}

void ExploreMusicMode::unselectAll() {
    for (const auto& placed : notesVector) {
        if (placed->getSelected())
            setSelectedEverywhere(*placed, false);
    }
}

// The note's flag and both zones change together; placeOrTakeOff goes by the flag alone to find
// the note to remove.
void ExploreMusicMode::setSelectedEverywhere(NoteOcc& placed, bool selected) {
    placed.setSelected(selected);
    if (selected) {
        instrument->selectNoteOcc(&placed);
        sheetMusic->selectNoteOcc(&placed);
    } else {
        instrument->unSelectNoteOcc(&placed);
        sheetMusic->unSelectNoteOcc(&placed);
    }
}

void ExploreMusicMode::setMouseEverywhere(NoteOcc* occ) {
    instrument->setMouseNoteOcc(occ);
    sheetMusic->setMouseNoteOcc(occ);
    cmf->setMouseNoteOcc(occ);
}

void ExploreMusicMode::processMove(NoteZone*, NoteOcc* occ) {
    modifyMousy(occ);
}

void ExploreMusicMode::processEnter(NoteZone*, NoteOcc* occ) {
    if (!occ)
        return;
    setMouseEverywhere(occ);
    mousyNoteOcc.mutate(*occ);
    // Nothing needs unselecting on entry, because processExit drops the selection when the pointer
    // leaves.
    if (const NoteOcc* s = instrument->calculateSelectedNote())
        selectPlaced(s, false);
}

void ExploreMusicMode::processExit(NoteZone*, NoteOcc*) {
    instrument->clearMouseNoteOcc(&mousyNoteOcc);
    sheetMusic->clearMouseNoteOcc(&mousyNoteOcc);
    cmf->clearMouseNoteOcc(&mousyNoteOcc);
    unselectAll();
}

// ---- Sounding, placing and taking off ----

void ExploreMusicMode::processDown(NoteZone*, NoteOcc* occ, PressCode pressCode) {
    // A null or unchanged occ leaves mousyNoteOcc as it was, so the press acts on the last note
    // pointed at.
    modifyMousy(occ);
    if (pressCode == PressCode::SOUND) {
        instrument->playNoteOcc(&mousyNoteOcc);
        mousyNoteOcc.setPlaying(true);
    } else if (pressCode == PressCode::PLACE) {
        placeOrTakeOff();
    }
}

// Takes off the selected note, if there is one, then places the pointer's note unless it was the
// one taken off. With one note at fret 3 of a string, a press at fret 5 swaps it and the count
// stays 1; a second press at fret 5 leaves 0 and disables the buttons.
void ExploreMusicMode::placeOrTakeOff() {
    // The note on the pointer's string is the one selected while the pointer is there.
    const auto onString = std::find_if(notesVector.begin(), notesVector.end(),
                                       [](const std::unique_ptr<NoteOcc>& placed) { return placed->getSelected(); });
    bool same = false;
    if (onString != notesVector.end()) {
        // Moving the note into e before the erase keeps it alive until both zones have been told
        // to delete it.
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
        auto n = std::make_unique<NoteOcc>(mousyNoteOcc);
        // Selected at once, because modifyMousy does nothing until the pointer's note changes;
        // without this a second press in place would find no note to take off.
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

void ExploreMusicMode::processDrag(NoteZone*, NoteOcc* occ) {
    if (!occ || occ->isOrEquals(mousyNoteOcc))
        return;
    // The old note must be stopped before modifyMousy overwrites the record of which place is
    // sounding.
    stopPlaying();
    modifyMousy(occ);
    mousyNoteOcc.setPlaying(true);
    instrument->playNoteOcc(&mousyNoteOcc);
}

void ExploreMusicMode::processUp(NoteZone*, NoteOcc* occ) {
    stopPlaying();
    modifyMousy(occ);
}

void ExploreMusicMode::stopPlaying() {
    if (mousyNoteOcc.getPlaying()) {
        // The mark stays until the pointer's note changes; stopping a place twice is harmless.
        instrument->stopNoteOcc(&mousyNoteOcc);
        return;
    }
    // A placing press marks the placed note as playing, not the pointer's, so its release ends up
    // here. This also silences notes still marked by Play All.
    stopPlacedNotes();
}

void ExploreMusicMode::stopPlacedNotes() {
    for (const auto& placed : notesVector) {
        if (placed->getPlaying()) {
            instrument->stopNoteOcc(placed.get());
            placed->setPlaying(false);
        }
    }
}

// ---- Life cycle ----

void ExploreMusicMode::clear() {
    // Empties the zones but keeps notesVector for reinit; clearAll drops the notes too.
    instrument->clearAll();
    sheetMusic->clearAll();
}

void ExploreMusicMode::reinit() {
    // The first note can speak for all, because processInputTypeChange empties the vector when the
    // type changes.
    if (!notesVector.empty()) {
        // The chord was built in one input type; both zones must pick that type again.
        const InputType type = notesVector.front()->getType();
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
    sheetMusic->allowSnapping(true);
    instrument->unlockNotes();
    sheetMusic->setSheetMusicWidth(NoteZoneSheetMusic::SHEET_SMALL_WIDTH);
    instrument->eraseDisplayedRange();
    needClick = false;
    instrument->setNeedClick(false);
}

void ExploreMusicMode::processScaleChange(NoteZone*, Scale* scale) {
    if (scale)
        instrument->setScale(*scale);
}

void ExploreMusicMode::processInputTypeChange(NoteZone* zone, InputType inputType) {
    // The reporting zone has switched and cleared itself already; the other one follows.
    if (zone == instrument)
        sheetMusic->setInputMode(inputType);
    else if (zone == sheetMusic)
        instrument->setInputMode(inputType);
    // The notes belong to the old input type, so they are freed once the other zone has switched.
    notesVector.clear();
    cmf->disablePlayAndClear();
}

void ExploreMusicMode::setVisible(bool visible) {
    if (!visible) {
        cmf->setVisible(false);
        return;
    }
    WindowFront::show(cmf);
    leaveOnly(modeItems, QuizCatalogue::EXPLORE_MUSIC);
}

// ---- Commands ----

void ExploreMusicMode::actionPerformed(const QString& command) {
    checkModeAction(command);
}

void ExploreMusicMode::doAction(const QString& command) {
    using namespace CommandLabels;
    if (command == ModeFrame::MORE_INFO) {
        moreInfoApplied(cmf->applyMoreInfo());
    } else if (command == PLAY_ALL) {
        std::vector<NoteOcc*> chord;
        for (const auto& placed : notesVector) {
            chord.push_back(placed.get());
            // stopPlacedNotes skips unmarked notes, so each one must be marked for Stop All to
            // silence it.
            placed->setPlaying(true);
        }
        instrument->strumNoteOccs(chord);
    } else if (command == STOP_ALL) {
        stopPlacedNotes();
    } else if (command == CLEAR_ALL) {
        clearAll();
    }
}

void ExploreMusicMode::prefMoreInfo(bool moreInfo) {
    cmf->setMoreInfo(moreInfo);
    // Takes the same path as the row's button, so the preference is applied and not only set.
    doAction(QString(ModeFrame::MORE_INFO));
}

void ExploreMusicMode::clearAll() {
    // The zones are emptied before the notes they were given pointers to are freed.
    instrument->clearAll();
    sheetMusic->clearAll();
    notesVector.clear();
    cmf->disablePlayAndClear();
}

void ExploreMusicMode::updatePlayAndClear() {
    if (notesVector.empty())
        cmf->disablePlayAndClear();
    else
        cmf->enablePlayAndClear();
}
