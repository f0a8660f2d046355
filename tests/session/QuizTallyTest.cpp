// A quiz record counts passes, answers and the keys it was passed in.
#include "session/QuizTally.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"

#include <gtest/gtest.h>

// Adds passes to a record with bumpUpProg(), which sets the key's bit and raises the counts. The
// bit number is the key's accidentals plus 7, with flats negative: D has two sharps, 1 << 9 = 512,
// and F one flat, 1 << 6 = 64.
TEST(QuizTallyTest, EachPassSetsItsKeyBitAndAddsTheAnswers) {
    struct Case {
        int keyNote;
        int16_t mask;
    };
    const Case cases[] = {{Note::C, 128}, {Note::Cs, 16384}, {Note::Cf, 1}, {Note::D, 512}, {Note::F, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyNote);
        QuizTally blob(101, 0, 0, 0, 0);
        blob.bumpUpProg(KeySignature(Note(c.keyNote)), 12, 3);
        EXPECT_EQ(blob.getKeyMask(), c.mask);
        EXPECT_EQ(blob.getTimesPassed(), 1);
        EXPECT_EQ(blob.getGoodEver(), 12);
        EXPECT_EQ(blob.getBadEver(), 3);
    }
}

TEST(QuizTallyTest, PassesAccumulate) {
    QuizTally blob(405, 0, 0, 0, 0);
    blob.bumpUpProg(KeySignature(Note(Note::C)), 10, 0);
    blob.bumpUpProg(KeySignature(Note(Note::Cs)), 8, 4);
    // C comes a second time: its bit is already set, but the pass and its answers still count.
    blob.bumpUpProg(KeySignature(Note(Note::C)), 9, 1);
    EXPECT_EQ(blob.getKeyMask(), static_cast<int16_t>(128 | 16384));
    EXPECT_EQ(blob.getTimesPassed(), 3);
    EXPECT_EQ(blob.getGoodEver(), 27);
    EXPECT_EQ(blob.getBadEver(), 5);
    EXPECT_EQ(blob.getID(), 405);
}
