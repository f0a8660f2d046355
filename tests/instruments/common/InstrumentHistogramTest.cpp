// The histogram of the standard guitar: counting places, and pulling a pitch onto one the guitar can play.
#include "RecordingDrawing.h"

#include "instruments/common/InstrumentHistogram.h"
#include "theory/KeySignature.h"
#include "theory/Scale.h"

#include <gtest/gtest.h>

namespace {

// Checks what a histogram reports for each input type and pitch, and how getClosestNoteOcc
// rewrites a NoteOcc in place when its pitch has no place to be played. The tests on the real
// guitar take the fixture's histogram, while two others build a small one by hand to reach ranges
// the guitar does not have. The snapping tests vary the resolution as well as the pitch, because
// the resolution decides which neighbour wins and how it is spelled.
constexpr int LOW = InstrumentHistogram::MOUSE_LOW_RES;
constexpr int HIGH = InstrumentHistogram::MOUSE_HI_RES;
constexpr int ACCS = InstrumentHistogram::MOUSE_USE_ACCS;
constexpr InputType REG = NoteOcc::REGULAR;
constexpr InputType HARM = NoteOcc::HARMONIC;
/// Values outside the two kinds, as a corrupt caller could pass them.
const InputType PAST = static_cast<InputType>(2);
const InputType BEFORE = static_cast<InputType>(-1);

class InstrumentHistogramTest : public ::testing::Test {
protected:
    /// The standard guitar's histogram, as the fretboard hands it out.
    static InstrumentHistogram standardGuitar() {
        // The listener and both logs are declared before the guitar, which keeps references to
        // them, so they are destroyed after it.
        RecordingListener listener;
        QStringList drawing, sounds;
        RecordingGuitar guitar(listener, drawing, sounds);
        // Returned by value because the guitar dies here; the histogram has to stand without it.
        return guitar.getInstrumentHistogram();
    }

    const Scale cMajor{Note(Note::C), Scale::MAJOR};
    const Scale fMajor{Note(Note::F), Scale::MAJOR};
    const KeySignature keyOfC{Note(Note::C)};
    const KeySignature keyOfF{Note(Note::F)};
    const InstrumentHistogram guitar = standardGuitar();
};

TEST_F(InstrumentHistogramTest, CountsPlacesPerPitchAndNothingOutside) {
    struct Case {
        InputType type;
        int an;
        int places;
    };
    // A regular count is the number of strings that reach the pitch within 19 frets. 64 is fret 0,
    // 5, 9, 14 and 19 on five strings, but would need fret 24 on the lowest, so 5 places.
    // Harmonics leave gaps inside their range, as 41 shows, and an unknown type counts 0.
    const Case cases[] = {
        {REG, 64, 5},  {REG, 40, 1},  {REG, 83, 1},  {REG, 60, 4},  {REG, 39, 0},  {REG, 84, 0},  {HARM, 71, 6},
        {HARM, 66, 5}, {HARM, 41, 0}, {HARM, 83, 1}, {HARM, 84, 0}, {HARM, 39, 0}, {PAST, 64, 0}, {BEFORE, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << indexOf(c.type) << " an " << c.an);
        EXPECT_EQ(guitar.getNumOccs(c.type, c.an), c.places);
    }
    // Both ends belong to the range: 83 - 40 + 1 = 44.
    EXPECT_EQ(guitar.getTotalLoAn(), 40);
    EXPECT_EQ(guitar.getTotalHiAn(), 83);
    EXPECT_EQ(guitar.getTotalRange(), 44);
}

TEST_F(InstrumentHistogramTest, TotalRangeSpansBothRangesWhenHarmonicsLieLower) {
    // Regular pitches span 50 to 60 and harmonics 30 to 40. The total runs from the lower low to
    // the higher high, 60 - 30 + 1 = 31, so it includes 41 to 49, which neither type covers;
    // adding the two ranges would give 22.
    const InstrumentHistogram h(50, 60, 11, std::vector<int>(11, 1), 30, 40, 11, std::vector<int>(11, 1));
    EXPECT_EQ(h.getTotalLoAn(), 30);
    EXPECT_EQ(h.getTotalHiAn(), 60);
    EXPECT_EQ(h.getTotalRange(), 31);
}

struct Snap {
    const char* name;
    InputType type;
    int resolution;
    Note in;
    // Positive for sharps, negative for flats, 0 for a natural; it decides the spelling in the
    // ACCS rows.
    int accidentals;
    bool inF; // F major and its key signature, else C major
    const char* out;
};

TEST_F(InstrumentHistogramTest, SnapsAPitchOntoTheNearestPlayableOne) {
    // C6 is 84, one above the top. Chromatic steps and C major both reach B at 83, but F major has
    // B flat, so by key it lands on 82. One sharp cannot spell 83, hence As5(82), while one flat
    // spells it Cf6. The octave number follows the letter, so Bs3 is 60. As2(46) lies midway
    // between harmonics at 45 and 47, and the resolution breaks the tie.
    const Snap cases[] = {
        {"regular below, chromatic", REG, HIGH, Note(Note::B, 1), 0, false, "E2(40)"},
        {"regular above, chromatic", REG, HIGH, Note(Note::C, 6), 0, false, "B5(83)"},
        {"regular above, by key, covered", REG, LOW, Note(Note::C, 6), 0, false, "B5(83)"},
        {"regular above, by key, not covered in F", REG, LOW, Note(Note::C, 6), 0, true, "Bf5(82)"},
        {"regular above, chromatic in F", REG, HIGH, Note(Note::C, 6), 0, true, "B5(83)"},
        {"regular above, one sharp", REG, ACCS, Note(Note::C, 6), 1, false, "As5(82)"},
        {"regular above, natural", REG, ACCS, Note(Note::C, 6), 0, false, "B5(83)"},
        {"regular above, one flat", REG, ACCS, Note(Note::D, 6), -1, false, "Cf6(83)"},
        {"regular below, two sharps", REG, ACCS, Note(Note::C, 2), 2, false, "Dss2(40)"},
        {"regular inside stays as spelled, by key", REG, LOW, Note(Note::Bs, 3), 0, false, "Bs3(60)"},
        {"regular inside stays as spelled, by letter", REG, ACCS, Note(Note::Bs, 3), -1, false, "Bs3(60)"},
        {"harmonic between two, chromatic: up", HARM, HIGH, Note(Note::As, 2), 0, false, "B2(47)"},
        {"harmonic between two, by key: up", HARM, LOW, Note(Note::As, 2), 0, false, "B2(47)"},
        {"harmonic between two, by letter: down", HARM, ACCS, Note(Note::As, 2), 0, false, "A2(45)"},
        {"harmonic nearer below", HARM, HIGH, Note(Note::F, 2), 0, false, "E2(40)"},
        {"harmonic pitch is respelled in the scale", HARM, HIGH, Note(Note::Af, 5), 0, false, "Gs5(80)"},
        {"harmonic above, chromatic", HARM, HIGH, Note(Note::C, 7), 0, false, "B5(83)"},
        {"harmonic above, one sharp walks down", HARM, ACCS, Note(Note::C, 7), 1, false, "Gs5(80)"},
        {"harmonic below, natural", HARM, ACCS, Note(Note::C, 2), 0, false, "E2(40)"},
        {"harmonic inside, one flat", HARM, ACCS, Note(Note::F, 2), -1, false, "Ff2(40)"},
    };
    for (const Snap& c : cases) {
        SCOPED_TRACE(c.name);
        // Occurrence 2 and the selected flag differ from 0 and false, so a snap that reset them
        // instead of changing only the pitch would show.
        NoteOcc occ(c.in, 2, c.type, true);
        guitar.getClosestNoteOcc(c.type, c.resolution, occ, c.accidentals, c.inF ? keyOfF : keyOfC,
                                 c.inF ? fMajor : cMajor);
        EXPECT_EQ(occ.toString(), c.out);
        EXPECT_EQ(occ.getOccurrence(), 2) << "the occurrence number stays";
        EXPECT_EQ(occ.getType(), c.type);
        EXPECT_TRUE(occ.getSelected());
    }
}

// A search that runs out of pitches must end and leave the note as it was, not hand back one
// without a place or with the wrong spelling.
TEST_F(InstrumentHistogramTest, HarmonicWalksThatFindNothingLeaveTheNote) {
    // Harmonics only at C4 (60): a double sharp never spells pitch class 0.
    const InstrumentHistogram h(40, 83, 44, std::vector<int>(44, 1), 60, 62, 3, {1, 0, 0});
    // The three notes start inside, below and above the harmonic range of 60 to 62, so each way
    // into the search is tried.
    for (const Note& in : {Note(Note::Cs, 4), Note(Note::C, 3), Note(Note::C, 6)}) {
        SCOPED_TRACE(in.toString());
        NoteOcc occ(in, 0, HARM, false);
        h.getClosestNoteOcc(HARM, ACCS, occ, 2, keyOfC, cMajor);
        EXPECT_EQ(occ.toString(), in.toString());
    }
    // The same start at 61 with the same two sharps: chromatic resolution ignores the accidentals
    // and takes 60, since 62 has a count of 0.
    NoteOcc occ(Note(Note::Cs, 4), 0, HARM, false);
    h.getClosestNoteOcc(HARM, HIGH, occ, 2, keyOfC, cMajor);
    EXPECT_EQ(occ.toString(), "C4(60)") << "the other resolutions still find it";
}

TEST_F(InstrumentHistogramTest, OtherTypesChangeNothing) {
    // C7 lies above both ranges and would be pulled down to B5 as a harmonic, so an unchanged note
    // shows that the type itself was turned away.
    NoteOcc occ(Note(Note::C, 7), 0, PAST, false);
    guitar.getClosestNoteOcc(PAST, HIGH, occ, 0, keyOfC, cMajor);
    EXPECT_EQ(occ.toString(), "C7(96)");
}

} // namespace
