// Strumvalen Guitar - the clef of the staff: which pitches its lines stand for.
#pragma once

#include "theory/Note.h"

#include <array>

/// Which pitches the bottom and top staff lines stand for, and the lowest places a key signature's sharps and
/// flats take. The notes are shared table objects, the same for every clef of a type.
class Clef {
public:
    /// TREBLE8 is the treble clef read an octave lower, the usual clef of guitar music.
    static constexpr int TREBLE8 = 0, TREBLE = 1, SOPRANO = 2, MEZZO_SOPRANO = 3, ALTO = 4, TENOR = 5, BARITONE = 6,
                         BASS = 7;

    /// Throws std::out_of_range for a type other than the eight above.
    explicit Clef(int type);

    /// The bottom line note.
    const NotePtr& lowestNote() const { return loNote; }
    /// The top line note.
    const NotePtr& highestNote() const { return hiNote; }
    /// A new pair [lowest sharp, lowest flat] of a key signature on this clef; the i-th accidental of a signature
    /// sits at its letter counted 0..6 letter steps up from this note.
    std::array<NotePtr, 2> getLowestAccs() const;
    int getClefType() const { return clefType; }

private:
    int clefType;
    NotePtr hiNote;
    NotePtr loNote;
};
