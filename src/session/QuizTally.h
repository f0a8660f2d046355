// Strumvalen Guitar - one quiz's progress in the current log-on period.
#pragma once

#include <cstdint>

class KeySignature;

/// How often one quiz was passed, with how many right and wrong answers, and in which keys (bit k + 7 for
/// a key signature of k accidentals, k from -7 to +7).
class QuizTally {
public:
    QuizTally(int16_t id, int16_t keyMask, int timesPassed, int goodEver, int badEver);

    /// Records one pass in `key` with `good` right and `bad` wrong answers.
    void bumpUpProg(const KeySignature& key, int good, int bad);

    int16_t getID() const { return ID; }
    int16_t getKeyMask() const { return keyMask; }
    int getTimesPassed() const { return timesPassed; }
    int getGoodEver() const { return goodEver; }
    int getBadEver() const { return badEver; }

private:
    int16_t ID;
    int16_t keyMask;
    int timesPassed;
    int goodEver;
    int badEver;
};
