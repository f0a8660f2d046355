// Strumvalen Guitar - a spelled chord of one of twenty-two types on a root, and the catalogues of both.
#pragma once

#include "theory/Interval.h"
#include "theory/Note.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A spelled chord: its notes from the root up, spelled by stacking the type's intervals on the root. Also the
/// catalogue of the 22 chord types and of the 17 roots that Explore Chords offers; every type on every one of
/// those roots stays within two accidentals.
class Chord {
public:
    static constexpr int MAJOR = 0, MINOR = 1, AUGMENTED = 2, DIMINISHED = 3, SUS_FOURTH = 4, SEVENTH = 5,
                         MAJOR_SEVENTH = 6, MINOR_SEVENTH = 7, SEVENTH_AUG_FIFTH = 8, SEVENTH_DIM_FIFTH = 9,
                         DIMINISHED_SEVENTH = 10, SEVENTH_SUS_FOURTH = 11, SIXTH = 12, MINOR_SIXTH = 13, NINTH = 14,
                         MAJOR_NINTH = 15, MINOR_NINTH = 16, NINTH_DIM_FIFTH = 17, SEVENTH_AUG_NINTH = 18,
                         SEVENTH_MINOR_NINTH = 19, SIX_NINE = 20, ELEVENTH = 21;

    // The types come in groups by size: three, four, five and six notes.
    static constexpr int NUMBER_OF_FIFTHS = 5, NUMBER_OF_SEVENTHS = 9, NUMBER_OF_NINTHS = 7, NUMBER_OF_ELEVENTHS = 1;

    // The roots, without register. There is no E#, Fb, B# or Cb root.
    inline static const NotePtr C = std::make_shared<const Note>(Note::C);
    inline static const NotePtr Cs = std::make_shared<const Note>(Note::Cs);
    inline static const NotePtr Df = std::make_shared<const Note>(Note::Df);
    inline static const NotePtr D = std::make_shared<const Note>(Note::D);
    inline static const NotePtr Ds = std::make_shared<const Note>(Note::Ds);
    inline static const NotePtr Ef = std::make_shared<const Note>(Note::Ef);
    inline static const NotePtr E = std::make_shared<const Note>(Note::E);
    inline static const NotePtr F = std::make_shared<const Note>(Note::F);
    inline static const NotePtr Fs = std::make_shared<const Note>(Note::Fs);
    inline static const NotePtr Gf = std::make_shared<const Note>(Note::Gf);
    inline static const NotePtr G = std::make_shared<const Note>(Note::G);
    inline static const NotePtr Gs = std::make_shared<const Note>(Note::Gs);
    inline static const NotePtr Af = std::make_shared<const Note>(Note::Af);
    inline static const NotePtr A = std::make_shared<const Note>(Note::A);
    inline static const NotePtr As = std::make_shared<const Note>(Note::As);
    inline static const NotePtr Bf = std::make_shared<const Note>(Note::Bf);
    inline static const NotePtr B = std::make_shared<const Note>(Note::B);

    inline static const std::vector<NotePtr> roots{C, Cs, Df, D, Ds, Ef, E, F, Fs, Gf, G, Gs, Af, A, As, Bf, B};
    static constexpr std::array<std::string_view, 17> rootNames{
        "C",      "C Sharp", "D Flat",  "D",      "D Sharp", "E Flat",  "E",      "F", "F Sharp",
        "G Flat", "G",       "G Sharp", "A Flat", "A",       "A Sharp", "B Flat", "B"};

    static constexpr std::array<std::string_view, 22> chordNames{"Major",
                                                                 "Minor",
                                                                 "Augmented",
                                                                 "Diminished",
                                                                 "Suspended Fourth",
                                                                 "Seventh",
                                                                 "Major Seventh",
                                                                 "Minor Seventh",
                                                                 "Seventh Augmented Fifth",
                                                                 "Seventh Diminished Fifth",
                                                                 "Diminished Seventh",
                                                                 "Seventh Suspended Fourth",
                                                                 "Sixth",
                                                                 "Minor Sixth",
                                                                 "Ninth",
                                                                 "Major Ninth",
                                                                 "Minor Ninth",
                                                                 "Ninth Dimished Fifth",
                                                                 "Seventh Augmented Ninth",
                                                                 "Seventh Minor Ninth",
                                                                 "Six/Nine",
                                                                 "Eleventh"};

    /// The intervals between consecutive chord notes, lowest first.
    inline static const std::array<std::vector<Interval>, 22> chords{{
        {Interval::sM3, Interval::sm3},
        {Interval::sm3, Interval::sM3},
        {Interval::sM3, Interval::sM3},
        {Interval::sm3, Interval::sm3},
        {Interval::sP4, Interval::sM2},
        {Interval::sM3, Interval::sm3, Interval::sm3},
        {Interval::sM3, Interval::sm3, Interval::sM3},
        {Interval::sm3, Interval::sM3, Interval::sm3},
        {Interval::sM3, Interval::sM3, Interval::sd3},
        {Interval::sM3, Interval::sd3, Interval::sM3},
        {Interval::sm3, Interval::sm3, Interval::sm3},
        {Interval::sP4, Interval::sM2, Interval::sm3},
        {Interval::sM3, Interval::sm3, Interval::sM2},
        {Interval::sm3, Interval::sM3, Interval::sM2},
        {Interval::sM3, Interval::sm3, Interval::sm3, Interval::sM3},
        {Interval::sM3, Interval::sm3, Interval::sM3, Interval::sm3},
        {Interval::sm3, Interval::sM3, Interval::sm3, Interval::sM3},
        {Interval::sM3, Interval::sd3, Interval::sM3, Interval::sM3},
        {Interval::sM3, Interval::sm3, Interval::sm3, Interval::sA3},
        {Interval::sM3, Interval::sm3, Interval::sm3, Interval::sm3},
        {Interval::sM3, Interval::sm3, Interval::sM2, Interval::sP4},
        {Interval::sM3, Interval::sm3, Interval::sm3, Interval::sM3, Interval::sm3},
    }};

    /// Builds the chord on the caller's root; a registered root gives rising registered notes (C4 E4 G4 Bb4 D5
    /// for a ninth). Throws SpellingError when a note would need three accidentals and std::out_of_range for an
    /// unknown type.
    Chord(NotePtr root, int type);
    /// The same on a shared copy of the root.
    Chord(const Note& root, int type);

    /// The chord's notes from the root up, one more than the type's intervals.
    const std::vector<NotePtr>& getNotesInChord() const { return notesInChord; }
    /// The root given at construction.
    const NotePtr& getRoot() const { return root; }

    static int getNumChords() { return int(chordNames.size()); }
    static std::string getChordName(int type) { return std::string(chordNames.at(type)); }
    /// Catalogue position and type are the same number.
    static int getChordType(int index) { return index; }
    static int getNumRoots() { return int(roots.size()); }
    static std::string getRootName(int index) { return std::string(rootNames.at(index)); }
    /// The catalogue's own root note.
    static const NotePtr& getRoot(int index) { return roots.at(index); }

private:
    NotePtr root;
    int chordType = MAJOR;
    std::vector<NotePtr> notesInChord;
};
