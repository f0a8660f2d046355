// Strumvalen Guitar - a spelled chord.
#include "theory/Chord.h"

#include <stdexcept>

// Spells a chord by stacking: a fresh copy of the root goes in first, then each interval is added
// to the note just pushed, so C with MAJOR gives C, E (C + sM3) and G (E + sm3).
Chord::Chord(NotePtr rootNote, int type) : root(std::move(rootNote)), chordType(type) {
    if (!root) {
        throw std::invalid_argument("a chord needs a root");
    }
    const std::vector<Interval>& intervals = chords.at(type);
    notesInChord.push_back(std::make_shared<const Note>(*root));
    for (const Interval& interval : intervals) {
        notesInChord.push_back(std::make_shared<const Note>(notesInChord.back()->enharmonicAway(interval)));
    }
}

Chord::Chord(const Note& rootNote, int type) : Chord(std::make_shared<const Note>(rootNote), type) {}
