// A quiz run as plain values: its length, the choice of question notes and tonics with a seeded generator, and
// the score.
#include "modes/quizRules/QuizRun.h"

#include "modes/quizRules/QuestionPoolOf.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Pool = QuestionPoolOf<Note>;

/// A pool on every string of six, `perString` entries each, highest string index first; pitches rise through
/// the pool, so each entry's pitch is its own. The string is read back from the pitch.
Pool sixStrings(int perString) {
    std::vector<Note> entries;
    for (int s = 5; s >= 0; --s) {
        for (int k = 0; k < perString; ++k) {
            Note& entry = entries.emplace_back(Note::E, 2);
            entry.setAn(40 + (5 - s) * perString + k);
        }
    }
    return Pool(entries, [perString](const Note& entry) { return 5 - (entry.getAn() - 40) / perString; });
}

TEST(QuizRunTest, LengthIsTheTestLengthPerEntryBetweenSixAndTwenty) {
    struct Case {
        int entries, testLength, expected;
    };
    const Case cases[] = {{0, 3, 6}, {1, 3, 6}, {2, 3, 6}, {3, 3, 9}, {6, 3, 18}, {7, 3, 20}, {40, 3, 20}, {4, 4, 16}};
    QuizRun run(1);
    EXPECT_EQ(run.getMaxProgress(), 1); // before any pool
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " x " + std::to_string(c.testLength));
        run.setLength(c.entries, c.testLength);
        EXPECT_EQ(run.getMaxProgress(), c.expected);
    }
}

TEST(QuizRunTest, QuestionsNeverRepeatAPitchAtOnceUnlessThePoolHasOnlyOne) {
    // E4 and F4, each written two ways.
    const Pool two({Note(Note::E, 4), Note(Note::Ff, 4), Note(Note::F, 4), Note(Note::Es, 4)},
                   [](const Note&) { return 0; });
    QuizRun run(7);
    std::set<int> asked;
    int last = -1;
    for (int i = 0; i < 200; ++i) {
        const int q = run.chooseQuestion(two);
        ASSERT_GE(q, 0);
        EXPECT_NE(two[q].getAn(), last);
        last = two[q].getAn();
        EXPECT_EQ(run.getLastAn(), last);
        asked.insert(q);
    }
    EXPECT_EQ(asked.size(), 4u); // every written form comes up

    const Pool one({Note(Note::Dss, 4), Note(Note::E, 4), Note(Note::Ff, 4)}, [](const Note&) { return 0; });
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(run.chooseQuestion(one), 0);
    EXPECT_EQ(run.chooseQuestion(Pool()), -1);
}

TEST(QuizRunTest, SameSeedChoosesTheSameQuestionsAndTonics) {
    const Pool pool = sixStrings(5);
    auto choices = [&pool](QuizRun run) {
        std::vector<int> chosen;
        for (int i = 0; i < 30; ++i) {
            const int q = run.chooseQuestion(pool);
            chosen.push_back(q);
            chosen.push_back(run.chooseTonicNear(pool, pool.stringAt(q), i % 6, 6));
        }
        return chosen;
    };
    EXPECT_EQ(choices(QuizRun(42)), choices(QuizRun(42)));
    EXPECT_NE(choices(QuizRun(42)), choices(QuizRun(43)));
}

TEST(QuizRunTest, TonicComesFromTheStringWindowClampedToTheNeck) {
    const Pool pool = sixStrings(3);
    struct Case {
        int jump, questionString;
        std::set<int> strings;
    };
    const Case cases[] = {
        {0, 3, {3}},          {1, 0, {0, 1}},          {2, 3, {1, 2, 3, 4, 5}},
        {3, 5, {2, 3, 4, 5}}, {4, 0, {0, 1, 2, 3, 4}}, {5, 2, {0, 1, 2, 3, 4, 5}},
        {6, 3, {0}}, // no such window: the first string only
    };
    QuizRun run(3);
    for (const Case& c : cases) {
        SCOPED_TRACE("within " + std::to_string(c.jump) + " of string " + std::to_string(c.questionString));
        std::set<int> reached;
        for (int i = 0; i < 300; ++i) {
            const int t = run.chooseTonicNear(pool, c.questionString, c.jump, 6);
            ASSERT_GE(t, 0);
            reached.insert(pool.stringAt(t));
            EXPECT_EQ(run.getLastTonicAn(), pool[t].getAn());
        }
        EXPECT_EQ(reached, c.strings);
    }
    EXPECT_EQ(run.chooseTonicNear(Pool(), 0, 5, 6), -1);
}

TEST(QuizRunTest, TonicAvoidsTheQuestionsPitchAndTheLastTonics) {
    // Three pitches on one string: a question and the last tonic always leave the third.
    const Pool pool = sixStrings(3);
    QuizRun run(11);
    int lastTonic = -1;
    for (int i = 0; i < 100; ++i) {
        const int q = run.chooseQuestion(pool);
        const int t = run.chooseTonicNear(pool, pool.stringAt(q), 0, 6);
        EXPECT_EQ(pool.stringAt(t), pool.stringAt(q));
        EXPECT_NE(pool[t].getAn(), pool[q].getAn());
        EXPECT_NE(t, lastTonic);
        lastTonic = t;
    }
}

TEST(QuizRunTest, TonicByIntervalPrefersTheSpellingAskedFor) {
    // From E4, G4 is a minor third and F##4 an augmented second: the same size, told apart by spelling.
    const Pool pool({Note(Note::E, 4), Note(Note::G, 4), Note(Note::Fss, 4), Note(Note::A, 4)},
                    [](const Note&) { return 0; });
    const Note e4(Note::E, 4);
    struct Case {
        const char* what;
        std::vector<Interval> intervals;
        int expected;
    };
    const Case cases[] = {
        {"minor third", {Interval::sm3}, 1},
        {"augmented second", {Interval::sA2}, 2},
        {"perfect fourth", {Interval::sP4}, 3},
        {"none that far", {Interval::sP15}, -1},
    };
    QuizRun run(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(run.chooseTonicAt(pool, e4, c.intervals), c.expected);
    }

    // Only E4 and A4 lie a perfect fourth apart: only they are asked. A hopeless request asks nothing and leaves
    // the last pitch alone.
    const std::vector<Interval> fourth{Interval::sP4};
    std::set<int> asked;
    for (int i = 0; i < 40; ++i)
        asked.insert(run.chooseQuestion(pool, &fourth));
    EXPECT_EQ(asked, (std::set<int>{0, 3}));
    const int last = run.getLastAn();
    const std::vector<Interval> far{Interval::sP15};
    EXPECT_EQ(run.chooseQuestion(pool, &far), -1);
    EXPECT_EQ(run.getLastAn(), last);
}

TEST(QuizRunTest, ScoreAdvancesOnRightAnswersAndCountsForTheRecordOnlyInTestMode) {
    QuizRun run(1);
    run.setLength(2, 3);
    ASSERT_EQ(run.getMaxProgress(), 6);

    run.scoreWrong(true);
    run.scoreRight(true);
    run.scoreWrong(false); // outside test mode: not counted
    run.scoreRight(false);
    EXPECT_EQ(run.getProgress(), 2);
    EXPECT_EQ(run.getTotalCorrectAnswers(), 1);
    EXPECT_EQ(run.getTotalWrongAnswers(), 1);
    EXPECT_EQ(run.getRunCounts().right, 2) << "the run's summary counts every answer";
    EXPECT_EQ(run.getRunCounts().wrong, 2);
    EXPECT_FALSE(run.restartIfComplete());
    EXPECT_EQ(run.getProgress(), 2);

    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(run.isComplete());
        run.scoreRight(true);
    }
    EXPECT_TRUE(run.isComplete());
    const QuizRun::Counts counts = run.takeCounts();
    EXPECT_EQ(counts.right, 5);
    EXPECT_EQ(counts.wrong, 1);
    EXPECT_EQ(run.getTotalCorrectAnswers(), 0);
    EXPECT_EQ(run.getTotalWrongAnswers(), 0);
    EXPECT_EQ(run.getProgress(), 6);        // full until the next question
    EXPECT_EQ(run.getRunCounts().right, 6); // and the summary with it
    EXPECT_EQ(run.getRunCounts().wrong, 2);

    EXPECT_TRUE(run.restartIfComplete());
    EXPECT_EQ(run.getProgress(), 0);
    EXPECT_EQ(run.getRunCounts().right, 0);
    EXPECT_EQ(run.getRunCounts().wrong, 0);

    run.scoreRight(true);
    run.scoreWrong(true);
    run.restart();
    EXPECT_EQ(run.getProgress(), 0);
    EXPECT_EQ(run.getTotalCorrectAnswers(), 0);
    EXPECT_EQ(run.getTotalWrongAnswers(), 0);
    EXPECT_EQ(run.getRunCounts().right + run.getRunCounts().wrong, 0);
}

} // namespace
