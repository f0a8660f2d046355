// The question pool as plain values: the written forms each accidental rule keeps, the slice of neighbouring
// strings, and the notes at given intervals from a question.
#include "modes/quizRules/QuestionPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

NoteOcc place(int fn, int octave, int occurrence, InputType type = NoteOcc::REGULAR) {
    return NoteOcc(Note(fn, octave), occurrence, type, false);
}

/// "Df/1": the written form without register, then the occurrence number.
std::string text(const std::vector<NoteOcc>& entries) {
    std::string joined;
    for (const NoteOcc& entry : entries) {
        if (!joined.empty())
            joined += ' ';
        joined += Note(entry.getFn()).toString() + '/' + std::to_string(entry.getOccurrence());
    }
    return joined;
}

/// A pool whose entry i, told apart by its occurrence number i, lies on `strings[i]`.
QuestionPool poolOnStrings(const std::vector<int>& strings) {
    std::vector<NoteOcc> entries;
    for (std::size_t i = 0; i < strings.size(); ++i)
        entries.push_back(place(Note::E, 2, static_cast<int>(i)));
    return QuestionPool(
        entries, [strings](const NoteOcc& entry) { return strings[static_cast<std::size_t>(entry.getOccurrence())]; });
}

TEST(QuestionPoolTest, RewriteKeepsTheFormsEachRuleAsksForOnTheSamePlaces) {
    // C#4 on its second place, E4 on its first: the forms keep the place's occurrence and take the quiz's type.
    const std::vector<NoteOcc> raw{place(Note::Cs, 4, 1), place(Note::E, 4, 0)};
    using P = QuestionPool;
    struct Case {
        const char* rule;
        QuestionPool::Forms forms;
        const char* expected;
    };
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    const Scale dMajor(Note(Note::D), Scale::MAJOR);
    const Case cases[] = {
        {"key of C: the sharp has no form in it", {P::USE_IMPLIED_KEY, 0, cMajor}, "E/0"},
        {"key of D", {P::USE_IMPLIED_KEY, 0, dMajor}, "Cs/1 E/0"},
        {"an unknown rule is the key's", {static_cast<AccidentalRule>(7), 0, dMajor}, "Cs/1 E/0"},
        {"at most one accidental", {P::USE_NAT_SHARP_FLAT, 0, cMajor}, "Cs/1 Df/1 E/0 Ff/0"},
        {"every form", {P::USE_ALL_35, 0, cMajor}, "Cs/1 Df/1 Bss/1 Dss/0 E/0 Ff/0"},
        {"only double sharps", {P::USE_SPECIFIC_ACC, Note::DOUBLE_SHARP, cMajor}, "Bss/1 Dss/0"},
        {"only flats", {P::USE_SPECIFIC_ACC, Note::FLAT, cMajor}, "Df/1 Ff/0"},
        {"only double flats: none of these places", {P::USE_SPECIFIC_ACC, Note::DOUBLE_FLAT, cMajor}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::vector<NoteOcc> pool = QuestionPool::rewrite(raw, c.forms, NoteOcc::HARMONIC);
        EXPECT_EQ(text(pool), c.expected);
        for (const NoteOcc& entry : pool) {
            EXPECT_EQ(entry.getType(), NoteOcc::HARMONIC);
            EXPECT_EQ(entry.getAn(), entry.getOccurrence() == 1 ? 61 : 64);
        }
    }

    // Each place once: the places themselves, spelled and typed as the instrument gave them.
    const std::vector<NoteOcc> asGiven = QuestionPool::rewrite(raw, {P::USE_7NAT_5ACC, 0, cMajor}, NoteOcc::HARMONIC);
    EXPECT_EQ(text(asGiven), "Cs/1 E/0");
    EXPECT_EQ(asGiven[0].getType(), NoteOcc::REGULAR);
}

TEST(QuestionPoolTest, SliceCoversTheWindowOfStringsInPoolOrder) {
    // Highest string index first, as the fretboard lists its places.
    const QuestionPool pool = poolOnStrings({5, 5, 4, 4, 3, 2, 1, 0, 0});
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
    EXPECT_EQ(QuestionPool().sliceForStrings(0, 5), (std::pair<int, int>{0, -1}));
}

TEST(QuestionPoolTest, IntervalCandidatesByIntervalThenPoolOrder) {
    // E4, F4, G4, G#4, A4, C#4.
    const QuestionPool pool({place(Note::E, 4, 0), place(Note::F, 4, 0), place(Note::G, 4, 0), place(Note::Gs, 4, 0),
                             place(Note::A, 4, 0), place(Note::Cs, 4, 0)},
                            [](const NoteOcc&) { return 0; });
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
