// Strumvalen Guitar - the fifteen key signatures.
#include "theory/KeySignature.h"

#include <cstdlib>
#include <stdexcept>

// Turns a key note into its signature in two steps whose order matters: findKeyNote looks the
// spelling up in keyNotes and sets the signed accidental count, then fillNotes reads that count to
// build both note lists. A key note without a match leaves the count at 0, so no letter is
// altered.
KeySignature::KeySignature(NotePtr note) : keyNote(std::move(note)) {
    if (!keyNote) {
        throw std::invalid_argument("a key signature needs a key note");
    }
    findKeyNote();
    fillNotes();
}

KeySignature::KeySignature(const Note& note) : KeySignature(std::make_shared<const Note>(note)) {}

bool KeySignature::isNoteCoveredByKeySig(const Note& note) const {
    for (const NotePtr& covered : notesCoveredByKeySig) {
        if (covered.get() == &note || covered->equals(note)) {
            return true;
        }
    }
    return false;
}

std::string KeySignature::toString() const {
    // keyNoteIndex is also 0 when nothing matched, which is the slot of "Cb/ab", so validKeyNote
    // has to be tested first.
    return validKeyNote ? std::string(keyNames[keyNoteIndex]) : std::string();
}

void KeySignature::findKeyNote() {
    for (std::size_t i = 0; i < keyNotes.size(); i++) {
        if (keyNotes[i] == keyNote || keyNotes[i]->equals(*keyNote)) {
            validKeyNote = true;
            keyNoteIndex = int(i);
            numAccsInKeySig = keyNoteIndex - int(circleOfFifths.size());
            return;
        }
    }
}

void KeySignature::fillNotes() {
    sharpKey = numAccsInKeySig >= 0;
    const int direction = sharpKey ? 1 : -1;
    // Flat keys walk the circle backwards from B. F major has index 6, so its count is 6 - 7 = -1
    // and only B is flattened.
    const int start = sharpKey ? 0 : int(circleOfFifths.size()) - 1;
    const int count = std::abs(numAccsInKeySig);
    for (int i = 0; i < int(circleOfFifths.size()); i++) {
        Note letter(*circleOfFifths[start + direction * i]);
        if (i < count) {
            if (sharpKey) {
                letter.sharpen();
            } else {
                letter.flatten();
            }
        }
        auto shared = std::make_shared<const Note>(letter);
        if (i < count) {
            notesInKeySig.push_back(shared);
        }
        notesCoveredByKeySig.push_back(shared);
    }
}
