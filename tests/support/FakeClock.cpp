/*
 * Stands in for Pause's clock: sleep moves the time forward and records the pause.
 */
#include "support/FakeClock.h"

#include "global/Pause.h"

#include <numeric>

FakeClock::FakeClock(qint64 start) : now(start) {
    Pause::setClock(this);
}

FakeClock::~FakeClock() {
    Pause::setClock(nullptr);
}

void FakeClock::sleep(int ms) {
    pauses.push_back(ms);
    now += ms;
}

qint64 FakeClock::pausedTotal() const {
    // The 64-bit start value makes the whole sum run in 64 bits.
    return std::accumulate(pauses.begin(), pauses.end(), qint64{0});
}
