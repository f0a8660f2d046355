// The pause's clock seam: a test clock lets a long pause pass at once.
#include "global/Pause.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

TEST(PauseTest, FakeClockAdvancesWithoutWaiting) {
    FakeClock clock(5000);
    Pause::pause(1500);
    Pause::pause(3500);
    EXPECT_EQ(Pause::currentTimeMillis(), 10000);
    EXPECT_EQ(clock.pauses, (std::vector<int>{1500, 3500}));
    EXPECT_FALSE(Pause::isPausing());
}
