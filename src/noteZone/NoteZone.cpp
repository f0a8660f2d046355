/*
 * Gives the zone operations defaults that do nothing or return an empty result, so a zone can
 * override just what it supports; strumming and the radio-group helper have working bodies.
 */
#include "noteZone/NoteZone.h"

#include <QAction>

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
    // A virtual call, so a zone that overrides just playNoteOcc still sounds chords.
    for (NoteOcc* note : notes)
        playNoteOcc(note);
}
void NoteZone::initAll(std::span<NoteOcc* const>, NoteOcc*) {}
void NoteZone::clearAll() {}
void NoteZone::lockNotes(int) {}
void NoteZone::unlockNotes() {}

std::optional<QPoint> NoteZone::getTheLocation() {
    return std::nullopt;
}

void NoteZone::setTheLocation(int, int) {}

void NoteZone::leaveOnly(std::span<QAction* const> items, int index) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Null slots are skipped but keep their position, so index still matches the others; an
        // index of -1 unchecks them all.
        if (items[i])
            items[i]->setChecked(static_cast<int>(i) == index);
    }
}
