// Quiz identifiers and names.
#include "admin/Enigma.h"

#include <gtest/gtest.h>

// Looks up quiz names by number and checks the lengths of the name lists; a number outside the
// lists, such as 110, gives an empty name.
TEST(EnigmaTest, QuizNamesByIdentifier) {
    const std::pair<int, const char*> cases[] = {
        {100, "Open Position"},
        {103, "Position XV"},
        {405, "QUIZ...on All Strings"},
        {704, "QUIZ...All Intervals in Octave"},
        {904, "Two Positions High Pitch"},
        {110, ""},
        {1000, ""},
        {0, ""},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Enigma::getTestName(id), QString::fromLatin1(name));
    }
}

TEST(EnigmaTest, CountsAreTheLengthsOfTheNameLists) {
    // 4 + 4 + 5 + 6 + 7 + 7 + 7 + 7 + 5 makes the 52 below; 150 is no mode's base and counts 0.
    EXPECT_EQ(Enigma::totalTestSizes, (std::array<int, 9>{4, 4, 5, 6, 7, 7, 7, 7, 5}));
    EXPECT_EQ(Enigma::PROG_NUM_TOTAL_TESTS, 52);
    EXPECT_EQ(Enigma::testCountForBase(Enigma::PROG_RELATIVE_PITCH_ID), 6);
    EXPECT_EQ(Enigma::testCountForBase(150), 0);
}
