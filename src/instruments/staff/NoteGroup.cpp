/*
 * Owns the notes of one chord and hands out plain pointers to them, which survive growth of the
 * list and end when the note is removed or the group cleared.
 */
#include "instruments/staff/NoteGroup.h"

#include <algorithm>

NoteGroup::NoteGroup(int capacity) {
    notes.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0));
}

NotationNoteOcc* NoteGroup::addNNO(std::unique_ptr<NotationNoteOcc> note) {
    return notes.emplace_back(std::move(note)).get();
}

void NoteGroup::removeNNO(const NotationNoteOcc* note) {
    const auto found = std::find_if(notes.begin(), notes.end(), [note](const auto& own) { return own.get() == note; });
    // A null pointer matches no owned note.
    if (found != notes.end())
        notes.erase(found);
}

NotationNoteOcc* NoteGroup::getNNOAt(int index) const {
    return index >= 0 && index < getNumberNotes() ? notes[static_cast<std::size_t>(index)].get() : nullptr;
}
