/*
 * Fills a quiz record's id, key mask and counts, unchecked.
 */
#include "operationModes/TestBlob.h"

TestBlob::TestBlob(int16_t id, int16_t mask, int passed, int good, int bad)
    : ID(id), keyMask(mask), timesPassed(passed), goodEver(good), badEver(bad) {}
