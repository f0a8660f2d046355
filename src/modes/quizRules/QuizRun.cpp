/*
 * Draws question and tonic entries from a pool and keeps the score. A drawn index is stepped
 * forward past recently used pitches; lastAn and lastTonicAn carry that memory between choices, so
 * a question is chosen before its tonic. Scoring raises progress towards maxProgress, with the
 * run's counts kept apart from those for the record.
 */
#include "modes/quizRules/QuizRun.h"

#include "modes/quizRules/QuestionPool.h"

#include <algorithm>
#include <cstdint>

QuizRun::QuizRun(unsigned seedValue) : randomGen(seedValue) {}

void QuizRun::seed(unsigned seedValue) {
    randomGen.seed(seedValue);
}

int QuizRun::randomIndex(int n) {
    // Half of the draws turn negative here: r = -7 with n = 5 leaves -2, returned as 2. Dropping
    // the sign after the modulo avoids negating the smallest 32-bit value, which would overflow.
    const auto r = static_cast<int32_t>(randomGen());
    const int remainder = r % n; // keeps the sign of r
    return remainder < 0 ? -remainder : remainder;
}

void QuizRun::setLength(int entries, int testLength) {
    // With testLength 1, 3 entries give 6, 12 give 12 and 30 give 20.
    maxProgress = std::clamp(testLength * entries, MIN_LENGTH, MAX_LENGTH);
}

// ---- Questions ----

int QuizRun::chooseQuestion(const QuestionPool& pool, const std::vector<Interval>* tonicIntervals) {
    const int n = pool.size();
    if (n == 0)
        return -1;
    int i = randomIndex(n);
    for (int step = 0; step < MAX_REPEAT_STEPS && pool.noteAt(i).getAn() == lastAn; ++step)
        i = (i + 1) % n;
    if (tonicIntervals != nullptr) {
        // An index that already has a tonic stays put; otherwise the search moves on cyclically
        // from it.
        i = pool.workableQuestion(i, *tonicIntervals);
        if (i < 0)
            return -1;
    }
    lastAn = pool.noteAt(i).getAn();
    return i;
}

int QuizRun::chooseTonicNear(const QuestionPool& pool, int questionString, int jump, int strings) {
    int lo = 0;
    int hi = 0;
    if (jump == 0) {
        lo = hi = questionString;
    } else if (jump >= 1 && jump <= 4) {
        lo = questionString - jump;
        hi = questionString + jump;
    } else if (jump == 5) {
        hi = strings - 1;
    }
    // On 6 strings, question string 1 with jump 3 gives -2 to 4, cut to 0 to 4.
    lo = std::max(lo, 0);
    hi = std::min(hi, strings - 1);
    const auto [first, last] = pool.sliceForStrings(lo, hi);
    const int n = last - first + 1;
    if (n <= 0)
        return -1;
    int k = randomIndex(n);
    const auto tonicAn = [&pool, start = first](int offset) {
        return pool.noteAt(start + offset).getAn();
    };
    // The offset k wraps within the slice, so stepping past a repeated pitch cannot leave the
    // allowed strings.
    for (int step = 0; step < MAX_REPEAT_STEPS && (tonicAn(k) == lastTonicAn || tonicAn(k) == lastAn); ++step)
        k = (k + 1) % n;
    lastTonicAn = tonicAn(k);
    return first + k;
}

int QuizRun::chooseTonicAt(const QuestionPool& pool, const Note& question, const std::vector<Interval>& intervals) {
    const std::vector<int> candidates = pool.intervalCandidates(question, intervals);
    const int n = static_cast<int>(candidates.size());
    if (n == 0)
        return -1;
    auto candidate = [&](int k) {
        return candidates[static_cast<std::size_t>(k)];
    };
    int k = randomIndex(n);
    for (int attempt = 0; attempt < MAX_REPEAT_STEPS; ++attempt) {
        // Stepping before the test rather than after it leaves k on the last candidate tested. If
        // none has the asked spelling, that one is still used, since its size in semitones fits.
        if (attempt > 0)
            k = (k + 1) % n;
        const Interval formed(question, pool.noteAt(candidate(k)));
        const bool asked = std::any_of(intervals.begin(), intervals.end(),
                                       [&formed](const Interval& wanted) { return formed.equals(wanted); });
        if (asked)
            break;
    }
    lastTonicAn = pool.noteAt(candidate(k)).getAn();
    return candidate(k);
}

// ---- Score ----

void QuizRun::scoreRight(bool counted) {
    ++progress;
    ++runCounts.right;
    if (counted)
        ++counts.right;
}

void QuizRun::scoreWrong(bool counted) {
    ++runCounts.wrong;
    if (counted)
        ++counts.wrong;
}

void QuizRun::scoreWrongAndMoveOn(bool counted) {
    ++progress;
    scoreWrong(counted);
}

void QuizRun::setProgress(int done, int length) {
    progress = done;
    maxProgress = length;
}

QuizRun::Counts QuizRun::takeCounts() {
    // Copied before clearing; runCounts is left alone, so the summary can still be shown
    // afterwards.
    const Counts taken = counts;
    counts = {};
    return taken;
}

bool QuizRun::restartIfComplete() {
    if (progress < maxProgress)
        return false;
    progress = 0;
    // The counts for the record are not cleared here; takeCounts or restart does that.
    runCounts = {};
    return true;
}

void QuizRun::restart() {
    progress = 0;
    counts = {};
    runCounts = {};
}
