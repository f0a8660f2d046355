// Strumvalen Guitar - note lists as one line of text, so a test row can hold a whole scale or chord.
#pragma once

#include "theory/Note.h"

#include <string>
#include <vector>

/// True when a registered note carries the octave of its letter, as the staff draws it (B#3 sounds C4, Cb4
/// sounds B3); an unregistered note has nothing to check.
inline bool inItsLettersOctave(const Note& note) {
    return note.getAn() == 0 || Note(note.getFn(), note.getOctave()).getAn() == note.getAn();
}

inline std::string noteText(const std::vector<NotePtr>& notes) {
    std::string text;
    for (const NotePtr& note : notes) {
        text += (text.empty() ? "" : " ") + note->toString();
    }
    return text;
}

inline std::string noteText(const std::vector<Note>& notes) {
    std::string text;
    for (const Note& note : notes) {
        text += (text.empty() ? "" : " ") + note.toString();
    }
    return text;
}
