// Strumvalen Guitar - the forms cut out of the notes placed on the fretboard by a window of frets.
#pragma once

#include <memory>
#include <vector>

class GuitarNoteOcc;

/// Cuts a playable form out of the placed notes: the ones inside a window of frets (both ends included, a
/// fret compared as its whole number), in the order a form is played, from the sixth string (index 5) up to the
/// first (index 0) and on each string in the order the notes were placed.
class FormCutter {
public:
    /// The placed notes, one list per string (index 0 = first string), each in the order placed.
    using Placed = std::vector<std::vector<std::shared_ptr<GuitarNoteOcc>>>;

    /// The scale's notes in the window, less one duplicate: the second and third strings are tuned a major
    /// third apart, so a five-fret window holds their shared pitch twice (third string at the window's last
    /// fret, second string at its first). When the last fret holds just that one note it goes; otherwise, when
    /// the first fret holds just the second string's note, that one goes.
    static std::vector<GuitarNoteOcc*> scaleForm(const Placed& placed, int lowFret, int highFret);

    /// The chord's notes in the window, leaving out muted-string markers.
    static std::vector<GuitarNoteOcc*> chordForm(const Placed& placed, int lowFret, int highFret);
};
