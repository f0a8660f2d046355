// Strumvalen Guitar - the clef, the staff and the time signature of the sheet.
#include "theory/Clef.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each row holds the notes on the bottom and top staff lines, with the absolute pitch in brackets.
// The outer lines of a five-line staff lie eight letter steps apart, so E3 leads to F4 and C4 to
// D5, whatever the semitone count. In the accidentals array, index 0 is the sharp and index 1 the
// flat.
TEST(ClefTest, LinesAndKeySignaturePlacesOfEachClef) {
    struct Row {
        int type;
        const char* low;
        const char* high;
        const char* lowestSharp;
        const char* lowestFlat;
    };
    const Row rows[] = {
        {Clef::TREBLE8, "E3(52)", "F4(65)", "As3(58)", "Ff3(52)"},
        {Clef::TREBLE, "E4(64)", "F5(77)", "As4(70)", "Ff4(64)"},
        {Clef::SOPRANO, "C4(60)", "D5(74)", "Fs3(54)", "Ff3(52)"},
        {Clef::MEZZO_SOPRANO, "A3(57)", "B4(71)", "Fs3(54)", "Ff3(52)"},
        {Clef::ALTO, "F3(53)", "G4(67)", "Fs3(54)", "Ff3(52)"},
        {Clef::TENOR, "D3(50)", "E4(64)", "Fs3(54)", "Ff3(52)"},
        {Clef::BARITONE, "B2(47)", "C4(60)", "Fs3(54)", "Ff3(52)"},
        {Clef::BASS, "G2(43)", "A3(57)", "As2(46)", "Ff2(40)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const Clef clef(row.type);
        EXPECT_EQ(clef.getClefType(), row.type);
        EXPECT_EQ(clef.lowestNote()->toString(), row.low);
        EXPECT_EQ(clef.highestNote()->toString(), row.high);
        EXPECT_EQ(clef.getLowestAccs()[0]->toString(), row.lowestSharp);
        EXPECT_EQ(clef.getLowestAccs()[1]->toString(), row.lowestFlat);
    }
}

TEST(ClefTest, HandsOutTheTablesNotes) {
    const Clef bass(Clef::BASS);
    // This copy is left non-const so that a slot can be set to null below; the next call must
    // still return a note there, which shows that callers get their own array around shared notes.
    std::array<NotePtr, 2> first = bass.getLowestAccs();
    const std::array<NotePtr, 2> second = bass.getLowestAccs();
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[1], second[1]);
    first[0] = nullptr;
    EXPECT_TRUE(bass.getLowestAccs()[0]);
    EXPECT_EQ(Clef(Clef::TREBLE8).lowestNote(), Clef(Clef::TREBLE8).lowestNote());
    // Staff positions count seven per octave, with C4 at 35, so E3 is 28 + 2 = 30.
    EXPECT_EQ(Clef(Clef::TREBLE8).lowestNote()->getSP(), 30);
}

TEST(ClefTest, UnknownTypeIsRefused) {
    // The constructor itself throws, so no Clef object ever exists with either of these types.
    EXPECT_THROW(Clef(8), std::out_of_range);
    EXPECT_THROW(Clef(-1), std::out_of_range);
}

TEST(StaffTest, KeepsItsLineCount) {
    EXPECT_EQ(Staff(Staff::STANDARD).getNumberOfLines(), 5);
}

TEST(TimeSignatureTest, KeepsBeatsAndBeatValue) {
    const TimeSignature common(4, 4);
    EXPECT_EQ(common.getBeatsPerMeasure(), 4);
    EXPECT_EQ(common.getEachBeat(), 4);
    // Two different numbers are needed here, because 4/4 would also pass if the two values were
    // swapped.
    const TimeSignature waltz(3, 8);
    EXPECT_EQ(waltz.getBeatsPerMeasure(), 3);
    EXPECT_EQ(waltz.getEachBeat(), 8);
}

} // namespace
