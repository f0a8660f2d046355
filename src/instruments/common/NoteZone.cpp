/*
 * Gives zones default operations to override and turns canvas mouse coordinates into controller
 * reports. Except on exit, the hit test fills tmpNoteOcc, possiblyMoveNoteOcc compares it with
 * mousyNoteOcc and copies it over on a change, and the controller then receives the address of
 * mousyNoteOcc. That one object is rewritten in place, so a pointer kept by a listener shows later
 * moves too.
 */
#include "instruments/common/NoteZone.h"

#include "instruments/common/NoteZoneListener.h"

#include <QAction>

// Both occurrences start equal, so a hit test that leaves its target alone reports no move.
NoteZone::NoteZone(NoteZoneListener& controller)
    : mainControl(controller), mousyNoteOcc(Note(Note::C), 0, NoteOcc::REGULAR, false),
      tmpNoteOcc(Note(Note::C), 0, NoteOcc::REGULAR, false) {}

void NoteZone::addNoteOcc(NoteOcc*) {}

QColor NoteZone::setNoteOccColor(NoteOcc*, const QColor&) {
    return {};
}

void NoteZone::setNoteOccSpecific(NoteOcc*, int) {}

int NoteZone::getNoteOccSpecific(NoteOcc*) {
    return 0;
}

void NoteZone::deleteNoteOcc(NoteOcc*) {}
void NoteZone::setMouseNoteOcc(NoteOcc*) {}
void NoteZone::clearMouseNoteOcc(NoteOcc*) {}
void NoteZone::modifyMouseNoteOcc(NoteOcc*) {}
void NoteZone::selectNoteOcc(NoteOcc*) {}
void NoteZone::unSelectNoteOcc(NoteOcc*) {}
void NoteZone::playNoteOcc(NoteOcc*) {}
void NoteZone::stopNoteOcc(NoteOcc*) {}

void NoteZone::strumNoteOccs(std::span<NoteOcc* const> notes) {
    // The virtual call lets a zone that overrides only playNoteOcc sound chords, in span order.
    for (NoteOcc* note : notes)
        playNoteOcc(note);
}
void NoteZone::initAll(std::span<NoteOcc* const>, NoteOcc*) {}
void NoteZone::clearAll() {}
void NoteZone::lockNotes(InputType) {}
void NoteZone::unlockNotes() {}

std::optional<QPoint> NoteZone::getTheLocation() {
    return std::nullopt;
}

void NoteZone::setTheLocation(int, int) {}

void NoteZone::leaveOnly(std::span<QAction* const> items, int index) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null item is skipped but still takes up an index.
        if (items[i])
            items[i]->setChecked(static_cast<int>(i) == index);
    }
}

// ---- Mouse reports ----

void NoteZone::pointToNoteOcc(int, int, NoteOcc&) {}

bool NoteZone::possiblyMoveNoteOcc(int x, int y) {
    pointToNoteOcc(x, y, tmpNoteOcc);
    // Selection and playing flags are not compared, so a difference in them alone is no move.
    if (tmpNoteOcc.isOrEquals(mousyNoteOcc))
        return false;
    mousyNoteOcc.mutate(tmpNoteOcc);
    return true;
}

void NoteZone::doMouseDown(int x, int y, PressCode pressCode) {
    possiblyMoveNoteOcc(x, y);
    mainControl.processDown(this, &mousyNoteOcc, pressCode);
}

void NoteZone::doMouseDrag(int x, int y) {
    if (possiblyMoveNoteOcc(x, y))
        mainControl.processDrag(this, &mousyNoteOcc);
}

void NoteZone::doMouseUp(int x, int y) {
    possiblyMoveNoteOcc(x, y);
    mainControl.processUp(this, &mousyNoteOcc);
}

void NoteZone::doMouseMove(int x, int y) {
    if (possiblyMoveNoteOcc(x, y))
        mainControl.processMove(this, &mousyNoteOcc);
}

void NoteZone::doMouseEnter(int x, int y) {
    possiblyMoveNoteOcc(x, y);
    mainControl.processEnter(this, &mousyNoteOcc);
}

void NoteZone::doMouseExit(int, int) {
    // Leaving reports where the note was, not where the pointer went.
    mainControl.processExit(this, &mousyNoteOcc);
}
