// Strumvalen Guitar asset generator - the list of sound files the program reads.
#pragma once

#include <string>
#include <vector>

namespace soundAssets {

/// What a sound file holds.
enum class SoundKind {
    Note,     ///< a plucked string at one fret
    Harmonic, ///< a natural harmonic, sounding an octave above the note its name carries
    Phrase,   ///< a short tune played at start-up, at the end, for the luthier or a finished quiz
};

/// One file of samples/Melkin.
struct SoundFile {
    std::string name; ///< file name inside samples/Melkin, e.g. "S164.au"
    SoundKind kind;
    int stringIndex; ///< 0 = first (highest) string .. 5 = sixth; -1 for a phrase
    int an;          ///< the note its name carries (MIDI numbering, E2 = 40); 0 for a phrase
    int soundingAn;  ///< the pitch that is heard: `an`, or `an` + 12 for a harmonic; 0 for a phrase
};

/// Every sound file of the standard-tuned six-string, nineteen-fret guitar, notes first (string by string,
/// fret by fret), then the harmonics, then the four phrases.
///
/// Names follow the fretboard: "S" + (string index + 1) + `an` + ("h" for a harmonic) + ".au". A harmonic is
/// written one octave below the pitch it sounds, so its file name carries the written note.
class SoundCatalogue {
public:
    static constexpr int NUM_STRINGS = 6;
    static constexpr int NUM_FRETS = 19;

    /// Open-string notes of the standard tuning by string index: E4, B3, G3, D3, A2, E2.
    static constexpr int OPEN_AN[NUM_STRINGS] = {64, 59, 55, 50, 45, 40};

    /// Written interval above the open string, in semitones, of the natural harmonics at frets
    /// 3.16, 3.86, 5, 7, 8.85, 12, 15.9 and 19 (perfect twelfth, major tenth, octave, fifth, tenth, unison,
    /// tenth, fifth). Several land on the same note of a string and share its file.
    static constexpr int HARMONIC_WRITTEN_SEMITONES[8] = {19, 16, 12, 7, 16, 0, 16, 7};

    static std::vector<SoundFile> all();
    static std::vector<SoundFile> notes();
    static std::vector<SoundFile> harmonics();
    static std::vector<SoundFile> phrases();
};

} // namespace soundAssets
