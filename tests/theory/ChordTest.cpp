// Strumvalen Guitar - spelled chords and the catalogues of chord types and roots.
#include "theory/Chord.h"
#include "theory/Interval.h"
#include "theory/SpellingError.h"

#include "NoteText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

TEST(ChordTest, EveryTypeOnC) {
    // The rows stand in the order of the type numbers. Spelling counts, not just sound: the
    // diminished seventh is stacked in thirds and ends on Bff, although A would sound the same.
    const char* const notesOnC[] = {
        "C E G",       "C Ef G",      "C E Gs",     "C Ef Gf",      "C F G",       "C E G Bf",
        "C E G B",     "C Ef G Bf",   "C E Gs Bf",  "C E Gf Bf",    "C Ef Gf Bff", "C F G Bf",
        "C E G A",     "C Ef G A",    "C E G Bf D", "C E G B D",    "C Ef G Bf D", "C E Gf Bf D",
        "C E G Bf Ds", "C E G Bf Df", "C E G A D",  "C E G Bf D F",
    };
    // The loop uses the type number as the row index, so a size mismatch has to stop the test
    // before it reads past the table.
    ASSERT_EQ(std::size(notesOnC), std::size_t(Chord::getNumChords()));
    for (int type = 0; type < Chord::getNumChords(); type++) {
        SCOPED_TRACE(Chord::getChordName(type));
        EXPECT_EQ(noteText(Chord(Chord::C, type).getNotesInChord()), notesOnC[type]);
    }
}

TEST(ChordTest, SpellingsOnOtherRoots) {
    struct Row {
        Note root;
        int type;
        const char* notes;
    };
    // A root without an octave yields bare spellings; one with an octave also yields each note's
    // octave and its semitone number in brackets. Df4's diminished seventh climbs by three
    // semitones at a time: 61, 64, 67, 70.
    const Row rows[] = {
        {Note(Note::Df), Chord::DIMINISHED_SEVENTH, "Df Ff Aff Cff"},
        {Note(Note::As), Chord::AUGMENTED, "As Css Ess"},
        {Note(Note::C, 4), Chord::NINTH, "C4(60) E4(64) G4(67) Bf4(70) D5(74)"},
        // Registered notes take the octave of their letter: Cbb5 sounds as Bb4.
        {Note(Note::Df, 4), Chord::DIMINISHED_SEVENTH, "Df4(61) Ff4(64) Aff4(67) Cff5(70)"},
        {Note(Note::Gs), Chord::SEVENTH_AUG_NINTH, "Gs Bs Ds Fs Ass"},
        {Note(Note::E, 2), Chord::ELEVENTH, "E2(40) Gs2(44) B2(47) D3(50) Fs3(54) A3(57)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.root.toString() + " " + Chord::getChordName(row.type));
        EXPECT_EQ(noteText(Chord(row.root, row.type).getNotesInChord()), row.notes);
    }
}

// Every type on each of the 17 roots stays within two accidentals, and measuring back between consecutive
// notes gives exactly the type's intervals. On a registered root, in every octave of the guitar, the same
// spellings rise by the intervals' semitones, each in the octave of its letter (Db3's diminished seventh ends
// on Cbb4, which sounds A3).
TEST(ChordTest, EveryTypeOnEveryRootIsSpelledExactly) {
    for (int index = 0; index < Chord::getNumRoots(); index++) {
        for (int type = 0; type < Chord::getNumChords(); type++) {
            for (int octave = 2; octave <= 5; octave++) {
                const NotePtr& root = Chord::getRoot(index);
                SCOPED_TRACE(root->toString() + std::to_string(octave) + " " + Chord::getChordName(type));
                const std::vector<Interval>& intervals = Chord::chords[type];
                const Chord chord(root, type);
                // Same letter and accidental as the catalogue's root, now with an octave, so both
                // chords can be compared note by note.
                const Chord registered(Note(root->getFn(), octave), type);
                const std::vector<NotePtr>& notes = chord.getNotesInChord();
                const std::vector<NotePtr>& rising = registered.getNotesInChord();
                // The root comes first and each interval adds one note, so a triad has two
                // intervals and three notes. Both size checks are ASSERTs because the loop below
                // indexes all three lists together.
                ASSERT_EQ(notes.size(), intervals.size() + 1);
                ASSERT_EQ(rising.size(), notes.size());
                for (std::size_t i = 0; i < notes.size(); i++) {
                    EXPECT_LE(std::abs(notes[i]->getNumAccs()), 2);
                    // Compares a note that has an octave with one that has none, so only the
                    // spelling may decide here.
                    EXPECT_TRUE(rising[i]->equals(*notes[i]));
                    EXPECT_TRUE(inItsLettersOctave(*rising[i])) << rising[i]->toString();
                    if (i > 0) {
                        // Each interval is measured from the note before it, not from the root,
                        // hence the index i - 1.
                        EXPECT_TRUE(Interval(*notes[i - 1], *notes[i]).equals(intervals[i - 1]))
                            << notes[i - 1]->toString() << " to " << notes[i]->toString();
                        // The sounding numbers must rise by the same steps: a major triad on E2
                        // goes 40, 44, 47, with steps of 4 and 3.
                        EXPECT_EQ(rising[i]->getAn(),
                                  rising[i - 1]->getAn() + intervals[i - 1].getSemitonesInInterval());
                    }
                }
            }
        }
    }
}

// A minor third above Cff would be E with three flats, and a major third above Bss would be D with
// three sharps. The last case passes a type one past the end of the catalogue, which is a range
// error and not a spelling error.
TEST(ChordTest, RefusesAChordThatNeedsThreeAccidentals) {
    EXPECT_THROW(Chord(Note(Note::Cff), Chord::DIMINISHED), SpellingError);
    EXPECT_THROW(Chord(Note(Note::Bss), Chord::AUGMENTED), SpellingError);
    EXPECT_THROW(Chord(Note(Note::C), Chord::getNumChords()), std::out_of_range);
}

TEST(ChordTest, Catalogues) {
    EXPECT_EQ(Chord::getNumChords(), 22);
    EXPECT_EQ(Chord::getNumRoots(), 17);
    EXPECT_EQ(Chord::getChordName(17), "Ninth Dimished Fifth");
    EXPECT_EQ(Chord::getChordName(Chord::SIX_NINE), "Six/Nine");
    EXPECT_EQ(Chord::getRootName(1), "C Sharp");
    EXPECT_EQ(Chord::getRootName(16), "B");
    // A type's number is its place in the catalogue; the loops in these tests that count through
    // the types depend on that.
    for (int n = 0; n < Chord::getNumChords(); n++) {
        EXPECT_EQ(Chord::getChordType(n), n);
    }
    // Seven natural notes plus five black keys spelled both as a sharp and as a flat make 17
    // roots.
    EXPECT_EQ(noteText(Chord::roots), "C Cs Df D Ds Ef E F Fs Gf G Gs Af A As Bf B");
}

// The catalogue is sorted by chord size, and type runs on from group to group without a reset.
// Going by the rows of EveryTypeOnC, the groups hold 5, 9, 7 and 1 types with 3, 4, 5 and 6 notes,
// 22 together, so a new type has to go in at the end of its group and raise that group's count.
TEST(ChordTest, TypeGroupsMatchChordSizes) {
    const int groups[] = {Chord::NUMBER_OF_FIFTHS, Chord::NUMBER_OF_SEVENTHS, Chord::NUMBER_OF_NINTHS,
                          Chord::NUMBER_OF_ELEVENTHS};
    int type = 0;
    for (int group = 0; group < 4; group++) {
        for (int i = 0; i < groups[group]; i++, type++) {
            EXPECT_EQ(Chord(Chord::C, type).getNotesInChord().size(), std::size_t(3 + group)) << type;
        }
    }
    EXPECT_EQ(type, Chord::getNumChords());
}

// Comparing two NotePtr values asks whether they are the same object, not whether the notes are
// alike. A chord keeps the very root it was given, here number 3, D, but its first note is a
// separate object with equal contents.
TEST(ChordTest, RootsAreSharedObjects) {
    EXPECT_EQ(Chord::getRoot(1), Chord::Cs);
    EXPECT_EQ(Chord::getRoot(16), Chord::roots[16]);
    const Chord chord(Chord::getRoot(3), Chord::MINOR);
    EXPECT_EQ(chord.getRoot(), Chord::D);
    EXPECT_NE(chord.getNotesInChord()[0], Chord::D);
    EXPECT_TRUE(chord.getNotesInChord()[0]->exactlyEquals(*Chord::D));
    // The last valid index is 16.
    EXPECT_THROW(Chord::getRoot(17), std::out_of_range);
}

} // namespace
