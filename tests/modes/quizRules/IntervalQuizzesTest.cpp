// What the interval quizzes ask and how an answer is judged, as plain values.
#include "modes/quizRules/IntervalQuizzes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the names with single spaces; an empty list gives an empty text. Comparing texts checks
// spelling and order, and a failure prints both lists.
std::string names(std::span<const Interval> list) {
    std::string all;
    for (const Interval& interval : list)
        all += (all.empty() ? "" : " ") + interval.toString();
    return all;
}

TEST(IntervalQuizzesTest, EachQuizAsksItsListAndTheLongListsAreTheShortOnesJoinedAtTheOctave) {
    using Q = IntervalQuizzes;
    EXPECT_EQ(names(Q::Intervals6), names(std::span(Q::Intervals4).first(12)) + " " + names(Q::Intervals5));
    // The octave that ends the lower list is kept here and the upper list's first entry is
    // skipped; the check above instead cuts the lower list after twelve and takes the upper one
    // whole.
    EXPECT_EQ(names(Q::Intervals6all), names(Q::Intervals4all) + " " + names(std::span(Q::Intervals5all).subspan(1)));
    // Sizes rise from 1 to 12 semitones with equal ones side by side, such as A2 and m3 at 3.
    EXPECT_EQ(names(Q::Intervals4all), "m2 M2 d3 A2 m3 M3 d4 A3 P4 A4 d5 P5 d6 A5 m6 M6 d7 A6 m7 M7 d8 A7 P8");
    struct Case {
        int quiz;
        // What forQuiz gives for true and for false; quizzes 0 to 3 have one list for both.
        std::span<const Interval> written, placed;
    };
    const Case cases[] = {
        {0, Q::Intervals0, Q::Intervals0},    {1, Q::Intervals1, Q::Intervals1},
        {2, Q::Intervals2, Q::Intervals2},    {3, Q::Intervals3, Q::Intervals3},
        {4, Q::Intervals4all, Q::Intervals4}, {5, Q::Intervals5all, Q::Intervals5},
        {6, Q::Intervals6all, Q::Intervals6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quiz);
        EXPECT_EQ(names(Q::forQuiz(c.quiz, true)), names(c.written));
        EXPECT_EQ(names(Q::forQuiz(c.quiz, false)), names(c.placed));
    }
}

TEST(IntervalQuizzesTest, TritoneSpellingsAreTakenForEachOtherOnlyWhenAsked) {
    using I = Interval;
    struct Case {
        const char* what;
        Interval asked;
        int quality, number;
        bool either, right;
    };
    // Two spellings match only at the same size: A4 and d5 are 6 semitones, A11 and d12 are 18. A5
    // and d6 show the same pattern of quality and number but are 8 and 7, so d6 stays wrong.
    const Case cases[] = {
        {"the asked spelling", I::sA4, I::AUGMENTED, 4, false, true},
        {"d5 for A4", I::sA4, I::DIMINISHED, 5, true, true},
        {"A4 for d5", I::sd5, I::AUGMENTED, 4, true, true},
        {"d5 for A4 where spelling counts", I::sA4, I::DIMINISHED, 5, false, false},
        {"A11 for d12", I::sd12, I::AUGMENTED, 11, true, true},
        {"d12 for A11", I::sA11, I::DIMINISHED, 12, true, true},
        {"d5 for A11: another octave", I::sA11, I::DIMINISHED, 5, true, false},
        {"d12 for A4: another octave", I::sA4, I::DIMINISHED, 12, true, false},
        {"P4 for A4", I::sA4, I::PERFECT, 4, true, false},
        {"d6 for A5: no tritone", I::sA5, I::DIMINISHED, 6, true, false},
        {"M3", I::sM3, I::MAJOR, 3, true, true},
        {"m3 for M3", I::sM3, I::MINOR, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IntervalQuizzes::isRightAnswer(c.asked, c.quality, c.number, c.either), c.right);
    }
}

} // namespace
