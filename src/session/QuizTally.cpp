/*
 * Adds passes to one quiz's running counts.
 */
#include "session/QuizTally.h"

#include "theory/KeySignature.h"

QuizTally::QuizTally(int16_t id, int16_t mask, int passed, int good, int bad)
    : ID(id), keyMask(mask), timesPassed(passed), goodEver(good), badEver(bad) {}

void QuizTally::bumpUpProg(const KeySignature& key, int good, int bad) {
    // Adding 7 maps -7..7 to bits 0..14, clear of the sign bit: -2 sets bit 5.
    keyMask = static_cast<int16_t>(keyMask | (1 << (key.getNumAccsInKeySig() + 7)));
    ++timesPassed;
    goodEver += good;
    badEver += bad;
}
