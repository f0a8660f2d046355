// Strumvalen Guitar - the clef of the staff.
#include "theory/Clef.h"

#include <memory>

namespace {

NotePtr at(int spelled, int octave) {
    return std::make_shared<const Note>(spelled, octave);
}

using NotePair = std::array<NotePtr, 2>;

/// [bottom line, top line] by clef type.
const std::array<NotePair, 8>& clefNotes() {
    static const std::array<NotePair, 8> table{{
        {at(Note::E, 3), at(Note::F, 4)},
        {at(Note::E, 4), at(Note::F, 5)},
        {at(Note::C, 4), at(Note::D, 5)},
        {at(Note::A, 3), at(Note::B, 4)},
        {at(Note::F, 3), at(Note::G, 4)},
        {at(Note::D, 3), at(Note::E, 4)},
        {at(Note::B, 2), at(Note::C, 4)},
        {at(Note::G, 2), at(Note::A, 3)},
    }};
    return table;
}

/// [lowest sharp, lowest flat] by clef type. The soprano to baritone rows are one placeholder pair: nothing in
/// the program builds those clefs.
const std::array<NotePair, 8>& keySigLowestAccs() {
    static const NotePtr placeholderSharp = at(Note::Fs, 3);
    static const NotePtr placeholderFlat = at(Note::Ff, 3);
    static const std::array<NotePair, 8> table{{
        {at(Note::As, 3), at(Note::Ff, 3)},
        {at(Note::As, 4), at(Note::Ff, 4)},
        {placeholderSharp, placeholderFlat},
        {placeholderSharp, placeholderFlat},
        {placeholderSharp, placeholderFlat},
        {placeholderSharp, placeholderFlat},
        {placeholderSharp, placeholderFlat},
        {at(Note::As, 2), at(Note::Ff, 2)},
    }};
    return table;
}

} // namespace

Clef::Clef(int type) : clefType(type) {
    const NotePair& lines = clefNotes().at(type);
    loNote = lines[0];
    hiNote = lines[1];
}

std::array<NotePtr, 2> Clef::getLowestAccs() const {
    return keySigLowestAccs().at(clefType);
}
