// The question pool as plain values: the slice of neighbouring strings, and the notes at given intervals from a
// question.
#include "modes/quizRules/QuestionPoolOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// An entry that is more than its note, as a mode's places are; here its number tells the entries apart.
struct Numbered : Note {
    Numbered(const Note& note, int n) : Note(note), number(n) {}
    int number;
};

/// A pool whose entry i, numbered i, lies on `strings[i]`.
QuestionPoolOf<Numbered> poolOnStrings(const std::vector<int>& strings) {
    std::vector<Numbered> entries;
    for (std::size_t i = 0; i < strings.size(); ++i)
        entries.emplace_back(Note(Note::E, 2), static_cast<int>(i));
    return QuestionPoolOf<Numbered>(
        entries, [strings](const Numbered& entry) { return strings[static_cast<std::size_t>(entry.number)]; });
}

TEST(QuestionPoolTest, SliceCoversTheWindowOfStringsInPoolOrder) {
    // Highest string index first, as the fretboard lists its places.
    const QuestionPoolOf<Numbered> pool = poolOnStrings({5, 5, 4, 4, 3, 2, 1, 0, 0});
    struct Case {
        int lo, hi;
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {0, 0, {7, 8}}, {4, 5, {0, 3}}, {1, 3, {4, 6}}, {0, 5, {0, 8}}, {3, 3, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        EXPECT_EQ(pool.sliceForStrings(c.lo, c.hi), c.expected);
    }
    EXPECT_EQ(QuestionPoolOf<Note>().sliceForStrings(0, 5), (std::pair<int, int>{0, -1}));
}

TEST(QuestionPoolTest, IntervalCandidatesByIntervalThenPoolOrder) {
    // E4, F4, G4, G#4, A4, C#4.
    const QuestionPoolOf<Note> pool(
        {Note(Note::E, 4), Note(Note::F, 4), Note(Note::G, 4), Note(Note::Gs, 4), Note(Note::A, 4), Note(Note::Cs, 4)},
        [](const Note&) { return 0; });
    const Note e4(Note::E, 4);
    struct Case {
        const char* what;
        std::vector<Interval> intervals;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"a major third: above only", {Interval::sM3}, {3}},
        {"a minor third: above and below", {Interval::sm3}, {2, 5}},
        {"one size listed twice in a row counts once", {Interval::sm3, Interval::sA2}, {2, 5}},
        {"by interval first", {Interval::sM3, Interval::sm3}, {3, 2, 5}},
        {"a size listed again later adds its entries again",
         {Interval::sm3, Interval::sP4, Interval::sA2},
         {2, 5, 4, 2, 5}},
        {"no entry two octaves away", {Interval::sP15}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pool.intervalCandidates(e4, c.intervals), c.expected);
    }

    // Only F4, G4 and A4 lie a whole tone from another entry: a question steps on to the next of them, cyclically.
    const std::vector<Interval> tone{Interval::sM2};
    const std::pair<int, int> steps[] = {{0, 1}, {1, 1}, {3, 4}, {5, 1}};
    for (const auto& [from, expected] : steps) {
        SCOPED_TRACE(from);
        EXPECT_EQ(pool.workableQuestion(from, tone), expected);
    }
    EXPECT_EQ(pool.workableQuestion(2, {Interval::sP15}), -1);
}

} // namespace
