// Strumvalen Guitar - note lists as one line of text, so a test row can hold a whole scale or chord.
#pragma once

#include "musicTheory/Note.h"

#include <string>
#include <vector>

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
