// Strumvalen Guitar - a spelled scale of one of sixteen types on a tonic.
#pragma once

#include "theory/Interval.h"
#include "theory/Note.h"

#include <array>
#include <string_view>
#include <vector>

/// A spelled scale: its notes from the tonic up, spelled by stacking the type's steps, and one spelling for
/// each of the twelve pitch classes that agrees with it. It is the context in which the staff and the fretboard
/// name a pitch (`Note::getNoteInScale`): the scale decides whether a black key reads C# or Db.
///
/// Copies of a scale share its notes, so a note handed out stays the same object however the scale is passed
/// around.
class Scale {
public:
    static constexpr int MAJOR = 0, NATURAL_MINOR = 1, ASCENDING_MINOR = 2, HARMONIC_MINOR = 3, DORIAN = 4,
                         PHRYGIAN = 5, LYDIAN = 6, MIXOLYDIAN = 7, LOCRIAN = 8, WHOLE_TONE = 9, PENTATONIC_MAJOR = 10,
                         PENTATONIC_MINOR = 11, ENIGMATIC = 12, NEAPOLITAN = 13, NEAPOLITAN_MINOR = 14,
                         HUNGARIAN_MINOR = 15;

    /// The steps between consecutive notes of each type; the last one returns to the octave.
    inline static const std::array<std::vector<Interval>, 16> scales{{
        {Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2},
        {Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2},
        {Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2},
        {Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sA2, Interval::sm2},
        {Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2},
        {Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2},
        {Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sm2},
        {Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2},
        {Interval::sm2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2},
        {Interval::sM2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sd3},
        {Interval::sM2, Interval::sM2, Interval::sm3, Interval::sM2, Interval::sm3},
        {Interval::sm3, Interval::sM2, Interval::sM2, Interval::sm3, Interval::sM2},
        {Interval::sm2, Interval::sA2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sm2},
        {Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2},
        {Interval::sm2, Interval::sM2, Interval::sM2, Interval::sM2, Interval::sm2, Interval::sA2, Interval::sm2},
        {Interval::sM2, Interval::sm2, Interval::sA2, Interval::sm2, Interval::sm2, Interval::sA2, Interval::sm2},
    }};

    /// From a key's major tonic up to the tonic of each type in the same key signature.
    static constexpr std::array<Interval, 16> tonicOffsets{Interval::sP1, Interval::sM6, Interval::sM6, Interval::sM6,
                                                           Interval::sM2, Interval::sM3, Interval::sP4, Interval::sP5,
                                                           Interval::sM7, Interval::sP1, Interval::sP1, Interval::sM6,
                                                           Interval::sP1, Interval::sP1, Interval::sM6, Interval::sM6};

    /// The name of each type as the Explore Scales menu shows it.
    static constexpr std::array<std::string_view, 16> scaleLabels{
        "Major",     "Natural Minor", "Ascending Minor",  "Harmonic Minor", "Dorian",           "Phrygian",
        "Lydian",    "Mixolydian",    "Locrian",          "Whole Tone",     "Pentatonic Major", "Pentatonic Minor",
        "Enigmatic", "Neapolitan",    "Neapolitan Minor", "Hungarian Minor"};

    /// Builds the scale on the caller's tonic. Throws SpellingError when a note would need three accidentals
    /// (a whole-tone scale on E#) and std::out_of_range for an unknown type.
    Scale(NotePtr tonic, int type);
    /// The same on a shared copy of the tonic.
    Scale(const Note& tonic, int type);

    /// The tonic of the given type in the key whose major tonic is this scale's tonic (on C: Dorian on D,
    /// natural minor on A). Throws as `Note::enharmonicAway` does.
    Note getTrueTonic(int type) const;
    /// The scale's notes from the tonic up, one per step: 7, or 6 for the whole-tone scale, 5 for pentatonics.
    const std::vector<NotePtr>& getNotesInScale() const { return notesInScale; }
    /// Twelve spellings indexed by pitch class; the scale's own notes are among them (the same objects).
    const std::vector<NotePtr>& getAllNoteNames() const { return allNoteNames; }
    /// The tonic given at construction.
    const NotePtr& getTonic() const { return tonic; }
    static int getNumScales() { return int(scales.size()); }

private:
    NotePtr tonic;
    int scaleType = MAJOR;
    std::vector<NotePtr> notesInScale;
    std::vector<NotePtr> allNoteNames;

    bool prefersSharps() const;
};
