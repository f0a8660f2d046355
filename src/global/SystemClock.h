// Strumvalen Guitar - the wall clock and the pause that holds user input.
#pragma once

#include "global/Clock.h"

/// The real clock. `sleep` runs a nested event loop that keeps painting and timers going but holds
/// mouse, key and window-close input, which Qt then delivers in its original order once the pause ends:
/// exactly what a student would see if the program simply stopped to let a sound ring.
class SystemClock : public Clock {
public:
    qint64 currentTimeMillis() const override;
    void sleep(int ms) override;
    /// As `sleep`, asking `stop` every STOP_POLL_MS.
    bool sleepUnless(int ms, const std::function<bool()>& stop) override;

    static constexpr int STOP_POLL_MS = 10;
};
