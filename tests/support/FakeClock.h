// Strumvalen Guitar tests - a clock whose pauses take no time.
#pragma once

#include "global/Clock.h"

#include <vector>

/// Installs itself as the program's clock for its lifetime. Each pause advances the time at once and
/// is remembered, so a test can check a sequence of pauses without waiting for it.
class FakeClock : public Clock {
public:
    explicit FakeClock(qint64 start = 1'000'000);
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    qint64 currentTimeMillis() const override { return now; }
    void sleep(int ms) override;

    void advance(qint64 ms) { now += ms; }

    /// Sum of the pauses so far.
    qint64 pausedTotal() const;

    qint64 now;
    std::vector<int> pauses;
};
