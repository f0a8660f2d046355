// Strumvalen Guitar - spelled intervals: the constants, measuring between notes, and qualities off the tables.
#include "theory/Interval.h"
#include "theory/Note.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// The expected number is read out of the expected text: text + 1 skips the quality letter, which
// works because every name here has exactly one. The displayed number counts both ends while the
// general interval counts letter steps, so "M10" must give 10 and 9, next to its 16 semitones.
TEST(IntervalTest, ConstantsShowTheirNameAndSpan) {
    struct Row {
        // A reference, so the checks run on the constant itself and not on a copy of it.
        const Interval& interval;
        const char* text;
        int semitones;
    };
    const Row rows[] = {
        {Interval::sP1, "P1", 0},    {Interval::sA1, "A1", 1},    {Interval::sd2, "d2", 0},
        {Interval::sm2, "m2", 1},    {Interval::sM2, "M2", 2},    {Interval::sA2, "A2", 3},
        {Interval::sd3, "d3", 2},    {Interval::sm3, "m3", 3},    {Interval::sM3, "M3", 4},
        {Interval::sA3, "A3", 5},    {Interval::sd4, "d4", 4},    {Interval::sP4, "P4", 5},
        {Interval::sA4, "A4", 6},    {Interval::sd5, "d5", 6},    {Interval::sP5, "P5", 7},
        {Interval::sA5, "A5", 8},    {Interval::sd6, "d6", 7},    {Interval::sm6, "m6", 8},
        {Interval::sM6, "M6", 9},    {Interval::sA6, "A6", 10},   {Interval::sd7, "d7", 9},
        {Interval::sm7, "m7", 10},   {Interval::sM7, "M7", 11},   {Interval::sA7, "A7", 12},
        {Interval::sd8, "d8", 11},   {Interval::sP8, "P8", 12},   {Interval::sA8, "A8", 13},
        {Interval::sd9, "d9", 12},   {Interval::sm9, "m9", 13},   {Interval::sM9, "M9", 14},
        {Interval::sA9, "A9", 15},   {Interval::sd10, "d10", 14}, {Interval::sm10, "m10", 15},
        {Interval::sM10, "M10", 16}, {Interval::sA10, "A10", 17}, {Interval::sd11, "d11", 16},
        {Interval::sP11, "P11", 17}, {Interval::sA11, "A11", 18}, {Interval::sd12, "d12", 18},
        {Interval::sP12, "P12", 19}, {Interval::sA12, "A12", 20}, {Interval::sd13, "d13", 19},
        {Interval::sm13, "m13", 20}, {Interval::sM13, "M13", 21}, {Interval::sA13, "A13", 22},
        {Interval::sd14, "d14", 21}, {Interval::sm14, "m14", 22}, {Interval::sM14, "M14", 23},
        {Interval::sA14, "A14", 24}, {Interval::sd15, "d15", 23}, {Interval::sP15, "P15", 24},
    };
    // Pins the size of the table, so a row dropped by mistake fails here instead of silently
    // shrinking the test.
    EXPECT_EQ(std::size(rows), 51u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.interval.toString(), row.text);
        EXPECT_EQ(row.interval.getSemitonesInInterval(), row.semitones);
        EXPECT_EQ(row.interval.getGenIntervalNAME(), std::stoi(row.text + 1));
        EXPECT_EQ(row.interval.getGeneralInterval(), std::stoi(row.text + 1) - 1);
    }
}

// Equal size in semitones is not enough. P8 and d9 both span 12 and A4 and d5 both span 6, yet
// they differ because their letter distances differ. An interval measured between two notes must
// equal the constant of the same spelling, with or without registers.
TEST(IntervalTest, EqualsNeedsTheSameSpelling) {
    EXPECT_FALSE(Interval::sP8.equals(Interval::sd9));
    EXPECT_TRUE(Interval::sP8.equals(Interval(Note(Note::C, 4), Note(Note::C, 5))));
    EXPECT_TRUE(Interval::sA4.equals(Interval(Note(Note::F), Note(Note::B))));
    EXPECT_FALSE(Interval::sA4.equals(Interval::sd5));
}

// The quality follows from the letter distance first and the semitones second. Bss3 (61) to Fff4
// (63) crosses five letters, so it is a fifth; a perfect fifth has 7 semitones and this one has 2,
// hence five times diminished. Swapping the notes turns P5 into P4 without registers but leaves
// P12 alone with them.
TEST(IntervalTest, MeasuredBetweenNotes) {
    struct Row {
        Note first, second;
        const char* text;
        // May be negative: Bs3 sounds at 60 and Cf4 at 59, so the step up the staff from B to C
        // goes down one semitone.
        int semitones;
        int quality;
    };
    const Row rows[] = {
        // Without register: upward from the first note within one octave.
        {Note(Note::C), Note(Note::G), "P5", 7, Interval::PERFECT},
        {Note(Note::G), Note(Note::C), "P4", 5, Interval::PERFECT},
        {Note(Note::C), Note(Note::E), "M3", 4, Interval::MAJOR},
        {Note(Note::E), Note(Note::C), "m6", 8, Interval::MINOR},
        {Note(Note::D), Note(Note::D), "P1", 0, Interval::PERFECT},
        {Note(Note::F), Note(Note::B), "A4", 6, Interval::AUGMENTED},
        {Note(Note::B), Note(Note::F), "d5", 6, Interval::DIMINISHED},
        {Note(Note::C), Note(Note::Fs), "A4", 6, Interval::AUGMENTED},
        {Note(Note::C), Note(Note::Eff), "d3", 2, Interval::DIMINISHED},
        {Note(Note::Cf), Note(Note::Gss), "AAA5", 10, Interval::TRIPLY_AUGMENTED},
        // With register: by staff position, compound intervals included.
        {Note(Note::C, 4), Note(Note::G, 5), "P12", 19, Interval::PERFECT},
        {Note(Note::G, 5), Note(Note::C, 4), "P12", 19, Interval::PERFECT},
        {Note(Note::C, 4), Note(Note::E, 5), "M10", 16, Interval::MAJOR},
        {Note(Note::Bs, 3), Note(Note::C, 4), "d2", 0, Interval::DIMINISHED},
        {Note(Note::C, 4), Note(Note::Cf, 4), "A1", 1, Interval::AUGMENTED},
        {Note(Note::C, 4), Note(Note::Cs, 4), "A1", 1, Interval::AUGMENTED},
        {Note(Note::Fff, 4), Note(Note::Bss, 4), "AAAAA4", 10, Interval::QUINTUPLY_AUGMENTED},
        {Note(Note::Bss, 3), Note(Note::Fff, 4), "ddddd5", 2, Interval::QUINTUPLY_DIMINISHED},
        {Note(Note::Bs, 3), Note(Note::Cf, 4), "dd2", -1, Interval::DOUBLY_DIMINISHED},
        {Note(Note::E, 2), Note(Note::E, 6), "P29", 48, Interval::PERFECT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first.toString() + " to " + row.second.toString());
        const Interval interval(row.first, row.second);
        EXPECT_EQ(interval.toString(), row.text);
        EXPECT_EQ(interval.getSemitonesInInterval(), row.semitones);
        EXPECT_EQ(interval.getSpecificInterval(), row.quality);
    }
}

// When the semitones stray too far from what the letter distance calls for, no quality fits and
// the text is the bare number. Bss has pitch class 1 and Cff 10, which makes 9 semitones over one
// letter step, where a major second has 2. For the unregistered C against C4, the missing pitch
// counts as 0: 60 semitones over 28 steps, 12 more than the 48 of a perfect 29th.
TEST(IntervalTest, DeviationOffTheTablesKeepsStepsAndSemitonesWithoutQuality) {
    struct Row {
        Note first, second;
        const char* text;
        int generalInterval, semitones;
    };
    const Row rows[] = {
        // Double accidentals crossing the octave: a second of 9 semitones.
        {Note(Note::Bss), Note(Note::Cff), "2", 1, 9},
        {Note(Note::Ess), Note(Note::Fff), "2", 1, 9},
        {Note(Note::Cff), Note(Note::Bss), "7", 6, 3},
        // A first note without register measured against a registered one.
        {Note(Note::C), Note(Note::C, 4), "29", 28, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first.toString() + " to " + row.second.toString());
        const Interval interval(row.first, row.second);
        EXPECT_EQ(interval.getSpecificInterval(), Interval::NO_QUALITY);
        EXPECT_EQ(interval.toString(), row.text);
        EXPECT_EQ(interval.getGeneralInterval(), row.generalInterval);
        EXPECT_EQ(interval.getSemitonesInInterval(), row.semitones);
    }
}

// Goes through all 35 by 35 spellings with the second note in the octave below or in the same
// octave. The names low and high only mark the loops; either note may be the lower one. Pairs on
// one staff position, such as C4 and Cf4, must also agree in both directions, although neither of
// them is the lower on the staff.
TEST(IntervalTest, ByStaffPositionOrderDoesNotMatterAndEveryPairHasAQuality) {
    for (int low = Note::Cff; low <= Note::Bss; low++) {
        for (int high = Note::Cff; high <= Note::Bss; high++) {
            for (int octave : {3, 4}) {
                const Note first(low, 4);
                const Note second(high, octave);
                const Interval forward(first, second);
                const Interval backward(second, first);
                SCOPED_TRACE(first.toString() + " and " + second.toString());
                EXPECT_TRUE(forward.equals(backward));
                EXPECT_NE(forward.getSpecificInterval(), Interval::NO_QUALITY);
            }
        }
    }
}

// The bounds state what a simple interval is here: at most six letter steps, a seventh, and at
// most 11 semitones. Unlike registered pairs, some of these get no quality, since the semitones
// are wrapped into one octave; Bss to Cff is one.
TEST(IntervalTest, WithoutRegisterEveryPairIsASimpleInterval) {
    int withoutQuality = 0;
    for (int first = Note::Cff; first <= Note::Bss; first++) {
        for (int second = Note::Cff; second <= Note::Bss; second++) {
            // The braces matter: with parentheses this line would declare a function taking two
            // Note parameters instead of creating an interval.
            const Interval interval{Note(first), Note(second)};
            EXPECT_GE(interval.getGeneralInterval(), 0);
            EXPECT_LE(interval.getGeneralInterval(), 6);
            EXPECT_GE(interval.getSemitonesInInterval(), 0);
            EXPECT_LE(interval.getSemitonesInInterval(), 11);
            if (interval.getSpecificInterval() == Interval::NO_QUALITY) {
                withoutQuality++;
                EXPECT_EQ(interval.toString(), std::to_string(interval.getGenIntervalNAME()));
            }
        }
    }
    // Without this check the branch for missing qualities could go unvisited and the test would
    // still pass.
    EXPECT_GT(withoutQuality, 0);
}

} // namespace
