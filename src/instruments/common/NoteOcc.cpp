#include "instruments/common/NoteOcc.h"

NoteOcc::NoteOcc(const Note& note, int occ, InputType noteType, bool isSelected)
    : Note(note), occurrence(occ), type(noteType), selected(isSelected) {}

// Only the note part of an occurrence argument is copied by Note's copy constructor.
NoteOcc::NoteOcc(const NoteOcc& other)
    : Note(other), occurrence(other.occurrence), type(other.type), selected(other.selected) {}

bool NoteOcc::equals(const NoteOcc& other) const {
    return exactlyEquals(other) && occurrence == other.occurrence && type == other.type;
}

void NoteOcc::mutate(const NoteOcc& other) {
    Note::mutate(other);
    occurrence = other.occurrence;
    type = other.type;
    selected = other.selected;
    playing = other.playing;
}
