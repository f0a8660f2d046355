/*
 * Picks the interval list for a quiz number and judges an answer by its quality and number, not by
 * its size in semitones.
 */
#include "modes/quizRules/IntervalQuizzes.h"

std::span<const Interval> IntervalQuizzes::forQuiz(int index, bool allSpellings) {
    switch (index) {
    case 0:
        return Intervals0;
    case 1:
        return Intervals1;
    case 2:
        return Intervals2;
    case 3:
        return Intervals3;
    // From here on a quiz has two lists; the cases above ignore allSpellings.
    case 4:
        return allSpellings ? std::span<const Interval>(Intervals4all) : std::span<const Interval>(Intervals4);
    case 5:
        return allSpellings ? std::span<const Interval>(Intervals5all) : std::span<const Interval>(Intervals5);
    case 6:
        return allSpellings ? std::span<const Interval>(Intervals6all) : std::span<const Interval>(Intervals6);
    default:
        // An index outside 0 to 6 gives an empty span, so a caller sees a quiz with nothing to
        // ask.
        return {};
    }
}

bool IntervalQuizzes::isRightAnswer(const Interval& asked, int quality, int number, bool eitherTritone) {
    const int askedQuality = asked.getSpecificInterval();
    const int askedNumber = asked.getGenIntervalNAME();
    if (quality == askedQuality && number == askedNumber)
        return true;
    if (!eitherTritone)
        return false;
    // The tritone's two spellings, within the octave and above it: (diminished number, augmented number).
    constexpr std::pair<int, int> tritones[] = {{5, 4}, {12, 11}};
    // Both names must come from the same pair: asked a diminished 5th, an augmented 4th matches
    // {5, 4} and is right, while an augmented 11th belongs to {12, 11} and is wrong.
    for (const auto& [diminished, augmented] : tritones) {
        const bool askedDiminished = askedQuality == Interval::DIMINISHED && askedNumber == diminished;
        const bool askedAugmented = askedQuality == Interval::AUGMENTED && askedNumber == augmented;
        if (askedDiminished && quality == Interval::AUGMENTED && number == augmented)
            return true;
        if (askedAugmented && quality == Interval::DIMINISHED && number == diminished)
            return true;
    }
    return false;
}
