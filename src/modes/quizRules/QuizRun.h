// Strumvalen Guitar - one run of a quiz: which question comes next, and the score.
#pragma once

#include "theory/Interval.h"

#include <random>
#include <vector>

class Note;
class QuestionPool;

/// The rules of a quiz run, apart from how a question is shown or heard: the run's length, the random choice of
/// each question note and tonic without repeating the last pitch, and the score. Every answer counts towards the
/// run's summary ("20 right, 3 wrong"); only answers in test mode (a recorded quiz) count towards the record.
/// Progress only grows, until a complete run starts again from empty.
class QuizRun {
public:
    /// A run asks `testLength` questions per pool entry, within these bounds.
    static constexpr int MIN_LENGTH = 6;
    static constexpr int MAX_LENGTH = 20;
    /// Repeat avoidance gives up after this many steps, so a pool of one pitch repeats rather than hangs.
    static constexpr int MAX_REPEAT_STEPS = 10;

    /// Answer counts of a run.
    struct Counts {
        int right = 0;
        int wrong = 0;
    };

    explicit QuizRun(unsigned seed);

    /// Restarts the generator, so the same seed gives the same questions.
    void seed(unsigned seed);
    /// A random index below `n` (n > 0): |r % n| of a signed 32-bit draw.
    int randomIndex(int n);

    /// The length for a pool of `entries`: `testLength` right answers per entry, within MIN_LENGTH..MAX_LENGTH.
    void setLength(int entries, int testLength);

    /// The index of the next question note in `pool`, drawn at random and stepped past the last question's pitch.
    /// With `tonicIntervals`, stepped on to the first note with a tonic at one of them. -1 when there is none;
    /// otherwise its pitch is the one the next choice avoids.
    int chooseQuestion(const QuestionPool& pool, const std::vector<Interval>* tonicIntervals = nullptr);
    /// A tonic within `jump` strings of `questionString`, out of `strings` strings: 0 the same string, 1 to 4 that
    /// many on either side, 5 any string (any other value: string 0 only); the window is clamped to the strings.
    /// It avoids the last tonic's pitch and the question's. -1 when no entry lies in the window.
    int chooseTonicNear(const QuestionPool& pool, int questionString, int jump, int strings);
    /// A tonic at one of `intervals` from `question`, whose interval with the question is, if any is, exactly one
    /// of them (a minor third, not the augmented second of the same size). -1 when no entry lies at any size.
    int chooseTonicAt(const QuestionPool& pool, const Note& question, const std::vector<Interval>& intervals);

    /// A right answer advances the run; `counted` (test mode) also counts it for the record.
    void scoreRight(bool counted);
    /// A wrong answer never sets the run back; `counted` (test mode) counts it for the record.
    void scoreWrong(bool counted);
    /// In a quiz that asks each question once, a wrong answer moves the run on as well.
    void scoreWrongAndMoveOn(bool counted);
    /// For a quiz whose length follows its own material: where the run stands and how long it is.
    void setProgress(int done, int length);
    bool isComplete() const { return progress == maxProgress; }
    /// The counts a completed run records; they start again from zero.
    Counts takeCounts();
    /// Every answer of the run so far, in test mode or not; kept until the next run starts.
    Counts getRunCounts() const { return runCounts; }
    /// Before the next question after a complete run: the run starts again from empty. True when it did.
    bool restartIfComplete();
    /// A fresh run: progress and counts back to zero.
    void restart();

    int getProgress() const { return progress; }
    int getMaxProgress() const { return maxProgress; }
    int getTotalCorrectAnswers() const { return counts.right; }
    int getTotalWrongAnswers() const { return counts.wrong; }
    int getLastAn() const { return lastAn; }
    int getLastTonicAn() const { return lastTonicAn; }

private:
    std::mt19937 randomGen;
    int lastAn = 0;
    int lastTonicAn = 0;
    int progress = 0;
    int maxProgress = 1;
    Counts counts;
    Counts runCounts;
};
