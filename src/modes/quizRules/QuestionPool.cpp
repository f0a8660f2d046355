/*
 * Searches the pool by string and by pitch distance, returning entry indices rather than notes, so
 * results hold only for the pool they came from.
 */
#include "modes/quizRules/QuestionPool.h"

#include <algorithm>

std::pair<int, int> QuestionPool::sliceForStrings(int lo, int hi) const {
    auto firstOnString = [this](int s) {
        for (int i = 0; i < size(); ++i) {
            if (stringAt(i) == s)
                return i;
        }
        return -1;
    };
    const int first = std::max(firstOnString(hi), 0);
    const int below = firstOnString(lo - 1);
    // With strings stored from high to low, lo = 2 ends just before the first entry on string 1.
    // For lo = 0 nothing lies below, so the slice runs to the end.
    const int last = below < 0 ? size() - 1 : below - 1;
    return {first, last};
}

std::vector<int> QuestionPool::intervalCandidates(const Note& question, const std::vector<Interval>& intervals) const {
    std::vector<int> candidates;
    const int q = question.getAn();
    int previous = -1;
    for (const Interval& interval : intervals) {
        const int d = interval.getSemitonesInInterval();
        // A size listed twice in a row (m3 and A2) would only double its candidates.
        if (d == previous)
            continue;
        previous = d;
        for (int i = 0; i < size(); ++i) {
            const int an = noteAt(i).getAn();
            if (an == q + d || an == q - d)
                candidates.push_back(i);
        }
    }
    return candidates;
}

int QuestionPool::workableQuestion(int i, const std::vector<Interval>& intervals) const {
    // Trying at most size() entries ends the cycle after one full round, and an empty pool skips
    // the loop before any modulo by zero.
    for (int tried = 0; tried < size(); ++tried, i = (i + 1) % size()) {
        if (!intervalCandidates(noteAt(i), intervals).empty())
            return i;
    }
    return -1;
}
